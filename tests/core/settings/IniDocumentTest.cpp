/*
 * Tests TIniDocument, which holds INI text in memory, answers lookups and name lists, and edits
 * only the lines concerned. Lookups ignore letter case and surrounding blanks, and they use the
 * first section and the first key of a name. Edits return true only when the text changed. Text
 * renders every line with the line ending it is given.
 */
#include "core/settings/IniDocument.h"

#include <functional>

#include <gtest/gtest.h>

namespace zarvo {
namespace {

using TNames = std::vector<std::string>;

// Each line tries one parser rule: an entry before any section, padding, whole and half quotes, a
// line without "=", a duplicate key in another letter case, a nameless key, a repeated section, an
// unclosed bracket and a value that holds "=".
const char* const kSample =
    "; leading comment\n"
    "stray=before any section\n"
    "[ Paths ]\n"
    "  Compiler  =  /opt/cc  \n"
    "Quoted=\"  padded  \"\n"
    "Half=\"open\n"
    "no equals sign here\n"
    "compiler=second one\n"
    "=nameless\n"
    "[paths]\n"
    "Compiler=other section\n"
    "Extra=x\n"
    "[Broken\n"
    "[Last]\n"
    "Eq=a=b\n";

TEST(IniDocumentTest, LookupTrimsUnquotesAndTakesTheFirstOfDuplicates) {
  const TIniDocument document(kSample);
  struct {
    const char* section;
    const char* key;
    std::optional<std::string_view> value;
  } cases[] = {
      {"Paths", "Compiler", "/opt/cc"},      // blanks trimmed, first key wins
      {"PATHS", "COMPILER", "/opt/cc"},      // letter case ignored
      {" Paths ", " compiler ", "/opt/cc"},  // so are blanks around the asked name
      {"Paths", "Quoted", "  padded  "},
      {"Paths", "Half", "\"open"},
      {"Paths", "Extra", std::nullopt},  // only the first section of a name counts
      {"Paths", "no equals sign here", std::nullopt},
      {"Paths", "", std::nullopt},
      {"Last", "Eq", "a=b"},
      {"Broken", "Eq", std::nullopt},
      {"", "stray", std::nullopt},
      {"Missing", "Compiler", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(document.Value(c.section, c.key), c.value);
  }
}

// "Broken" is no section because its bracket never closes. The duplicate "compiler", the line
// without "=" and the nameless key add no key names.
TEST(IniDocumentTest, NameListsKeepFileOrderAndDropRepeats) {
  const TIniDocument document(kSample);
  EXPECT_EQ(document.SectionNames(), (TNames{"Paths", "Last"}));
  EXPECT_EQ(document.KeyNames("paths"), (TNames{"Compiler", "Quoted", "Half"}));
  EXPECT_EQ(document.KeyNames("missing"), TNames{});
}

struct TEditCase {
  const char* name;
  const char* before;
  std::function<bool(TIniDocument&)> edit;
  const char* after;  // nullptr: the edit changes nothing
};

// A new key goes after the section's last entry, so blank lines and comments ahead of the next
// header stay with that header. Each CR and each LF in a value becomes a space, which gives "1
// [B]".
TEST(IniDocumentTest, EditsTouchOnlyTheLinesConcerned) {
  const TEditCase cases[] = {
      {"replace in place keeping spelling and order", "[A]\n  Key = 1 \nnext=2\n",
       [](auto& d) { return d.SetValue("A", "KEY", "9"); }, "[A]\nKey=9\nnext=2\n"},
      {"same value again", "[A]\nk=1\n", [](auto& d) { return d.SetValue("a", "K", "1"); }, nullptr},
      {"new key after the last entry, before blanks and comments", "[A]\nk=1\n; about B\n\n[B]\nx=1\n",
       [](auto& d) { return d.SetValue("A", "n", "2"); }, "[A]\nk=1\nn=2\n; about B\n\n[B]\nx=1\n"},
      {"new key in a section without entries", "[A]\n\n[B]\n", [](auto& d) { return d.SetValue("A", "n", "2"); },
       "[A]\nn=2\n\n[B]\n"},
      {"new section at the end, set off by a blank line", "[A]\nk=1", [](auto& d) { return d.SetValue("B", "n", "2"); },
       "[A]\nk=1\n\n[B]\nn=2\n"},
      {"new section in an empty text", "", [](auto& d) { return d.SetValue("B", "n", ""); }, "[B]\nn=\n"},
      {"line breaks in a value cannot split the line", "", [](auto& d) { return d.SetValue("A", "k", "1\r\n[B]"); },
       "[A]\nk=1  [B]\n"},
      {"erase section removes every section of the name", "[A]\na=1\n[B]\nb=1\n[a]\na=2\n",
       [](auto& d) { return d.EraseSection("A"); }, "[B]\nb=1\n"},
      {"erase missing section", "[A]\na=1\n", [](auto& d) { return d.EraseSection("X"); }, nullptr},
      {"erase key removes its every line in the first section", "[A]\nk=1\nj=2\nK=3\n[A]\nk=4\n",
       [](auto& d) { return d.EraseKey("A", "k"); }, "[A]\nj=2\n[A]\nk=4\n"},
      {"erase missing key", "[A]\nk=1\n", [](auto& d) { return d.EraseKey("A", "x"); }, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TIniDocument document(c.before);
    EXPECT_EQ(c.edit(document), c.after != nullptr);
    // An unchanged document is compared with a fresh parse of before, not with before itself. The
    // check then asks only that the edit left the parsed lines as they were, whatever Text does
    // with the line endings of before.
    EXPECT_EQ(document.Text("\n"), c.after ? c.after : TIniDocument(c.before).Text("\n"));
  }
}

// Each pair would not read back as written: a blank section or key, a line break in a name, or a
// key that holds "=" or starts like a header or a comment.
TEST(IniDocumentTest, RefusesNamesThatCouldNotBeReadBack) {
  const std::pair<const char*, const char*> refused[] = {
      {"", "k"}, {"  ", "k"}, {"A", ""}, {"A\nB", "k"}, {"A", "k\rx"}, {"A", "a=b"}, {"A", "[k]"}, {"A", ";k"},
  };
  for (const auto& [section, key] : refused) {
    TIniDocument document("[A]\n");
    EXPECT_FALSE(document.SetValue(section, key, "v")) << section << "/" << key;
    EXPECT_EQ(document.Text("\n"), "[A]\n");
  }
}

TEST(IniDocumentTest, KeepsLinesItDoesNotUnderstandAndTheLineEndingAsked) {
  TIniDocument document("; c\r\ngarbage\r\n[A]\r\nk=1\r\n");
  document.SetValue("A", "k", "2");
  EXPECT_EQ(document.Text("\r\n"), "; c\r\ngarbage\r\n[A]\r\nk=2\r\n");
}

}  // namespace
}  // namespace zarvo
