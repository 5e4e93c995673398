/*
 * Checks how files enter and leave a project file's unit, include and other-file lists through a
 * TIniEditor on a temporary project. AddListEntry returns no value when it lists a file and a
 * refusal text when it does not. Entries are keyed by a name taken from the file and valued with
 * the path relative to the project folder, and ListedFile turns the value back into a full path.
 * Backup marks are kept per entry name, so removing an entry also drops its mark.
 */
#include "core/projects/FileLists.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace zarvo {
namespace {

// Points the project editor at demo.ppro inside a fresh temporary folder, so each test starts with
// no project file written.
struct ProjectFixture {
  testing::TempFolder folder;
  TIniEditor project;
  ProjectFixture() {
    project.SetFileLocation(TFileLocation::PathInFileName);
    project.SetFileName(folder.File("demo.ppro"));
  }
};

// Units and includes are named without extension, other files with it. One name space covers all
// three lists, so "inc/a.inc" clashes with unit "a".
TEST(FileLists, EntriesLandInTheirSectionsUniqueAcrossAllThree) {
  ProjectFixture p;
  const std::string f = p.folder.Path();
  struct Case {
    TListKind kind;
    std::string file;
    std::string refusal;  // empty: listed
  };
  const Case cases[] = {
      {TListKind::Units, f + "a.pas", ""},
      {TListKind::Includes, f + "inc/a.inc", "File a\ralready listed!"},  // same name as the unit
      {TListKind::AnyFiles, f + "a.txt", ""},                             // "a.txt" differs from "a"
      {TListKind::Includes, f + "inc/defs.inc", ""},
      {TListKind::Units, f + "defs.pas", "File defs\ralready listed!"},
      {TListKind::AnyFiles, f + "A.TXT", "File A.TXT\ralready listed!"},  // entry names ignore case
      {TListKind::Units, f + "x=y.pas", "x=y"},
      {TListKind::Units, f + ";old.pas", ";old"},
      {TListKind::AnyFiles, f + "[sec].txt", "[sec].txt"},
      {TListKind::Units, f + "two\nlines.pas", "two\nlines"},
  };
  // The cases run in order, so each refusal depends on the entries added before it.
  for (const Case& c : cases) {
    const auto refusal = AddListEntry(p.project, c.kind, c.file, f);
    SCOPED_TRACE(c.file);
    if (c.refusal.empty())
      EXPECT_FALSE(refusal) << *refusal;
    else
      EXPECT_NE(refusal.value_or("").find(c.refusal), std::string::npos) << refusal.value_or("listed");
  }
  // Only the four accepted files remain. Names holding "=", a leading ";", "[" or a line break
  // were refused, and the refusal quoted the name.
  const TListedNames lists = ReadFileLists(p.project);
  EXPECT_EQ(lists.units, std::vector<std::string>{"a"});
  EXPECT_EQ(lists.includes, std::vector<std::string>{"defs"});
  EXPECT_EQ(lists.anyFiles, std::vector<std::string>{"a.txt"});
  EXPECT_EQ(p.project.ReadStr("Includes", "defs", ""), "inc/defs.inc");
  EXPECT_EQ(p.project.ReadStr("Units", "a", ""), "a.pas");
  // Nothing of the refused files reached the project file.
  EXPECT_EQ(p.project.ReadStr("Units", "x", "none"), "none");
  EXPECT_EQ(p.folder.Read("demo.ppro").find("sec"), std::string::npos);
}

// Round trip for paths: each stored value is relative to the project folder, going up with "../"
// for a file beside it, and resolves back to the full path.
TEST(FileLists, PathsAreStoredRelativeAndResolvedAgainstTheProjectFolder) {
  ProjectFixture p;
  const std::string f = p.folder.Path() + "proj/";
  const std::string table[][2] = {
      {f + "u.pas", "u.pas"},
      {f + "sub/v.pas", "sub/v.pas"},
      {p.folder.Path() + "lib/w.pas", "../lib/w.pas"},
  };
  for (const auto& row : table) {
    EXPECT_EQ(ListRelativePath(row[0], f), row[1]);
    ASSERT_FALSE(AddListEntry(p.project, TListKind::Units, row[0], f));
    EXPECT_EQ(ListedFile(p.project, TListKind::Units, ListEntryName(TListKind::Units, row[0]), f), row[0]);
  }
  // An absolute path stays; a path written with "\" separators resolves the same.
  p.project.WriteStr("Includes", "abs", "/opt/avr/abs.inc");
  p.project.WriteStr("Includes", "win", "..\\lib\\win.inc");
  EXPECT_EQ(ListedFile(p.project, TListKind::Includes, "abs", f), "/opt/avr/abs.inc");
  EXPECT_EQ(ListedFile(p.project, TListKind::Includes, "win", f), p.folder.Path() + "lib/win.inc");
  EXPECT_EQ(ListedFile(p.project, TListKind::Includes, "none", f), "");
}

// Backup marks sit in the "SCCS" section under the entry name, and kMainFileMark marks the main
// file.
TEST(FileLists, RemovingAnEntryDropsItsBackupMarkAndKeepsTheOthers) {
  ProjectFixture p;
  const std::string f = p.folder.Path();
  ASSERT_FALSE(AddListEntry(p.project, TListKind::Includes, f + "defs.inc", f));
  ASSERT_FALSE(AddListEntry(p.project, TListKind::Units, f + "lib.pas", f));
  SetBackupMark(p.project, "defs", true);
  SetBackupMark(p.project, "lib", true);
  SetBackupMark(p.project, kMainFileMark, true);
  RemoveListEntry(p.project, TListKind::Includes, "defs");
  EXPECT_TRUE(ReadFileLists(p.project).includes.empty());
  EXPECT_FALSE(BackupMark(p.project, "defs"));
  EXPECT_EQ(p.project.ReadStr("SCCS", "defs", "gone"), "gone");
  EXPECT_TRUE(BackupMark(p.project, "lib"));
  EXPECT_TRUE(BackupMark(p.project, kMainFileMark));
  EXPECT_FALSE(BackupMark(p.project, "never"));  // an unmarked file takes no part
  // The name is free again.
  EXPECT_FALSE(AddListEntry(p.project, TListKind::Units, f + "defs.pas", f));
}

}  // namespace
}  // namespace zarvo
