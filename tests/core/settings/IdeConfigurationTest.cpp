#include "core/settings/IdeConfiguration.h"

#include <gtest/gtest.h>

#include "core/settings/EditorOptions.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

TEST(IdeConfiguration, PointerFileChoosesAnExistingConfigurationOnly) {
  testing::TempFolder home;
  TIniEditor ini;
  // No pointer file: the configuration beside the program.
  EXPECT_EQ(LocateConfiguration(home.Path(), ini), home.Path() + "Zarvo32.ini");

  // A pointer to a missing file is ignored.
  home.Write("Zarvo32R.ini", "[IniFile]\nMainIni=" + home.File("elsewhere.ini") + "\n");
  EXPECT_EQ(LocateConfiguration(home.Path(), ini), home.Path() + "Zarvo32.ini");

  // A pointer to an existing file is followed, and the editor stays pointed at it.
  home.Write("elsewhere.ini", "[Diverse]\nAppTop=7\n");
  EXPECT_EQ(LocateConfiguration(home.Path(), ini), home.File("elsewhere.ini"));
  EXPECT_EQ(ini.ReadInt(kDiverse, "AppTop", 0), 7);
  EXPECT_EQ(home.Read("Zarvo32R.ini"), "[IniFile]\nMainIni=" + home.File("elsewhere.ini") + "\n");
}

// The languages installed beside the program are registered once; the user's list stays.
TEST(IdeConfiguration, InstalledLanguagesAreRegisteredWhenTheConfigurationHasNone) {
  testing::TempFolder home;
  for (const char* file : {"VOZeza.pas.lng", "Basic.bas.lng", "OLD.PAS.LNG", "notes.txt", ".lng"})
    home.Write(file, "x");
  for (int i = 0; i < 10; ++i) home.Write("L" + std::to_string(i) + ".x.lng", "x");
  TIniEditor ini;
  LocateConfiguration(home.Path(), ini);
  RegisterInstalledLanguages(ini, home.Path());
  TStringList entries;
  ini.ReadSection("Languages", entries);
  ASSERT_EQ(entries.size(), 9u);  // at most nine, sorted; only ".lng" files the loader opens
  EXPECT_EQ(ini.ReadStr("Languages", "Lang1", ""), "Basic.bas");
  EXPECT_EQ(ini.ReadStr("Languages", "Lang9", ""), "L7.x");

  ini.WriteStr("Languages", "Lang1", "");
  ini.WriteStr("Languages", "Lang2", "Mine.pas");
  home.Write("Another.pas.lng", "x");
  RegisterInstalledLanguages(ini, home.Path());
  EXPECT_EQ(ini.ReadStr("Languages", "Lang1", "?"), "");
  EXPECT_EQ(ini.ReadStr("Languages", "Lang2", ""), "Mine.pas");
}

TEST(IdeConfiguration, PlacementIsOnlyAppliedOnceStored) {
  testing::TempFolder home;
  TIniEditor ini;
  ini.SetFileLocation(TFileLocation::PathInFileName);
  ini.SetFileName(home.File("Zarvo32.ini"));
  TWindowPlacement placement;
  EXPECT_FALSE(ReadWindowPlacement(ini, placement));

  WriteWindowPlacement(ini, {10, 20, 640, 480, TWindowState::Normal});
  ASSERT_TRUE(ReadWindowPlacement(ini, placement));
  EXPECT_EQ(placement.left, 10);
  EXPECT_EQ(placement.top, 20);
  EXPECT_EQ(placement.width, 640);
  EXPECT_EQ(placement.height, 480);
  EXPECT_EQ(placement.state, TWindowState::Normal);

  // A window far off to the left is still a stored placement; -8000 and below is not.
  ini.WriteInt(kDiverse, "AppLeft", -7999);
  EXPECT_TRUE(ReadWindowPlacement(ini, placement));
  ini.WriteInt(kDiverse, "AppLeft", -8000);
  EXPECT_FALSE(ReadWindowPlacement(ini, placement));
}

