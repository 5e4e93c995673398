/*
 * Tests the user tools kept in the UserTools section of the INI file. ParseUserTool splits a
 * stored value into program, working folder and switches. CheckUserTool refuses a tool whose title
 * or value would not read back from the file. StoreUserTool and ReadUserTool write and read
 * entries by title. UserToolProcess turns a tool into a program, an argument list and a folder,
 * relative to the project folder.
 */
#include "core/toolchain/UserTools.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace zarvo {
namespace {

// Only the first two bars split the value, so everything after the second bar stays in the
// switches, extra bars included. Each part is trimmed, and so is the title.
TEST(UserTools, ValueSplitsAtTheFirstTwoBarsTrimmed) {
  struct Case {
    std::string value;
    std::string exe, dir, switches;
  };
  const Case cases[] = {
      {"/usr/bin/prog", "/usr/bin/prog", "", ""},
      {" /usr/bin/prog | /tmp/w | -x ", "/usr/bin/prog", "/tmp/w", "-x"},
      {"prog||-a|b||c", "prog", "", "-a|b||c"},
      {"prog|dir", "prog", "dir", ""},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    const TUserTool tool = ParseUserTool(" Title ", c.value);
    EXPECT_EQ(tool.ToolName, "Title");
    EXPECT_EQ(tool.Exe, c.exe) << c.value;
    EXPECT_EQ(tool.WorkDir, c.dir) << c.value;
    EXPECT_EQ(tool.Switches, c.switches) << c.value;
  }
}

// A title is refused when it is blank, holds "=", spans lines, or opens with "[" or ";". The same
// characters inside a title pass. Duplicates are found without regard to letter case, except
// against the tool's own old title. Bars are refused in the program and the folder but not in the
// switches, which take everything after the second bar.
TEST(UserTools, FaultsThatWouldNotReadBackAreRefused) {
  const TStringList titles{"Terminal", "Make Docs"};
  struct Case {
    TUserTool tool;
    std::string oldTitle;
    TUserToolFault fault;
  };
  const Case cases[] = {
      {{"Editor", "/usr/bin/ed", "", "-p"}, "", TUserToolFault::None},
      {{"  ", "/usr/bin/ed", "", ""}, "", TUserToolFault::EmptyTitle},
      {{"a=b", "/usr/bin/ed", "", ""}, "", TUserToolFault::TitleBreaksFile},
      {{"[Diverse]", "/usr/bin/ed", "", ""}, "", TUserToolFault::TitleBreaksFile},
      {{";note", "/usr/bin/ed", "", ""}, "", TUserToolFault::TitleBreaksFile},
      {{"two\nlines", "/usr/bin/ed", "", ""}, "", TUserToolFault::TitleBreaksFile},
      {{"a[b;c", "/usr/bin/ed", "", ""}, "", TUserToolFault::None},
      {{"TERMINAL", "/usr/bin/ed", "", ""}, "", TUserToolFault::DuplicateTitle},
      {{"TERMINAL", "/usr/bin/ed", "", ""}, "Make Docs", TUserToolFault::DuplicateTitle},
      {{"TERMINAL", "/usr/bin/ed", "", ""}, "terminal", TUserToolFault::None},  // its own title in new letter case
      {{"Ed", "/usr/bin/a|b", "", ""}, "", TUserToolFault::BarInField},
      {{"Ed", "/usr/bin/ed", "/tmp|x", ""}, "", TUserToolFault::BarInField},
      {{"Ed", "/usr/bin/ed", "", "a|b"}, "", TUserToolFault::None},
      {{"Ed", "/usr/bin/ed", "", std::string(300, 'x')}, "", TUserToolFault::ValueTooLong},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckUserTool(c.tool, titles, c.oldTitle), c.fault) << c.tool.ToolName << " " << c.tool.Exe;
}

// Stores values around the INI editor's length limit and checks that CheckUserTool lets through
// exactly those that come back whole.
TEST(UserTools, ValueLongerThanTheStoreReadsBackIsRefused) {
  testing::TempFolder home;
  TIniEditor ini;
  ini.SetFileLocation(TFileLocation::PathInFileName);
  ini.SetFileName(home.Path() + "Zarvo32.ini");
  for (std::size_t length :
       {TIniEditor::kMaxValueLength - 1, TIniEditor::kMaxValueLength, TIniEditor::kMaxValueLength + 1}) {
    // "ä" is one character of two bytes: the limit counts characters.
    const TUserTool tool{"Tool", "/p", "", std::string("ä") + std::string(length - 5, 'x')};
    // In bytes the value is "/p" (2), two bars (2) and the switches (2 + length - 5), which gives
    // length + 1. Because "ä" takes two bytes, the value is exactly length characters long.
    ASSERT_EQ(UserToolValue(tool).size(), length + 1);
    const TUserToolFault fault = CheckUserTool(tool, {}, "");
    // Only values up to kMaxValueLength characters pass, even though each one holds one byte more.
    EXPECT_EQ(fault == TUserToolFault::None, length <= TIniEditor::kMaxValueLength) << length;
    if (fault != TUserToolFault::None) continue;
    StoreUserTool(ini, tool, "");
    EXPECT_EQ(ReadUserTool(ini, "Tool").Switches, tool.Switches) << length;  // read back whole
  }
}

// Storing under an old title removes that entry and appends the new one. Renaming "Editor" to
// "EDITOR" therefore moves it behind "Terminal", and a tool with an empty old title is simply
// appended.
TEST(UserTools, StoringReplacesTheOldTitleAndKeepsTheOthers) {
  testing::TempFolder home;
  home.Write("Zarvo32.ini", "[UserTools]\nEditor=/usr/bin/ed||\nTerm=/usr/bin/xterm|/tmp|-e top\n");
  TIniEditor ini;
  ini.SetFileLocation(TFileLocation::PathInFileName);
  ini.SetFileName(home.Path() + "Zarvo32.ini");
  StoreUserTool(ini, {"Terminal", "/usr/bin/xterm", "", "-e top"}, "Term");
  EXPECT_EQ(ReadUserToolTitles(ini), (TStringList{"Editor", "Terminal"}));
  StoreUserTool(ini, {"EDITOR", "/usr/bin/vi", "", ""}, "Editor");
  StoreUserTool(ini, {"New & Shiny", "/bin/true", "", ""}, "");
  EXPECT_EQ(ReadUserToolTitles(ini), (TStringList{"Terminal", "EDITOR", "New & Shiny"}));
  // An empty working folder is stored as nothing between the two bars.
  EXPECT_EQ(ini.ReadStr(kUserToolsSection, "Terminal", ""), "/usr/bin/xterm||-e top");
  // Looking up a title ignores letter case, so "editor" finds the entry stored as "EDITOR".
  EXPECT_EQ(ReadUserTool(ini, "editor").Exe, "/usr/bin/vi");
}

// A relative program or folder is joined to the project folder, and an empty folder becomes the
// project folder itself. Switches are split without a shell: quotes group, while ";", "$(...)" and
// "|" stay plain text.
TEST(UserTools, ProcessTakesRelativeNamesAgainstTheProjectFolder) {
  struct Case {
    TUserTool tool;
    TUserToolProcess process;
  };
  const Case cases[] = {
      {{"t", "/usr/bin/prog", "", ""}, {"/usr/bin/prog", {}, "/p/my proj/"}},
      {{"t", "/usr/bin/prog", "", "-x"}, {"/usr/bin/prog", {"-x"}, "/p/my proj/"}},
      {{"t", "bin/tool", "out", "\"a b\" c;rm -rf ~ $(id)"},
       {"/p/my proj/bin/tool", {"a b", "c;rm", "-rf", "~", "$(id)"}, "/p/my proj/out"}},
      {{"t", "/usr/bin/prog", "/tmp/w d", "a|b"}, {"/usr/bin/prog", {"a|b"}, "/tmp/w d"}},
  };
  for (const Case& c : cases) {
    const TUserToolProcess process = UserToolProcess(c.tool, "/p/my proj/");
    EXPECT_EQ(process.program, c.process.program);
    EXPECT_EQ(process.arguments, c.process.arguments) << c.tool.Switches;
    EXPECT_EQ(process.folder, c.process.folder);
  }
}

}  // namespace
}  // namespace zarvo
