// Storing a version of a project and bringing it back, on a project whose lists hold the
// awkward cases: two files of one name in different folders, files outside the project
// folder, a missing file, an unmarked file and a path written with "\".
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/backups/ProjectCopies.h"
#include "core/backups/VersionLayout.h"
#include "core/backups/VersionStore.h"
#include "support/Privileges.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {
namespace fs = std::filesystem;

// Only Pcu is marked False in [SCCS]. Units missing from [SCCS] still count as marked. [Files] and
// [Output Paths] point outside the project, so a copy must rewrite or drop them.
const char* const kProject =
    "[MainParams]\nMainFile=Blink.pas\n"
    "[Units]\nUtil=Util.pas\nDeep=lib/Util.pas\nGone=Gone.pas\nShared=../shared/Shared.pas\n"
    "Other=../shared/Util.pas\nPcu=Pre.pcu\n"
    "[Includes]\nTiming=Timing.inc\n"
    "[AnyFiles]\nnotes.txt=docs\\notes.txt\n"
    "[SCCS]\n$MainFile=True\nPcu=False\nUtil=True\n"
    "[Files]\nFile1=/elsewhere/old.pas\nFile=/elsewhere/old.pas\n"
    "[Output Paths]\nHex=/elsewhere/out\n";

class VersionCopies : public ::testing::Test {
 protected:
  // Each test gets its own temporary folder; the project lies in proj/ and shared/ lies beside it.
  testing::TempFolder folder;
  std::string project = folder.File("proj/Blink.ppro");
  std::string projectFolder = folder.File("proj/");

  void SetUp() override {
    for (const char* sub : {"proj/lib", "proj/docs", "shared"}) fs::create_directories(folder.File(sub));
    folder.Write("proj/Blink.ppro", kProject);
    // Each file's text names its own path, so reading a copy shows which file it came from.
    // Gone.pas is never written. Blink.pdpro and Blink.ispe exist, but no list names them.
    for (const char* file :
         {"proj/Blink.pas", "proj/Blink.pdpro", "proj/Blink.ispe", "proj/Util.pas", "proj/lib/Util.pas", "proj/Pre.pcu",
          "proj/Timing.inc", "proj/docs/notes.txt", "shared/Shared.pas", "shared/Util.pas"})
      folder.Write(file, std::string("stored ") + file);
  }

  // Every file below a folder, relative to it.
  static std::set<std::string> Files(const std::string& root) {
    std::set<std::string> files;
    // Only regular files are listed, so empty folders do not show, but a stray temporary file
    // would.
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root).generic_string());
    return files;
  }

  TIniEditor Ini(const std::string& path) {
    TIniEditor ini;
    ini.SetFileLocation(TFileLocation::PathInFileName);
    ini.SetFileName(path);
    return ini;
  }

  // A fixed timestamp makes the version folder's name predictable; a failed store fails the test
  // through these checks.
  std::string Store() {
    const std::string version = NewVersionPath(project, {2024, 1, 31, 15, 42});
    const TStoreResult stored = StoreVersion(project, version);
    EXPECT_TRUE(stored.created);
    EXPECT_TRUE(stored.failed.empty());
    return stored.folder;
  }
};

// Files in the project folder keep their relative path, and files outside lose their folder. A
// name that is already taken moves into the numbered subfolder "_2", and the backslash becomes
// "/". Gone.pas is listed although its file is absent.
TEST_F(VersionCopies, LayoutNamesEveryListedFileApart) {
  std::vector<std::string> rows;
  for (const TVersionFile& f : VersionLayout(Ini(project), projectFolder))
    rows.push_back(f.section + "/" + f.entry + " -> " + f.stored + (f.marked ? "" : " (unmarked)"));
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "MainParams/MainFile -> Blink.pas",
                      "Units/Util -> Util.pas",
                      "Units/Deep -> lib/Util.pas",
                      "Units/Gone -> Gone.pas",
                      "Units/Shared -> Shared.pas",
                      "Units/Other -> _2/Util.pas",  // outside, and "Util.pas" is taken
                      "Units/Pcu -> Pre.pcu (unmarked)",
                      "Includes/Timing -> Timing.inc",
                      "AnyFiles/notes.txt -> docs/notes.txt",
                  }));
}