TEST(IdeConfiguration, LeftPanelIsHalfANarrowWindow) {
  EXPECT_EQ(LeftPanelWidth(500, 400), 200);
  EXPECT_EQ(LeftPanelWidth(230, 800), 230);
  EXPECT_EQ(LeftPanelWidth(230, 230), 230);
}

TEST(IdeConfiguration, ProjectLoadNumbersOpenSlotsWithoutGaps) {
  testing::TempFolder home;
  TIniEditor ini;
  ini.SetFileLocation(TFileLocation::PathInFileName);
  ini.SetFileName(home.File("Zarvo32.ini"));
  ini.WriteStr(kProjectLoadSection, "3", "A|older");

  WriteProjectLoad(ini, {"A|first", "", "VOZeza|demo", ""}, 2);

  int openProj = -1;
  EXPECT_EQ(ReadProjectLoad(ini, openProj), (TStringList{"A|first", "VOZeza|demo"}));
  EXPECT_EQ(openProj, 2);
  EXPECT_EQ(ini.ReadInt(kProjectLoadSection, "Files", -1), 2);
  // Older numbered entries stay; "Files" says they do not count.
  EXPECT_EQ(ini.ReadStr(kProjectLoadSection, "3", ""), "A|older");
}

// The count in the file is a claim, not a loop bound: no more keys than there are slots.
TEST(IdeConfiguration, ProjectLoadReadsNoMoreThanTheSlots) {
  struct Case {
    const char* files;
    std::size_t keys;
  };
  const Case cases[] = {{"2147483647", 4}, {"10000000", 4}, {"3", 3}, {"-5", 0}, {"x", 0}};
  for (const Case& c : cases) {
    testing::TempFolder home;
    home.Write("Zarvo32.ini", std::string("[ProjectLoad]\nFiles=") + c.files + "\n0=A|a\n1=A|b\n2=A|c\n3=A|d\n4=A|e\n");
    TIniEditor ini;
    ini.SetFileLocation(TFileLocation::PathInFileName);
    ini.SetFileName(home.File("Zarvo32.ini"));
    int openProj = -1;
    EXPECT_EQ(ReadProjectLoad(ini, openProj).size(), c.keys) << c.files;
  }
}

TEST(EditorOptions, DefaultsWithoutAFileAndRoundTrip) {
  testing::TempFolder home;
  TIniEditor ini;
  ini.SetFileLocation(TFileLocation::PathInFileName);
  ini.SetFileName(home.File("Zarvo32.ini"));

  TEditorOptions options = ReadEditorOptions(ini);
  EXPECT_EQ(options.EditorOpt, 5646277u);
  EXPECT_EQ(options.FontName, "Courier New");
  EXPECT_EQ(options.ReadOnlyColor, 0xF0CAA6u);
  EXPECT_TRUE(options.SysHints);
  EXPECT_FALSE(home.Read("Zarvo32.ini").size());

  options.EditorOpt &= ~(1u << 8);
  options.FontSize = 12;
  options.BackupExtens = ".old";
  options.CodeFolding = false;
  options.EditorOpt |= 1u << 31;
  WriteEditorOptions(ini, options);
  const TEditorOptions back = ReadEditorOptions(ini);
  EXPECT_EQ(back.EditorOpt, options.EditorOpt);
  EXPECT_EQ(back.FontSize, 12);
  EXPECT_EQ(back.BackupExtens, ".old");
  EXPECT_FALSE(back.CodeFolding);
  // The file keeps its established key names.
  const std::string text = home.Read("Zarvo32.ini");
  EXPECT_NE(text.find("Fontsize=12"), std::string::npos);
  EXPECT_NE(text.find("BackUpExt=.old"), std::string::npos);
  EXPECT_NE(text.find("Folding=False"), std::string::npos);
  EXPECT_NE(text.find("IdentLen=16"), std::string::npos);
}

}  // namespace
}  // namespace zarvo
