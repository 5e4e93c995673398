/*
 * Checks how formatter settings are saved to and loaded from an ini file, how named configurations
 * are found in the program folder, and the ini store beneath them. Export writes each setting as a
 * number under a "[settings]" section and keeps the rest of an existing file. Import changes only
 * the fields whose values it can use. BeautifierDefaultsTest points ZARVO32_HOME at a temporary
 * folder for each test and restores the old value afterwards. The TMemIniFile tests show that
 * lookups ignore letter case, that writes change only the text in memory until UpdateFile, and
 * that writes which would not read back are changed or dropped.
 */
#include "core/beautifier/CodeFormatterSettings.h"

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "core/settings/MemIniFile.h"
#include "support/FolderChecks.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

using testing::TempFolder;

// The exact text expected when default settings go to a new file: sixteen keys in a fixed order,
// enumerations as numbers, booleans as 0 or 1, and bare line feeds.
constexpr const char* kAllKeysWithDefaults =
    "[settings]\n"
    "SpaceOperators=3\n"
    "SpaceColon=2\n"
    "SpaceSemiColon=2\n"
    "SpaceComma=2\n"
    "SpaceLeftBr=0\n"
    "SpaceRightBr=0\n"
    "SpaceLeftHook=0\n"
    "SpaceRightHook=0\n"
    "SpaceEqualOper=2\n"
    "UpperCompDirectives=1\n"
    "UpperNumbers=1\n"
    "ReservedCase=0\n"
    "StandDirectivesCase=2\n"
    "IdentifiersCase=4\n"
    "IndentBegin=0\n"
    "NoFeedBeforeThen=0\n";

// No file exists yet, so the export creates it; {} is a default-constructed
// TCodeFormatterSettings.
TEST(BeautifierSettingsTest, DefaultsAreWrittenAsEveryKeyInFieldOrder) {
  TempFolder folder;
  ASSERT_TRUE(TCodeFormatterConfigHandler::ExportToFile(folder.File("Beauti.ini"), {}));
  EXPECT_EQ(folder.Read("Beauti.ini"), kAllKeysWithDefaults);
}

// Each field is set, then read back into fresh settings; the equality of the engine settings
// catches a field that is lost or misread on either side.
TEST(BeautifierSettingsTest, EveryFieldSurvivesTheRoundTrip) {
  TempFolder folder;
  TCodeFormatterSettings written;
  TCodeFormatterEngineSettings& s = written.Settings;
  s.SpaceOperators = spNone;
  s.SpaceColon = spBoth;
  s.SpaceSemiColon = spBefore;
  s.SpaceComma = spNone;
  s.SpaceLeftBr = spAfter;
  s.SpaceRightBr = spBefore;
  s.SpaceLeftHook = spBoth;
  s.SpaceRightHook = spAfter;
  s.SpaceEqualOper = spBoth;
  s.UpperCompDirectives = false;
  s.UpperNumbers = false;
  s.ReservedCase = rfUpperCase;
  s.StandDirectivesCase = rfUnchanged;
  s.IdentifiersCase = rfLowerCase;
  s.IndentBegin = true;
  s.NoFeedBeforeThen = true;
  ASSERT_TRUE(TCodeFormatterConfigHandler::ExportToFile(folder.File("b.ini"), written));
  TCodeFormatterSettings read;
  TCodeFormatterConfigHandler::ImportFromFile(folder.File("b.ini"), read);
  EXPECT_EQ(read.Settings, written.Settings);
}

// The section "[Settings]" matches the written "[settings]", and keys match in any letter case
// with blanks around "=". Numbers outside an enumeration's range and text that is no number leave
// the field as it was.
TEST(BeautifierSettingsTest, MissingOrUnusableValuesKeepWhatTheSettingsHeld) {
  TempFolder folder;
  folder.Write("b.ini",
               "[Settings]\r\n"
               "spacecolon = 1\r\n"  // names in any letter case, blanks around
               "SpaceComma=7\r\n"    // no space set
               "ReservedCase=5\r\n"  // no case
               "IdentifiersCase=-1\r\n"
               "UpperNumbers=0\r\n"
               "IndentBegin=2\r\n"               // any non-zero number is true
               "UpperCompDirectives=True\r\n");  // not a number
  TCodeFormatterSettings settings;
  // A value other than the default, so the check can tell "kept" from "reset": 7 is no space
  // value, so spBefore must stay.
  settings.Settings.SpaceComma = spBefore;
  TCodeFormatterConfigHandler::ImportFromFile(folder.File("b.ini"), settings);
  TCodeFormatterEngineSettings expected;
  // "spacecolon = 1" reads as spBefore; ReservedCase=5, IdentifiersCase=-1 and
  // UpperCompDirectives=True leave the defaults.
  expected.SpaceColon = spBefore;
  expected.SpaceComma = spBefore;
  expected.UpperNumbers = false;
  expected.IndentBegin = true;
  EXPECT_EQ(settings.Settings, expected);

  TCodeFormatterSettings untouched;
  // A file that does not exist changes nothing.
  TCodeFormatterConfigHandler::ImportFromFile(folder.File("missing.ini"), untouched);
  EXPECT_EQ(untouched.Settings, TCodeFormatterEngineSettings{});
}