TEST_F(VersionCopies, StoreCopiesTheMarkedFilesAndNeverOverwritesAnEarlierVersion) {
  const std::string version = Store();
  EXPECT_EQ(version, folder.File("proj/_sccs_/sccs_240131_1542(Blink)/"));
  // Besides the project file and its two companion files, only marked files that exist are stored:
  // Gone.pas has no file and Pre.pcu is unmarked.
  EXPECT_EQ(Files(version),
            (std::set<std::string>{"Blink.ppro", "Blink.pdpro", "Blink.ispe", "Blink.pas", "Util.pas", "lib/Util.pas",
                                   "Shared.pas", "_2/Util.pas", "Timing.inc", "docs/notes.txt"}));
  // The "_2" copy is the outside file ../shared/Util.pas, not proj/Util.pas.
  EXPECT_EQ(folder.Read("proj/_sccs_/sccs_240131_1542(Blink)/_2/Util.pas"), "stored shared/Util.pas");

  // The same minute again: a second folder.
  EXPECT_EQ(NewVersionPath(project, {2024, 1, 31, 15, 42}), folder.File("proj/_sccs_/sccs_240131_1542_2(Blink)/"));

  // An empty comment still reads back, as a single space; a folder that is not a version gives no
  // comment.
  ASSERT_TRUE(WriteVersionComment(version, ""));
  EXPECT_EQ(ReadVersionComment(version).value_or("-"), " ");
  // Line breaks in a comment survive writing and reading.
  ASSERT_TRUE(WriteVersionComment(version, "Backup of Blink 24.01.31 15:42\nworks"));
  EXPECT_EQ(ReadVersionComment(version).value_or("-"), "Backup of Blink 24.01.31 15:42\nworks");
  EXPECT_FALSE(ReadVersionComment(folder.File("proj/")));
}

TEST_F(VersionCopies, AProjectWithoutMarkedFilesStillKeepsItsProjectFiles) {
  // With the main file marked False and no other files listed, only the project file and its two
  // companions are stored.
  folder.Write("proj/Blink.ppro", "[MainParams]\nMainFile=Blink.pas\n[SCCS]\n$MainFile=False\n");
  EXPECT_EQ(Files(Store()), (std::set<std::string>{"Blink.ppro", "Blink.pdpro", "Blink.ispe"}));
}

TEST_F(VersionCopies, ACopyOfAVersionIsANewProjectThatPointsOnlyAtItsOwnFiles) {
  const std::string version = Store();
  // The source changes after the store, so the copy must take the stored text.
  folder.Write("proj/Blink.pas", "changed later");
  const TCopyTarget target{folder.File("copy"), "Blink_1"};
  // An empty target folder gives no conflicts.
  EXPECT_TRUE(VersionCopyConflicts(version, "Blink.ppro", target).empty());

  const TCopyResult copy = CopyVersion(version, "Blink.ppro", target);
  EXPECT_TRUE(copy.failed.empty());
  EXPECT_EQ(copy.projectFile, folder.File("copy/Blink_1.ppro"));
  // The copy is renamed to Blink_1.ppro and Blink_1.ispe, and Blink.pdpro is not carried over. The
  // sources keep their stored names and layout.
  EXPECT_EQ(Files(folder.File("copy")),
            (std::set<std::string>{"Blink_1.ppro", "Blink_1.ispe", "Blink.pas", "Util.pas", "lib/Util.pas",
                                   "Shared.pas", "_2/Util.pas", "Timing.inc", "docs/notes.txt"}));
  EXPECT_EQ(folder.Read("copy/Blink.pas"), "stored proj/Blink.pas");
  const TIniEditor ini = Ini(copy.projectFile);
  EXPECT_EQ(ini.ReadStr("MainParams", "MainFile", ""), "Blink.pas");
  EXPECT_EQ(ini.ReadStr("Units", "Other", ""), "_2/Util.pas");
  EXPECT_EQ(ini.ReadStr("Units", "Shared", ""), "Shared.pas");
  EXPECT_EQ(ini.ReadStr("AnyFiles", "notes.txt", ""), "docs/notes.txt");
  // [Files] entries that pointed outside now name the main file, TopLine1 is set to 1, and the
  // [Output Paths] entry is gone, so the copy names nothing outside its folder.
  EXPECT_EQ(ini.ReadStr("Files", "File1", ""), "Blink.pas");
  EXPECT_EQ(ini.ReadInt("Files", "TopLine1", 0), 1);
  EXPECT_EQ(ini.ReadStr("Files", "File", ""), "Blink.pas");
  EXPECT_EQ(ini.ReadStr("Output Paths", "Hex", "none"), "none");

  // A second copy to the same place replaces files: the caller is told which.
  const auto conflicts = VersionCopyConflicts(version, "Blink.ppro", target);
  // All nine files of the first copy are conflicts now, the project file first.
  EXPECT_EQ(conflicts.front(), folder.File("copy/Blink_1.ppro"));
  EXPECT_EQ(conflicts.size(), 9u);
}

