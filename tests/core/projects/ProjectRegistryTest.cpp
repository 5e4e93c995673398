/*
 * Exercises the project registry kept in the program's INI file, where each key joins a page
 * letter and a project name with a bar and each value is the project file's path. Each test writes
 * its INI or project files into a temporary folder, opens them with an INI editor and checks both
 * what the registry functions return and what they leave on disk. Conversion, listing, moving and
 * import checks all work on the same editor, so a later call sees the edits of an earlier one. The
 * sample, information, comment and accounting helpers are checked with their own inputs.
 */
#include "core/projects/ProjectRegistry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "core/settings/IniEditor.h"
#include "support/FolderChecks.h"
#include "support/IniFiles.h"
#include "support/Privileges.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

// Reduces a listing to its keys in order, so a whole registry can be compared as one vector.
std::vector<std::string> Keys(const std::vector<TRegisteredProject>& projects) {
  std::vector<std::string> keys;
  for (const auto& p : projects) keys.push_back(p.key);
  return keys;
}

TEST(ProjectRegistry, LegacyPageEntriesMoveAndTheRestStays) {
  testing::TempFolder folder;
  // The legacy [Projects] section mixes single-letter keys, a "VOZeza|" key and two keys with
  // other longer prefixes. [Projects_VOZeza] already holds an "A|Demo" that the converted
  // "VOZeza|Demo" must overwrite, and a leading comment and another section must survive.
  folder.Write("Zarvo32.ini",
               "; my settings\n[Projects]\nVOZeza|Demo=C:\\demo\\Demo.ppro\nB|Motor=D:\\m\\Motor.ppro\n"
               "XY|Odd=x.ppro\nAB|Also odd=y.ppro\n"
               "[Projects_VOZeza]\nA|Demo=old.ppro\nC|Kept=c.ppro\n[Diverse]\nGroupA=Work\n");
  TIniEditor config = testing::IniEditorOn(folder.File("Zarvo32.ini"));
  // Per the checks below, single-letter keys move as they are, the "VOZeza|" key lands on page A,
  // and every moved key is then read from kProjectsSection, the section written here as
  // [Projects_VOZeza].
  ConvertLegacyProjects(config);

  EXPECT_EQ(config.ReadStr(kProjectsSection, "A|Demo", ""), "C:\\demo\\Demo.ppro");  // replaces the older entry
  EXPECT_EQ(config.ReadStr(kProjectsSection, "B|Motor", ""), "D:\\m\\Motor.ppro");
  EXPECT_EQ(config.ReadStr(kProjectsSection, "C|Kept", ""), "c.ppro");
  TStringList legacy;
  config.ReadSection(kLegacyProjectsSection, legacy);
  // Only the keys whose prefix is neither one letter nor "VOZeza" stay in the legacy section, in
  // their file order.
  EXPECT_EQ(legacy, (TStringList{"XY|Odd", "AB|Also odd"}));
  EXPECT_EQ(config.ReadStr("Diverse", "GroupA", ""), "Work");
  // The comment line is still in the file, so conversion keeps the lines it does not move.
  EXPECT_NE(folder.Read("Zarvo32.ini").find("; my settings"), std::string::npos);

  // A second reload finds nothing more to move and leaves the file as it is.
  const std::string once = folder.Read("Zarvo32.ini");
  ConvertLegacyProjects(config);
  // The comparison is on the raw text, so even rewriting the same entries in another layout would
  // fail here.
  EXPECT_EQ(folder.Read("Zarvo32.ini"), once);
}

