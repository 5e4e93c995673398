/*
 * Tests the language file that holds the editor's word colours. Each line is "word | attribute",
 * where the attribute packs a colour in the low 24 bits and style flags above it. TLanguageList
 * loads, stores and saves the lines sorted case-insensitively, and TDictionary takes the source
 * extension from the file name. The shipped file must list the reserved words and be
 * byte-identical to what saving writes.
 */
#include "core/toolchain/LanguageFile.h"

#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "core/common/Text.h"
#include "core/editor/ReservedWords.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

using testing::TempFolder;

TEST(LanguageFile, AttributeBitsGiveColourStyleAndCase) {
  struct Case {
    int32_t attribute;
    TWordStyle style;
  };
  // In the table, bit 24 is italic, bit 25 bold and bit 28 matching case. So 18 * 2^24 + 255 =
  // 301990143 is bold, case-matched red.
  const Case cases[] = {
      {18 * (1 << 24) + 255, {255, false, true, true}},  // bold red, matched with case
      {(1 << 24) + 0x800000, {0x800000, true, false, false}},
      {(2 << 24) + 0x123456, {0x123456, false, true, false}},
      {16 << 24, {0, false, false, true}},
      {0, {0, false, false, false}},
  };
  for (const Case& c : cases) {
    const TWordStyle style = DecodeAttribute(c.attribute);
    EXPECT_EQ(style.colour, c.style.colour) << c.attribute;
    EXPECT_EQ(style.italic, c.style.italic) << c.attribute;
    EXPECT_EQ(style.bold, c.style.bold) << c.attribute;
    EXPECT_EQ(style.matchCase, c.style.matchCase) << c.attribute;
    EXPECT_EQ(EncodeAttribute(style), c.attribute);
  }
  // Bold counts only without italic, in both directions.
  EXPECT_FALSE(DecodeAttribute(3 << 24).bold);
  // Italic and bold together encode only the italic bit, so decoding never returns both.
  EXPECT_EQ(EncodeAttribute({0xFF, true, true, false}), (1 << 24) + 0xFF);
}

TEST(LanguageFile, LinesAreReadTolerantly) {
  struct Case {
    const char* line;
    std::string word;
    int32_t attribute;
  };
  // The word is trimmed, and only a whole number after the bar counts. A second bar ends the
  // number, while text or a second number gives 0, and a line without a bar gets attribute 0.
  const Case cases[] = {
      {"begin | 301990143", "begin", 301990143},
      {"  end|5| anything", "end", 5},
      {"nobar", "nobar", 0},
      {"x | abc", "x", 0},
      {"y |", "y", 0},
      {"z | 12 34", "z", 0},
      {" | 7", "", 7},
  };
  for (const Case& c : cases) {
    const TLanguageItem item = ParseLanguageLine(c.line);
    EXPECT_EQ(item.word, c.word) << c.line;
    EXPECT_EQ(item.attribute, c.attribute) << c.line;
  }
}

TEST(LanguageFile, StoredItemsReplaceTheirWordAndAreWrittenSorted) {
  TempFolder folder;
  // Unsorted, with a blank line and Windows line ends.
  folder.Write("VOZeza.pas.lng", "while | 2\r\n\r\nBEGIN | 1\r\nand | 3\r\n");
  TLanguageList list;
  ASSERT_TRUE(list.LoadFromFile(folder.File("VOZeza.pas.lng")));
  EXPECT_EQ(list.Words(), (std::vector<std::string>{"and", "BEGIN", "while"}));

  // Store trims the word and replaces "BEGIN" case-insensitively, keeping the new spelling.
  list.Store(" begin ", EncodeAttribute({255, false, true, true}));
  list.Store("case", 0);
  list.Store("   ", 9);  // nothing to store
  list.Remove("WHILE");
  // 301990143 is the encoding of bold, case-matched 255.
  EXPECT_EQ(list.Find("Begin")->attribute, 301990143);
  EXPECT_FALSE(list.Find("while"));
  ASSERT_TRUE(list.SaveToFile(folder.File("VOZeza.pas.lng")));
  // Saving writes " | " between word and attribute and "\r\n" after each line.
  EXPECT_EQ(folder.Read("VOZeza.pas.lng"), "and | 3\r\nbegin | 301990143\r\ncase | 0\r\n");

  TLanguageList missing;
  EXPECT_FALSE(missing.LoadFromFile(folder.File("none.lng")));
  // A failed load leaves the list empty.
  EXPECT_TRUE(missing.Lines().empty());
}

TEST(LanguageFile, TheDictionaryTakesTheSourceExtensionFromTheFileName) {
  struct Case {
    const char* file;
    const char* ext;
  };
  const Case cases[] = {
      {"/z/VOZeza.pas.lng", ".PAS"},
      {"C:\\Zarvo\\Bin\\Other.Ppas.lng", ".PPAS"},
      {"C:\\dir.x\\VOZeza.lng", ""},
  };
  for (const Case& c : cases) {
    TDictionary dictionary;
    dictionary.LoadFile(c.file);
    EXPECT_EQ(dictionary.LangFName, c.file);
    // The extension before ".lng" is upper-cased. A name without one gives an empty extension,
    // even when the folder name contains a dot.
    EXPECT_EQ(dictionary.GetFileExt(), c.ext) << c.file;
  }
}

TEST(LanguageFile, TheShippedFileListsEveryReservedWordInOrder) {
  const auto file = std::filesystem::path(__FILE__).parent_path() / "../../../install/VOZeza.pas.lng";
  TLanguageList list;
  ASSERT_TRUE(list.LoadFromFile(file.string()));
  using TWordSet = std::set<std::string, TNoCaseLess>;
  TWordSet expected;
  for (const TReservedWord& reserved : ReservedWords())
    if (reserved.word != "|") expected.emplace(reserved.word);
  const std::vector<std::string> words = list.Words();
  EXPECT_EQ(TWordSet(words.begin(), words.end()), expected);
  // Equal sizes show that the file holds no duplicate, whatever its case.
  EXPECT_EQ(words.size(), expected.size());
  // Sorted as the dialog keeps it: saving rewrites the same bytes.
  TempFolder folder;
  ASSERT_TRUE(list.SaveToFile(folder.File("copy.lng")));
  std::ifstream in(file, std::ios::binary);
  // Byte equality shows that the shipped file is already sorted and written in the form that
  // saving produces.
  EXPECT_EQ(folder.Read("copy.lng"), std::string(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace
}  // namespace zarvo
