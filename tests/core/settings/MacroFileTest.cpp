/*
 * Tests the macro file kept for each language. EncodeMacroText packs a macro text into one INI
 * value and DecodeMacroText unpacks it. WriteMacros stores hotkey and text rows in numbered Macro
 * sections through a TIniEditor, and ReadMacros reads them back. MacroFilePaths chooses where the
 * file is read and where it is written. File tests work inside a TempFolder. The permission tests
 * run as testing::TUnprivileged and use chmod so that writes fail, then restore the folder mode at
 * the end.
 */
#include "core/settings/MacroFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/IniFiles.h"
#include "support/Privileges.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

using testing::TempFolder;

TEST(MacroFile, TextsEncodeToOneLineAndBack) {
  // The stored column is the one-line form kept in the file. A text that starts with a space or
  // tab gets the leading marker, and each line break becomes the line-end marker. readBack differs
  // from text only where a bare \n or \r was given, because decoding turns each marker back into
  // \r\n.
  const struct {
    const char* text;
    const char* stored;
    const char* readBack;
  } cases[] = {
      {"  begin\r\nend",
       "\xC3\xBE  begin\xC3\xBF"
       "end",
       "  begin\r\nend"},
      {"writeln;", "writeln;", "writeln;"},
      {"a\nb\rc\r\n",
       "a\xC3\xBF"
       "b\xC3\xBF"
       "c\xC3\xBF",
       "a\r\nb\r\nc\r\n"},
      {"\tx", "\xC3\xBE\tx", "\tx"},
      {" ", "\xC3\xBE ", " "},
  };
  // Encoding and then decoding ends at the readBack column, so a text with mixed line ends is
  // normalised to \r\n and is not kept byte for byte.
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeMacroText(c.text), c.stored) << c.text;
    EXPECT_EQ(DecodeMacroText(c.stored), c.readBack) << c.text;
  }
  // Only one leading marker is dropped.
  EXPECT_EQ(DecodeMacroText("\xC3\xBE\xC3\xBEx"), "\xC3\xBEx");
}

TEST(MacroFile, MarkersInATextAreFound) {
  // Other non-ASCII text holds no marker. Either marker counts wherever it stands, even alone.
  EXPECT_FALSE(HoldsMacroMarker("begin end; // \xC3\xA4"));
  EXPECT_TRUE(HoldsMacroMarker("x\xC3\xBFy"));
  EXPECT_TRUE(HoldsMacroMarker("\xC3\xBE"));
}

TEST(MacroFile, NameReplacesTheLanguagesExtension) {
  // The extension is replaced whatever its case, and a name without an extension gets .macro
  // appended.
  EXPECT_EQ(MacroFileName("VOZeza.pas"), "VOZeza.macro");
  EXPECT_EQ(MacroFileName("PASCAL.PAS"), "PASCAL.macro");
  EXPECT_EQ(MacroFileName("Lang"), "Lang.macro");
}

TEST(MacroFile, RoundTripKeepsKeysAndTexts) {
  TempFolder folder;
  TIniEditor ini = testing::IniEditorOn(folder.File("VOZeza.macro"));
  // Two rows: the first needs both the leading marker and the line-end marker, the second needs
  // neither.
  const std::vector<TMacroItem> rows{{"Ctrl+Shift+B", "  begin\r\nend"}, {"Alt+W", "writeln('x');"}};
  ASSERT_TRUE(WriteMacros(ini, rows));
  // The raw file text is searched, so the stored form is checked as well as the round trip.
  const std::string file = folder.Read("VOZeza.macro");
  EXPECT_NE(file.find("Mac=\xC3\xBE  begin\xC3\xBF"
                      "end"),
            std::string::npos)
      << file;
  // Rows come back in the order written, and the HotKey texts are unchanged.
  const std::vector<TMacroItem> back = ReadMacros(ini);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].HotKey, "Ctrl+Shift+B");
  EXPECT_EQ(back[0].Text, "  begin\r\nend");
  EXPECT_EQ(back[1].Text, "writeln('x');");
}

TEST(MacroFile, WindowsFileOfAnOlderInstallationReads) {
  TempFolder folder;
  // The file has CRLF lines and single-byte markers, as an older installation wrote it. It decodes
  // to the same text as the two-byte markers give.
  folder.Write("VOZeza.macro",
               "[Macro1]\r\nHotKey=Ctrl+PgDn\r\nMac=\xFE  begin\xFF"
               "end\r\n");
  const std::vector<TMacroItem> items = ReadMacros(testing::IniEditorOn(folder.File("VOZeza.macro")));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].HotKey, "Ctrl+PgDn");
  EXPECT_EQ(items[0].Text, "  begin\r\nend");
}