// A page is the index of a key's first character from A to J, so "C|Blinky" is on page 2 and
// "J|Last" on page 9, while K and V, both beyond J, give page 0.
TEST(ProjectRegistry, ListsEachNameOnThePageOfItsFirstCharacter) {
  testing::TempFolder folder;
  folder.Write("Zarvo32.ini",
               "[Projects_VOZeza]\nC|Blinky=b.ppro\nA|Motor=m.ppro\nJ|Last=l.ppro\nK|Beyond=k.ppro\n"
               "Bx|Loose=x.ppro\nVOZeza|Sample=s.ppro\nD|=noname.ppro\nNoBar=n.ppro\n E | Spaced |x=s2.ppro\n");
  // Keys with an empty name ("D|") or no bar at all are left out. "Bx|" is paged by its first
  // character only, and " E | Spaced |x" shows that the key is trimmed to reach E (page 4) and
  // that the name is cut at a second bar and trimmed.
  const auto projects = ReadRegistry(testing::IniEditorOn(folder.File("Zarvo32.ini")));
  struct Expected {
    const char* name;
    int page;
    const char* path;
  };
  const Expected expected[] = {{"Blinky", 2, "b.ppro"}, {"Motor", 0, "m.ppro"}, {"Last", 9, "l.ppro"},
                               {"Beyond", 0, "k.ppro"}, {"Loose", 1, "x.ppro"}, {"Sample", 0, "s.ppro"},
                               {"Spaced", 4, "s2.ppro"}};
  // ASSERT rather than EXPECT, because the loop indexes expected by the listing's size; the
  // listing keeps file order with the skipped keys removed.
  ASSERT_EQ(projects.size(), std::size(expected));
  for (std::size_t i = 0; i < projects.size(); ++i) {
    EXPECT_EQ(projects[i].name, expected[i].name);
    EXPECT_EQ(projects[i].page, expected[i].page) << expected[i].name;
    EXPECT_EQ(projects[i].path, expected[i].path) << expected[i].name;
  }
}

TEST(ProjectRegistry, MovingAKeyReplacesTheNameOnTheTargetPage) {
  testing::TempFolder folder;
  // "C|Motor" already exists on page 2 with another path, so the move has to overwrite it.
  folder.Write("Zarvo32.ini",
               "[Projects_VOZeza]\nA|Motor=/p/motor.ppro\nB|Pump=/p/pump.ppro\nC|Motor=/old/motor.ppro\n");
  TIniEditor config = testing::IniEditorOn(folder.File("Zarvo32.ini"));

  // Page 2 is C, so "A|Motor" becomes "C|Motor", the new key is returned, and the old key drops
  // out of the listing.
  EXPECT_EQ(MoveRegistryKey(config, "A|Motor", 2), std::optional<std::string>("C|Motor"));
  EXPECT_EQ(Keys(ReadRegistry(config)), (std::vector<std::string>{"B|Pump", "C|Motor"}));
  // The moved key carries the moving entry's path, not the "/old/" one it replaced.
  EXPECT_EQ(RegisteredPath(config, "C|Motor"), "/p/motor.ppro");

  const std::string before = folder.Read("Zarvo32.ini");
  // An unknown key yields nullopt and leaves the file byte for byte as it was.
  EXPECT_EQ(MoveRegistryKey(config, "A|Gone", 3), std::nullopt);
  EXPECT_EQ(folder.Read("Zarvo32.ini"), before);
}

