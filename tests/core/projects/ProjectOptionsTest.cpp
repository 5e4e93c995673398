/*
 * Checks how project options go to and from a project file. WriteProjectOptions and
 * WriteSystemPaths fill a TIniBatch that TIniEditor::Apply writes, replacing each section they
 * touch while other sections stay. ReadProjectOptions gives stored folders relative to the project
 * folder and in native form, and unknown values come back as defaults. ReadSystemPaths turns the
 * control file's slots into full folders, with the "{$i}" marker standing for the home folder.
 */
#include "core/projects/ProjectOptions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/common/Paths.h"
#include "support/IniFiles.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

using testing::IniEditorOn;

// Short name for NativePath, so expectations hold on either platform's separators.
std::string Native(const std::string& path) { return NativePath(path); }

TEST(ProjectOptions, WrittenSectionsReadBackAsTheProjectFileStoresThem) {
  testing::TempFolder folder;
  std::filesystem::create_directories(folder.File("p"));
  TIniEditor project = IniEditorOn(folder.File("p/demo.ppro"));
  // The old file holds more keys than are written, to show that a written section replaces the old
  // one instead of merging with it.
  folder.Write(
      "p/demo.ppro",
      "[Conditionals]\n0=OLD\n1=GONE\n2=ALSO\n[Unit Paths]\nPath0=old\nPath5=older\n[MainParams]\nMainFile=demo.pas\n");
  const std::string base = folder.File("p/");
  TProjectOptions options;
  // The empty first conditional is kept on write and on read ("0=").
  options.conditionals = {"", "FAST"};
  options.unitPaths = {base + "units/", folder.File("lib/"), "rel/"};
  options.hexPath = base + "hex/";
  options.pcuPath = folder.File("pcu");
  options.pcuPathMode = TPcuPathMode::OtherDirectory;
  TIniBatch batch;
  WriteProjectOptions(batch, options, base);
  ASSERT_TRUE(project.Apply(batch));

  const std::string text = folder.Read("p/demo.ppro");
  EXPECT_NE(text.find("[Conditionals]\n0=\n1=FAST\n\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("GONE"), std::string::npos);
  EXPECT_EQ(text.find("older"), std::string::npos);
  EXPECT_EQ(project.ReadStr("MainParams", "MainFile", ""), "demo.pas");  // other sections stay

  const TProjectOptions read = ReadProjectOptions(project);
  EXPECT_EQ(read.conditionals, options.conditionals);
  // Folders are stored relative to the project folder: the one beside it becomes "../lib/" and the
  // relative one stays. A trailing separator stays only where it was given, as in "../pcu".
  EXPECT_EQ(read.unitPaths, (std::vector<std::string>{Native("units/"), Native("../lib/"), Native("rel/")}));
  EXPECT_EQ(read.hexPath, Native("hex/"));
  EXPECT_EQ(read.pcuPath, Native("../pcu"));
  EXPECT_EQ(read.pcuPathMode, TPcuPathMode::OtherDirectory);
  EXPECT_EQ(project.ReadStr(kUnitPathsSection, "Path2", ""), Native("rel/"));
}

TEST(ProjectOptions, MissingOrUnknownValuesReadAsDefaults) {
  struct TCase {
    std::string file;
    TPcuPathMode mode;
    std::string pcuPath;
  };
  // Modes 1 and 2 map to their values, while 7 or a non-number read as NoCopy. PCUpath is read
  // whatever the mode, so "x" survives mode 7.
  for (const auto& [file, mode, pcuPath] :
       std::vector<TCase>{{"", TPcuPathMode::NoCopy, ""},
                          {"[Output Paths]\nPCUpathMode=1\n", TPcuPathMode::SystemDirectory, ""},
                          {"[Output Paths]\nPCUpathMode=2\nPCUpath=\n", TPcuPathMode::OtherDirectory, ""},
                          {"[Output Paths]\nPCUpathMode=7\nPCUpath=x\n", TPcuPathMode::NoCopy, "x"},
                          {"[Output Paths]\nPCUpathMode=two\n", TPcuPathMode::NoCopy, ""}}) {
    testing::TempFolder folder;
    folder.Write("demo.ppro", file);
    const TProjectOptions read = ReadProjectOptions(IniEditorOn(folder.File("demo.ppro")));
    EXPECT_EQ(read.pcuPathMode, mode) << file;
    EXPECT_EQ(read.pcuPath, pcuPath) << file;
    EXPECT_TRUE(read.conditionals.empty());
  }
}

TEST(ProjectOptions, FoldersAreStoredRelativeToTheProjectFolder) {
  struct TCase {
    std::string folder;
    std::string stored;
  };
  // Same folder gives "./", ".." is folded away, and a trailing separator is kept only when given;
  // a relative folder gets "/" separators, and an empty one stays empty.
  for (const auto& [folder, stored] : std::vector<TCase>{
           {"/work/proj/units/", "units/"},
           {"/work/proj/units", "units"},
           {"/work/lib/", "../lib/"},
           {"/other/lib/", "../../other/lib/"},
           {"/work/proj/", "./"},
           {"/work/proj/a/../b/", "b/"},
           {"sub\\deeper\\", "sub/deeper/"},  // relative already, either separator
           {"", ""},
#ifdef _WIN32
           {"D:\\lib\\", "D:\\lib\\"},  // another drive stays as it is
#endif
       }) {
    EXPECT_EQ(RelativeFolder(Native(folder), Native("/work/proj/")), Native(stored)) << folder;
  }
}

TEST(SystemPaths, TheControlFilesTenSlotsReadAsFullFolders) {
  testing::TempFolder folder;
  const std::string home = folder.File("home/");
  // Only Path0 to Path9 are read, so Path10 is ignored. Empty slots are skipped, the marker is
  // matched in either case, and ".." is folded: "{$I}/a/../b" gives home + "b".
  std::string control = "[System Paths]\nPath0={$i}\\Lib\nPath1=\nPath2=/abs/units/\nPath3={$I}/a/../b\n";
  control += "Path9=/last/\nPath10=/never/read/\n";
  folder.Write("VOZeza.Ctrl", control);
  EXPECT_EQ(
      ReadSystemPaths(IniEditorOn(folder.File("VOZeza.Ctrl")), home),
      (std::vector<std::string>{Native(home + "Lib"), Native("/abs/units/"), Native(home + "b"), Native("/last/")}));
}

TEST(SystemPaths, WrittenAsFullFoldersReplacingTheOldOnes) {
  testing::TempFolder folder;
  folder.Write("demo.ppro", "[System Paths]\nPath0=/old/\nPath7=/older/\n[MainParams]\nMainFile=demo.pas\n");
  TIniEditor project = IniEditorOn(folder.File("demo.ppro"));
  TIniBatch batch;
  // Stored paths are normalised and numbered from Path0, and old keys such as Path7 disappear:
  // "/x/./y/../z" is stored as "/x/z".
  WriteSystemPaths(batch, {Native("/abs/lib/"), Native("/x/./y/../z")});
  ASSERT_TRUE(project.Apply(batch));
  TStringList entries;
  project.LoadSection(kSystemPathsSection, entries);
  EXPECT_EQ(entries, (TStringList{"Path0=" + Native("/abs/lib/"), "Path1=" + Native("/x/z")}));
  EXPECT_EQ(project.ReadStr("MainParams", "MainFile", ""), "demo.pas");
}

}  // namespace
}  // namespace zarvo