// Export into an existing file rewrites only the settings section. The comment, other sections,
// the unknown key and blank lines stay, and the file's CRLF breaks are used for the added lines.
TEST(BeautifierSettingsTest, ExportKeepsTheRestOfTheFileAndItsLineBreaks) {
  TempFolder folder;
  folder.Write("b.ini",
               "; beautifier\r\n"
               "[Other]\r\n"
               "Keep=me\r\n"
               "\r\n"
               "[settings]\r\n"
               "IndentBegin=1\r\n"
               "Unknown=x\r\n"
               "\r\n"
               "[Last]\r\n"
               "A=1\r\n");
  TCodeFormatterSettings settings;
  settings.Settings.SpaceColon = spNone;
  ASSERT_TRUE(TCodeFormatterConfigHandler::ExportToFile(folder.File("b.ini"), settings));
  const std::string text = folder.Read("b.ini");
  // rfind from position 0 checks that the text starts with this prefix.
  EXPECT_EQ(text.rfind("; beautifier\r\n[Other]\r\nKeep=me\r\n\r\n[settings]\r\n", 0), 0u);
  // IndentBegin is rewritten where it stood; the missing keys follow the section's last entry,
  // Unknown=x, before its blank line.
  EXPECT_NE(text.find("IndentBegin=0\r\nUnknown=x\r\nSpaceOperators=3\r\nSpaceColon=0\r\n"), std::string::npos);
  EXPECT_NE(text.find("NoFeedBeforeThen=0\r\n\r\n[Last]\r\nA=1\r\n"), std::string::npos);
  // Counts every line feed and, separately, those right after a carriage return; equal counts mean
  // no bare line feed was written.
  std::size_t lineFeeds = 0, lineBreaks = 0;
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    ++lineFeeds, lineBreaks += at > 0 && text[at - 1] == '\r';
  EXPECT_EQ(lineBreaks, lineFeeds);
  // No temporary or backup file is left next to it.
  EXPECT_EQ(testing::NamesIn(folder.Path()), std::vector<std::string>{"b.ini"});
}

TEST(BeautifierSettingsTest, AFileThatCannotBeWrittenIsReported) {
  TempFolder folder;
  // The parent folder does not exist, so the export returns false instead of creating it.
  EXPECT_FALSE(TCodeFormatterConfigHandler::ExportToFile(folder.File("no/such/folder.ini"), {}));
}

// Named configurations are "Beauti<name>.ini" files in the program folder.
class BeautifierDefaultsTest : public ::testing::Test {
 protected:
  // Saves any earlier ZARVO32_HOME for TearDown, then points it at this test's folder, where named
  // configurations are looked for.
  void SetUp() override {
    if (const char* old = std::getenv("ZARVO32_HOME")) oldHome_ = old;
    setenv("ZARVO32_HOME", home.Path().c_str(), 1);
  }
  // Restores the earlier value, or removes the variable if there was none.
  void TearDown() override {
    if (oldHome_)
      setenv("ZARVO32_HOME", oldHome_->c_str(), 1);
    else
      unsetenv("ZARVO32_HOME");
  }
  TempFolder home;

 private:
  std::optional<std::string> oldHome_;
};

// Only Beauti<name>.ini counts, with prefix and extension in any letter case; the other four names
// are passed over. Beauti.ini gives the empty name, and Narrow is expected before Wide although
// Wide was written first.
TEST_F(BeautifierDefaultsTest, NamesComeFromTheProgramFoldersBeautiFiles) {
  for (const char* name :
       {"Beauti.ini", "BeautiWide.ini", "beautiNarrow.INI", "Beauti.txt", "Beaut.ini", "Other.ini", "BeautiX.ini.bak"})
    home.Write(name, "");
  EXPECT_EQ(TCodeFormatterConfigHandler::GetDefaultsList(), (std::vector<std::string>{"", "Narrow", "Wide"}));
  EXPECT_EQ(DefaultBeautifierSettingsFile(), home.File("Beauti.ini"));
}