TEST(ProjectRegistry, ImportChecksExtensionsNameAndPage) {
  testing::TempFolder folder;
  // "Taken" is registered only on page A, so the same file is refused there and accepted on page
  // B.
  folder.Write("Zarvo32.ini", "[Projects_VOZeza]\nA|Taken=/x/Taken.ppro\n");
  const TIniEditor config = testing::IniEditorOn(folder.File("Zarvo32.ini"));
  folder.Write("Good.PPRO", "[MainParams]\nMainFile=src\\good.Pas\n");
  folder.Write("Taken.ppro", "[MainParams]\nMainFile=taken.pas\n");
  folder.Write("Unit.ppro", "[MainParams]\nMainFile=unit.inc\n");
  folder.Write("Empty.ppro", "");
  // The explicit length of 31 keeps the two NUL bytes and the 0x01 byte after the 28 readable
  // characters, which the C-string constructor would stop at.
  folder.Write("Binary.ppro", std::string("[MainParams]\nMainFile=b.pas\n\0\0\x01", 31));
  // The file breaks off in the middle of the MainFile key, so no main file can be read from it.
  folder.Write("Cut.ppro", "[MainParams]\nMainF");
  folder.Write("a=b.ppro", "[MainParams]\nMainFile=a.pas\n");
  folder.Write("notes.txt", "[MainParams]\nMainFile=a.pas\n");
  struct Case {
    const char* file;
    char page;
    TImportResult result;
  };
  // The project extension is matched in any letter case and so is the main file's ("src\good.Pas"
  // passes). An empty, binary, cut-off or absent project file, or a main file of another kind, all
  // give MainFileNotPascal, and a name holding "=" gives ForbiddenName.
  const Case cases[] = {
      {"Good.PPRO", 'A', TImportResult::Accepted},
      {"Taken.ppro", 'A', TImportResult::AlreadyRegistered},
      {"Taken.ppro", 'B', TImportResult::Accepted},  // the check is per page
      {"Unit.ppro", 'A', TImportResult::MainFileNotPascal},
      {"Empty.ppro", 'A', TImportResult::MainFileNotPascal},
      {"Binary.ppro", 'A', TImportResult::MainFileNotPascal},
      {"Cut.ppro", 'A', TImportResult::MainFileNotPascal},
      {"Missing.ppro", 'A', TImportResult::MainFileNotPascal},
      {"a=b.ppro", 'A', TImportResult::ForbiddenName},
      {"notes.txt", 'A', TImportResult::NotAProjectFile},
  };
  for (const Case& c : cases) {
    const TImportCheck check = CheckImport(config, folder.File(c.file), c.page);
    EXPECT_EQ(check.result, c.result) << c.file << " on " << c.page;
  }
  // The name is the file's stem without its extension, and mainFile is the raw MainFile value with
  // its backslash and letter case kept.
  const TImportCheck good = CheckImport(config, folder.File("Good.PPRO"), 'A');
  EXPECT_EQ(good.name, "Good");
  EXPECT_EQ(good.mainFile, "src\\good.Pas");
}

TEST(ProjectRegistry, NamesThatWouldBreakAKeyAreRefused) {
  struct Case {
    const char* name;
    std::optional<char> found;
  };
  const Case cases[] = {{"Motor control", std::nullopt},
                        {"Blinky (v2)", std::nullopt},
                        {"a|b", '|'},
                        {"a=b", '='},
                        {"[a", '['},
                        {"a]", ']'},
                        {"two\nlines", '\n'},
                        {"cr\r", '\n'}};
  // ForbiddenNameCharacter returns the first offending character or nullopt. Spaces and
  // parentheses pass, and a carriage return is reported as '\n', so both line ends count as the
  // same forbidden kind.
  for (const Case& c : cases) EXPECT_EQ(ForbiddenNameCharacter(c.name), c.found) << c.name;
  // The message names the kind of name and the name itself, uses "\r" as its line break, and is
  // empty for an acceptable name.
  EXPECT_EQ(
      ForbiddenNameMessage("project name", "a|b"),
      "The project name \"a|b\" contains \"|\".\rNames may not contain \"|\", \"=\", \"[\", \"]\" or line breaks.");
  EXPECT_EQ(ForbiddenNameMessage("project name", "fine"), "");
}