TEST(MacroFile, SectionsWithAnEmptyValueLeaveNoGap) {
  TempFolder folder;
  // Macro1 and Macro3 come back. Macro2 has no Mac value and is skipped, and Macro20 is not among
  // the items returned.
  folder.Write("m.macro",
               "[Macro1]\nHotKey=F5\nMac=one\n[Macro2]\nHotKey=F6\n[Macro3]\nHotKey=F7\nMac=three\n"
               "[Macro20]\nHotKey=F8\nMac=twenty\n");
  TIniEditor ini = testing::IniEditorOn(folder.File("m.macro"));
  const std::vector<TMacroItem> items = ReadMacros(ini);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].Text, "three");

  // Writing numbers the kept rows from 1 again. "three" moves to Macro2, and Macro3 no longer has
  // a HotKey.
  ASSERT_TRUE(WriteMacros(ini, items));
  EXPECT_EQ(ini.ReadStr("Macro2", "Mac", ""), "three");
  EXPECT_EQ(ini.ReadStr("Macro3", "HotKey", ""), "");
}

// Rows cleared in the table are gone from the file, however many there were: a later load
// must not bring them back.
TEST(MacroFile, SavingErasesEverySectionAfterTheLastRow) {
  TempFolder folder;
  TIniEditor ini = testing::IniEditorOn(folder.File("m.macro"));
  std::vector<TMacroItem> rows;
  // Fills every section up to kMaxMacros. Reading gives 19 back.
  for (int i = 1; i <= kMaxMacros; ++i) rows.push_back({"F" + std::to_string(i), "text" + std::to_string(i)});
  ASSERT_TRUE(WriteMacros(ini, rows));
  ASSERT_EQ(ReadMacros(ini).size(), 19u);

  // Default-constructed rows stand for cleared table cells. Only rows 5 and 11 keep content.
  std::vector<TMacroItem> cleared(kMaxMacros);
  cleared[4] = rows[4];
  cleared[10] = rows[10];
  ASSERT_TRUE(WriteMacros(ini, cleared));
  const std::vector<TMacroItem> back = ReadMacros(ini);
  // The empty rows are dropped and the two kept rows are packed into Macro1 and Macro2. Every
  // later section is erased, as the section list shows.
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].Text, "text5");
  EXPECT_EQ(back[1].Text, "text11");
  TStringList sections;
  ini.ReadAllSections(sections);
  EXPECT_EQ(sections, (TStringList{"Macro1", "Macro2"}));

  // Writing an empty list leaves nothing to read.
  ASSERT_TRUE(WriteMacros(ini, {}));
  EXPECT_TRUE(ReadMacros(ini).empty());
}

TEST(MacroFile, FailedWriteIsReported) {
  TempFolder folder;
  folder.Write("m.macro", "[Macro1]\nHotKey=F5\nMac=old\n");
  // Runs as testing::TUnprivileged with access to the folder, and stops the test if that could not
  // be set up.
  const testing::TUnprivileged user({folder.Path()});
  ASSERT_TRUE(user.Ok());
  // The file is read-only inside a read-only folder. WriteMacros must return false, and the old
  // row must stay readable.
  chmod(folder.File("m.macro").c_str(), 0444);
  chmod(folder.Path().c_str(), 0555);
  TIniEditor ini = testing::IniEditorOn(folder.File("m.macro"));
  EXPECT_FALSE(WriteMacros(ini, {{"F6", "new"}}));
  EXPECT_EQ(ReadMacros(ini)[0].Text, "old");
  // The folder mode is restored so the folder can be written again.
  chmod(folder.Path().c_str(), 0755);
}

// A program folder the user cannot write keeps the shipped macros readable until the user
// saves his own into his data folder.
TEST(MacroFile, ReadOnlyProgramFolderSendsWritesToTheDataFolder) {
  TempFolder home;
  TempFolder data;
  const std::string ownFolder = data.Path() + "Zarvo32/";
  // While the program folder is writable, writes go to the file beside the language file.
  EXPECT_EQ(MacroFilePaths(home.Path(), ownFolder, "VOZeza.pas").write, home.File("VOZeza.macro"));

  home.Write("VOZeza.macro", "[Macro1]\nHotKey=F5\nMac=shipped\n");
  const testing::TUnprivileged user({home.Path(), data.Path()});
  ASSERT_TRUE(user.Ok());
  // With the program folder read-only, the shipped file is still read from there, but writes go to
  // ownFolder. The test never creates ownFolder, yet the write below succeeds.
  chmod(home.Path().c_str(), 0555);
  TMacroFilePaths paths = MacroFilePaths(home.Path(), ownFolder, "VOZeza.pas");
  EXPECT_EQ(paths.read, home.File("VOZeza.macro"));
  EXPECT_EQ(paths.write, ownFolder + "VOZeza.macro");

  TIniEditor ini = testing::IniEditorOn(paths.write);
  ASSERT_TRUE(WriteMacros(ini, {{"F6", "mine"}}));
  // Once the user's own file exists, reading takes it instead of the shipped one.
  paths = MacroFilePaths(home.Path(), ownFolder, "VOZeza.pas");
  EXPECT_EQ(paths.read, ownFolder + "VOZeza.macro");
  EXPECT_EQ(ReadMacros(testing::IniEditorOn(paths.read))[0].Text, "mine");
  chmod(home.Path().c_str(), 0755);
}

}  // namespace
}  // namespace zarvo
