/*
 * Tests how helper utilities are found and started. LocateUtility chooses between the configured
 * file and the default in the program folder, and may write that default into the Tools section.
 * ShownLocation gives the path to display. DefaultUtilityPath builds each utility's default.
 * UtilityArguments builds the one argument a utility gets from the project places.
 */
#include "core/toolchain/Utilities.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace zarvo {
namespace {

// Each test gets its own temporary folder and an INI editor on a file inside it.
class UtilityLocation : public ::testing::Test {
 protected:
  testing::TempFolder home;
  TIniEditor ini;

  void SetUp() override {
    ini.SetFileLocation(TFileLocation::PathInFileName);
    ini.SetFileName(home.Path() + "Zarvo32.ini");
  }
  std::string Entry() const { return ini.ReadStr(kToolsSection, "CurveEditor", "<none>"); }
};

// Which file starts and what the configuration holds afterwards, for each combination of a
// configured file and the default in the program folder.
TEST_F(UtilityLocation, ConfiguredFileElseDefaultOnlyAnEmptyEntryTakesTheDefault) {
  const std::string fallback = home.Path() + "CurveEditor";
  const std::string mine = home.Path() + "mine/curves";
  struct Case {
    const char* name;
    std::string configured;  // "<none>": no entry
    bool defaultExists;
    bool mineExists;
    std::string started;  // empty: not found
    std::string stored;
  };
  const Case cases[] = {
      {"no entry, default there", "<none>", true, false, fallback, fallback},
      {"empty entry, default there", "", true, false, fallback, fallback},
      {"configured there", mine, true, true, mine, mine},
      {"configured missing, default there", mine, true, false, fallback, mine},
      {"configured missing, no default", mine, false, false, "", mine},
      {"nothing anywhere", "<none>", false, false, "", "<none>"},
  };
  // Each case first deletes the whole folder, INI file included, so no entry or program file is
  // left over from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(home.Path());
    std::filesystem::create_directories(home.Path() + "mine");
    if (c.configured != "<none>") ini.WriteStr(kToolsSection, "CurveEditor", c.configured);
    if (c.defaultExists) home.Write("CurveEditor", "x");
    if (c.mineExists) home.Write("mine/curves", "x");
    const TUtilityLocation location = LocateUtility(ini, TUtility::CurveEditor, home.Path());
    EXPECT_EQ(location.found, !c.started.empty());
    // Even when nothing is found, path still holds the default in the program folder.
    EXPECT_EQ(location.path, c.started.empty() ? fallback : c.started);
    // The default is written only when the entry is missing or empty and the default file exists.
    // A configured path that is missing stays in the configuration unchanged.
    EXPECT_EQ(Entry(), c.stored);
    // The configured file is shown only when it exists; otherwise the default is shown, whether or
    // not it exists.
    EXPECT_EQ(ShownLocation(ini, TUtility::CurveEditor, home.Path()), c.mineExists ? mine : fallback);
  }
}

// The Lanset and TcpIp tools sit in folders beside the program folder, while other utilities sit
// in the program folder itself.
TEST(Utilities, EthernetToolsDefaultToASiblingFolderOfTheProgramFolder) {
  EXPECT_EQ(DefaultUtilityPath(TUtility::LansetMapper, "/opt/zarvo/bin/"), "/opt/zarvo/Lanset/LansetMapper");
  EXPECT_EQ(DefaultUtilityPath(TUtility::TcpConsole, "/opt/zarvo/bin/"), "/opt/zarvo/TcpIp/TcpConsole");
  EXPECT_EQ(DefaultUtilityPath(TUtility::HexFileEditor, "/opt/zarvo/bin/"), "/opt/zarvo/bin/HexFileEditor");
}

// The single argument is the project folder, the main file with ".hex" in place of its extension,
// the project file, or the project name, depending on the utility. LansetTelnet gets no argument
// at all. Blanks stay inside the one argument.
TEST(Utilities, EachUtilityGetsItsOneArgumentWithBlanksKept) {
  const TProjectPlaces project{"/home/u/my blinky/", "/home/u/my blinky/blink.v2.pas", "/home/u/my blinky/b.ppro",
                               "my blinky"};
  struct Case {
    TUtility id;
    std::vector<std::string> arguments;
  };
  const Case cases[] = {
      {TUtility::PixelCharEditor, {"/home/u/my blinky/"}},
      {TUtility::HexFileEditor, {"/home/u/my blinky/blink.v2.hex"}},
      {TUtility::FlashDownloader, {"/home/u/my blinky/b.ppro"}},
      {TUtility::SerialTerminal, {"my blinky"}},
      {TUtility::LansetTelnet, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(UtilityArguments(c.id, project), c.arguments) << UtilityInfo(c.id).entry;
  // Without a project nothing is handed over, not an empty argument.
  EXPECT_TRUE(UtilityArguments(TUtility::HexFileEditor, {}).empty());
  EXPECT_TRUE(UtilityArguments(TUtility::SerialTerminal, {}).empty());
}

// Only the extension of the last path part changes. A dot in a folder name is ignored, with either
// kind of separator.
TEST(Utilities, ExtensionReplacesOnlyTheFileNamesOwn) {
  EXPECT_EQ(WithExtension("/a.b/main", ".hex"), "/a.b/main.hex");
  EXPECT_EQ(WithExtension("/a/main.pas", ".hex"), "/a/main.hex");
  EXPECT_EQ(WithExtension("C:\\a.b\\main", ".hex"), "C:\\a.b\\main.hex");
}

}  // namespace
}  // namespace zarvo