TEST(ProjectRegistry, SamplePathsFollowTheSamplesFolder) {
  testing::TempFolder home;
  home.Write("Samples.ini",
             "[Projects]\nVOZeza|Blinky={$i}\\samples\\mega88\\Blinky\\Blinky.ppro\nVOZeza|Abs=/opt/demo/Abs.ppro\n");
  // SampleFilePath finds Samples.ini in the given home folder, and the sample names are the keys
  // after the "VOZeza|" prefix, in file order.
  const TIniEditor samples = testing::IniEditorOn(SampleFilePath(home.Path()));
  EXPECT_EQ(SampleNames(samples), (TStringList{"Blinky", "Abs"}));
  EXPECT_TRUE(IsListedSample(samples, "Blinky"));
  EXPECT_FALSE(IsListedSample(samples, "Other"));

  struct Case {
    const char* name;
    const char* samplesFolder;
    std::string expected;
  };
  // With no samples folder, the placeholder and its backslash become the home path, which ends in
  // its own separator. An absolute entry comes back as written, and an unlisted name gives an
  // empty path.
  const Case cases[] = {
      {"Blinky", "", home.Path() + "samples\\mega88\\Blinky\\Blinky.ppro"},
      // "samples\mega88\" is the 15 characters the samples folder takes the place of.
      {"Blinky", "/data/mine/", "/data/mine/Blinky\\Blinky.ppro"},
      {"Abs", "", "/opt/demo/Abs.ppro"},
      {"Other", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SampleProjectFile(samples, c.name, c.samplesFolder, home.Path()), c.expected) << c.name;

  testing::TempFolder bare;
  // A home folder without Samples.ini gives a fixed fallback path rather than one inside that
  // folder.
  EXPECT_EQ(SampleFilePath(bare.Path()), "c:\\PROJEKTE\\Pascal_sc\\AVR\\files\\Samples.ini");
}

TEST(ProjectRegistry, InformationFileGivesTheInfoLines) {
  testing::TempFolder folder;
  folder.Write("Blinky.pdpro",
               "[Files]\nMain=C:\\work\\Blinky\\Blinky.pas\n[SPECS]\nClock=8000000\nVCC=33\nCPUname=mega88\n"
               "[Units]\nLedPort=1\nTiming=1\n");
  // The information is read from the .pdpro file beside the named .ppro, which need not exist
  // itself.
  const auto info = ReadProjectInfo(folder.File("Blinky.ppro"));
  ASSERT_TRUE(info);
  // Path is the main file's folder with a trailing backslash and Clock gets "Hz". VCC is stored in
  // tenths, so 33 shows as 3.3V, and each key of [Units] becomes one indented line.
  EXPECT_EQ(ProjectInfoLines(*info),
            (TStringList{"   >>>>>>> Project Infos for Blinky <<<<<<<<", "   Path", "      C:\\work\\Blinky\\",
                         "   MainFile", "      Blinky.pas", "   Clock", "      8000000Hz", "   VCC", "      3.3V",
                         "   CPU", "      mega88", "   Units", "      LedPort", "      Timing"}));

  folder.Write("Bare.pdpro", "[SPECS]\nVCC=50\n");
  const auto bare = ReadProjectInfo(folder.File("Bare.ppro"));
  ASSERT_TRUE(bare);
  const TStringList lines = ProjectInfoLines(*bare);
  // The header plus Path, MainFile, Clock, VCC and CPU, each as a heading and a value, give 1 + 5
  // × 2 = 11 lines, so those headings appear even when empty. lines[8] is VCC's value: 50 tenths
  // shows as 5V.
  EXPECT_EQ(lines.size(), 11u);  // no "Units" heading without units
  EXPECT_EQ(lines[8], "      5V");
  // Without a .pdpro file the result is empty, rather than a set of empty lines.
  EXPECT_FALSE(ReadProjectInfo(folder.File("None.ppro")));
}

TEST(ProjectRegistry, CommentsKeepTheirFileFormat) {
  testing::TempFolder folder;
  // The placeholder and its backslash expand to the base folder, and the .ppro extension becomes
  // .ppri.
  EXPECT_EQ(CommentFilePath("{$i}\\work\\Motor.ppro", folder.Path()), folder.Path() + "work\\Motor.ppri");
  // With no extension, ".ppri" is appended; the dot in the folder name "v1.2" is not taken for an
  // extension.
  EXPECT_EQ(CommentFilePath("/abs/v1.2/Motor", "/home/"), "/abs/v1.2/Motor.ppri");

  EXPECT_EQ(ReadComment(folder.File("none.ppri")), "");
  folder.Write("bin.ppri", std::string("a\0b", 3));
  // A comment file holding a NUL byte reads as empty, the same as a missing one.
  EXPECT_EQ(ReadComment(folder.File("bin.ppri")), "");

  folder.Write("old.ppri", "first\r\nsecond\r\n");
  // Reading turns CRLF into LF and writing turns LF back into CRLF, so an edited comment keeps the
  // file's format.
  EXPECT_EQ(ReadComment(folder.File("old.ppri")), "first\nsecond\n");
  ASSERT_TRUE(WriteComment(folder.File("old.ppri"), "one\ntwo"));
  EXPECT_EQ(folder.Read("old.ppri"), "one\r\ntwo");
  ASSERT_TRUE(WriteComment(folder.File("new.ppri"), "x"));
  EXPECT_EQ(folder.Read("new.ppri"), "x");

  // Permission bits bind only a user without privileges that bypass them, so the test confirms
  // that this user is in effect before relying on them.
  const testing::TUnprivileged user({folder.Path()});
  ASSERT_TRUE(user.Ok());
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // With the folder read-only, the write fails and reports false.
  EXPECT_FALSE(WriteComment(folder.File("old.ppri"), "lost?"));
  // Write permission comes back before the read, so the folder can also be cleaned up; the old
  // text must still be intact after the failed write.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
  EXPECT_EQ(folder.Read("old.ppri"), "one\r\ntwo");
}

TEST(ProjectRegistry, AccountingRules) {
  const TDateTime now = 45000.5;
  struct Case {
    TAccounting stored;
    TDateTime first, last;
  };
  // In each case the values are FirstAccess, LastAccess, CurAccount and TotAccount. A negative or
  // NaN first access is treated like zero, and a NaN last access like one earlier than the first.
  const Case cases[] = {
      {{44000, 44100, 0, 0}, 44000, 44100},
      {{0, 44100, 0, 0}, now, now},  // no first access yet: now, and the last one follows it
      {{-3, 0, 0, 0}, now, now},
      {{std::nan(""), 44100, 0, 0}, now, now},
      {{44000, 43000, 0, 0}, 44000, 44000},  // last before first: the first
      {{44000, std::nan(""), 0, 0}, 44000, 44000},
  };
  for (const Case& c : cases) {
    const TAccounting shown = ShownAccounting(c.stored, now);
    EXPECT_EQ(shown.FirstAccess, c.first);
    EXPECT_EQ(shown.LastAccess, c.last);
  }
  // Updating folds the current account into the total, 1.5 + 2.0 = 3.5, and zeroes the current
  // one.
  const TAccounting updated = UpdatedAccounting({44000, 44100, 1.5, 2.0});
  EXPECT_EQ(updated.CurAccount, 0);
  EXPECT_EQ(updated.TotAccount, 3.5);
  // FormatAccountHours multiplies by 24, so 3.5 gives 84 hours, shown with two decimals.
  EXPECT_EQ(FormatAccountHours(updated.TotAccount), "84.00h");
  const TAccounting cleared = ClearedAccounting(now);
  EXPECT_EQ(cleared.FirstAccess, now);
  EXPECT_EQ(cleared.LastAccess, now);
  EXPECT_EQ(cleared.CurAccount + cleared.TotAccount, 0);
}

TEST(ProjectRegistry, AThousandProjectsConvertAndListInOneGo) {
  testing::TempFolder folder;
  std::string text = "[Projects]\n";
  // The page letter cycles from A to J with i % 10, so every key is a single-letter legacy key and
  // project 999 lands on J, page 9.
  for (int i = 0; i < 1000; ++i)
    text +=
        std::string(1, "ABCDEFGHIJ"[i % 10]) + "|Project " + std::to_string(i) + "=/p/" + std::to_string(i) + ".ppro\n";
  folder.Write("Zarvo32.ini", text);
  TIniEditor config = testing::IniEditorOn(folder.File("Zarvo32.ini"));
  const auto start = std::chrono::steady_clock::now();
  ConvertLegacyProjects(config);
  const auto projects = ReadRegistry(config);
  // Conversion and listing of 1000 entries together must finish within five seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  ASSERT_EQ(projects.size(), 1000u);
  EXPECT_EQ(projects[999].name, "Project 999");
  EXPECT_EQ(projects[999].page, 9);
  EXPECT_EQ(projects[999].path, "/p/999.ppro");
  // Only the INI file is left in the folder, so conversion leaves no extra files behind.
  EXPECT_EQ(testing::NamesIn(folder.Path()), (std::vector<std::string>{"Zarvo32.ini"}));
}

}  // namespace
}  // namespace zarvo