// Returns true and loads when the file exists; for a missing name it returns false and leaves the
// settings alone, so spBoth stays.
TEST_F(BeautifierDefaultsTest, ANamedConfigurationIsReadWhenItExists) {
  home.Write("BeautiWide.ini", "[settings]\nSpaceLeftBr=3\n");
  TCodeFormatterSettings settings;
  EXPECT_TRUE(TCodeFormatterConfigHandler::GetDefaultConfig("Wide", settings));
  EXPECT_EQ(settings.Settings.SpaceLeftBr, spBoth);
  EXPECT_FALSE(TCodeFormatterConfigHandler::GetDefaultConfig("Narrow", settings));
  EXPECT_EQ(settings.Settings.SpaceLeftBr, spBoth);
}

TEST(MemIniFileTest, ValuesAreFoundWithoutRegardToCaseAndNewKeysJoinTheirSection) {
  TempFolder folder;
  // Blanks around "=" are trimmed and "$10" reads as hexadecimal 16.
  folder.Write("m.ini", "top=1\n[A]\nx = 1\n\n[B]\ny=$10\n[a]\nz=3\n");
  TMemIniFile ini(folder.File("m.ini"));
  EXPECT_EQ(ini.ReadString("a", "X", "?"), "1");
  EXPECT_EQ(ini.ReadString("a", "z", "?"), "3");   // a section met twice is one section
  EXPECT_EQ(ini.ReadString("", "top", "?"), "?");  // lines before any section are no entries
  EXPECT_EQ(ini.ReadInteger("B", "y", 0), 16);
  EXPECT_EQ(ini.ReadInteger("B", "missing", -5), -5);
  // "new" joins the first [A] before its blank line, "Y" updates y and keeps its stored spelling,
  // and [C] is added at the end. Text() writes entries as name=value, so "x = 1" becomes "x=1".
  ini.WriteString("A", "new", "n");
  ini.WriteString("B", "Y", "2");
  ini.WriteInteger("C", "c", -3);
  EXPECT_EQ(ini.Text(), "top=1\n[A]\nx=1\nnew=n\n\n[B]\ny=2\n[a]\nz=3\n[C]\nc=-3\n");
  EXPECT_EQ(folder.Read("m.ini"), "top=1\n[A]\nx = 1\n\n[B]\ny=$10\n[a]\nz=3\n");  // not yet
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(folder.Read("m.ini"), ini.Text());
}

TEST(MemIniFileTest, WritesThatCouldNotBeReadBackAreMendedOrRefused) {
  TempFolder folder;
  folder.Write("m.ini", "[A]\nx=1\n");
  TMemIniFile ini(folder.File("m.ini"));
  // Each CR and LF in a value becomes a blank, so no line can open [B]. Keys that are empty, hold
  // "=" or a line break, or start with "[" or ";" are refused. Section names holding a line break
  // or made only of blanks are refused too.
  ini.WriteString("A", "x", "one\r\n[B]\nz=2");
  for (const char* key : {"", "k=v", "[k", ";k", "k\nz"}) ini.WriteString("A", key, "refused");
  ini.WriteString("A\n[C]", "k", "refused");
  ini.WriteString(" ", "k", "refused");
  EXPECT_EQ(ini.Text(), "[A]\nx=one  [B] z=2\n");
  ASSERT_TRUE(ini.UpdateFile());

  // Reading the file again shows the value stayed one entry and no [B] section exists.
  const TMemIniFile reread(folder.File("m.ini"));
  EXPECT_EQ(reread.ReadString("A", "x", "?"), "one  [B] z=2");
  EXPECT_EQ(reread.ReadString("B", "z", "?"), "?");
}

TEST(MemIniFileTest, StoredPathsWithEitherSeparatorOpenTheFile) {
  TempFolder folder;
  folder.Write("m.ini", "[A]\nx=1\n");
  // folder.Path() ends in a separator, since the name is appended directly.
  const std::string path = folder.Path() + "m.ini";
  std::string otherSeparators = path;
  // Swaps slashes and backslashes, so the path given uses the other separator; both reading and
  // UpdateFile must still reach m.ini.
  for (char& c : otherSeparators) c = c == '/' ? '\\' : c == '\\' ? '/' : c;
  TMemIniFile ini(otherSeparators);
  EXPECT_EQ(ini.ReadString("A", "x", "?"), "1");
  ini.WriteInteger("A", "x", 2);
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(folder.Read("m.ini"), "[A]\nx=2\n");
}

}  // namespace
}  // namespace zarvo