TEST_F(VersionCopies, RestoreInPlacePutsEveryStoredFileBackWhereItWasListed) {
  const std::string version = Store();
  // Edits inside and outside the project folder, a rewritten project file and a deleted file must
  // all be undone.
  folder.Write("proj/Blink.pas", "changed");
  folder.Write("proj/lib/Util.pas", "changed");
  folder.Write("shared/Shared.pas", "changed");
  folder.Write("proj/Blink.ppro", "[MainParams]\nMainFile=Blink.pas\n");
  fs::remove(folder.File("proj/docs/notes.txt"));

  // An empty list means that no file failed.
  EXPECT_TRUE(RestoreVersionInPlace(version, project).empty());
  // The project file comes back with exactly its stored text.
  EXPECT_EQ(folder.Read("proj/Blink.ppro"), kProject);
  for (const char* file : {"proj/Blink.pas", "proj/lib/Util.pas", "shared/Shared.pas", "proj/docs/notes.txt"})
    EXPECT_EQ(folder.Read(file), std::string("stored ") + file);
  // The unit that was never changed still holds its text.
  EXPECT_EQ(folder.Read("proj/Util.pas"), "stored proj/Util.pas");
}

TEST_F(VersionCopies, SaveProjectAsCopiesTheMarkedFilesOnly) {
  const TCopyTarget target{folder.File("saved"), "Blinky"};
  // The live project is copied with the same layout and renaming as a version copy; Pre.pcu,
  // Gone.pas and Blink.pdpro stay behind.
  const TCopyResult copy = CopyProject(project, target);
  EXPECT_TRUE(copy.failed.empty());
  EXPECT_EQ(copy.projectFile, folder.File("saved/Blinky.ppro"));
  EXPECT_EQ(Files(folder.File("saved")),
            (std::set<std::string>{"Blinky.ppro", "Blinky.ispe", "Blink.pas", "Util.pas", "lib/Util.pas", "Shared.pas",
                                   "_2/Util.pas", "Timing.inc", "docs/notes.txt"}));
  EXPECT_EQ(Ini(copy.projectFile).ReadStr("Units", "Shared", ""), "Shared.pas");
  // Straight after the copy, a second copy to the same target would replace all nine files.
  EXPECT_EQ(ProjectCopyConflicts(project, target).size(), 9u);
}

// A target nobody may write: nothing is half-written, the project stays as it was, and
// every file that could not be written is named.
TEST_F(VersionCopies, AReadOnlyTargetLeavesEverythingIntact) {
  const std::string version = Store();
  folder.Write("proj/Blink.pas", "edited since");
  fs::create_directories(folder.File("locked"));
  const auto before = Files(projectFolder);
  {
    const testing::TUnprivileged user({folder.Path()});
    // Folder permissions bind only a process without override rights, so the test stops if it
    // cannot run as one.
    ASSERT_TRUE(user.Ok());
    // Read and enter, but no write: nothing can be created, renamed or removed in these folders.
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    for (const char* sub : {"proj", "proj/lib", "proj/docs", "shared", "locked"})
      fs::permissions(folder.File(sub), readOnly);

    const auto failed = RestoreVersionInPlace(version, project);
    // All ten stored files fail and each is named; the edited source keeps its edit.
    EXPECT_EQ(failed.size(), 10u);
    EXPECT_EQ(folder.Read("proj/Blink.pas"), "edited since");

    const TCopyResult copy = CopyVersion(version, "Blink.ppro", {folder.File("locked"), "Blink_1"});
    // A failed copy reports no project file.
    EXPECT_TRUE(copy.projectFile.empty());
    EXPECT_FALSE(copy.failed.empty());

    const TStoreResult stored = StoreVersion(project, NewVersionPath(project, {2024, 2, 1, 8, 0}));
    EXPECT_TRUE(stored.created);  // "_sccs_" itself is writable here
    fs::permissions(folder.File("proj/_sccs_"), readOnly);
    // Once "_sccs_" is read-only as well, no version folder can be created.
    EXPECT_FALSE(StoreVersion(project, NewVersionPath(project, {2024, 2, 1, 9, 0})).created);

    // Write access comes back before the unprivileged scope ends.
    for (const char* sub : {"proj", "proj/lib", "proj/docs", "shared", "locked", "proj/_sccs_"})
      fs::permissions(folder.File(sub), fs::perms::owner_all);
  }
  // The locked target stays empty.
  EXPECT_TRUE(Files(folder.File("locked")).empty());
  auto after = Files(projectFolder);
  // The one version stored under the lock is the only new entry allowed; everything else must
  // match the listing taken before.
  std::erase_if(after, [](const std::string& f) { return f.rfind("_sccs_/sccs_240201", 0) == 0; });
  EXPECT_EQ(after, before);  // no temporary file left behind
}

}  // namespace
}  // namespace zarvo
