/*
 * Tests ResolveHelpFiles, which anchors the help-file setting in the program folder and derives
 * the CHM name by replacing the final extension with ".chm" (or appending it). An existing CHM
 * file turns on CHMhelp and makes Zarvo32.chm in the program folder the help file.
 */
#include "core/toolchain/HelpFile.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace zarvo {
namespace {

TEST(HelpFile, MarkerAndRelativeNamesAreAnchoredInTheProgramFolder) {
  testing::TempFolder home;
  struct Case {
    std::string value;
    std::string help;
    std::string chm;
  };
  // Only the last extension is replaced, so "comp.v2.hlp" becomes "comp.v2.chm", and a name
  // without an extension gets ".chm" appended.
  const Case cases[] = {
      {"{$i}\\Help\\Compiler.hlp", home.Path() + "Help\\Compiler.hlp", home.Path() + "Help\\Compiler.chm"},
      {"Compiler.hlp", home.Path() + "Compiler.hlp", home.Path() + "Compiler.chm"},
      {"/opt/zarvo/comp.v2.hlp", "/opt/zarvo/comp.v2.hlp", "/opt/zarvo/comp.v2.chm"},
      {"C:\\Zarvo\\NoExt", "C:\\Zarvo\\NoExt", "C:\\Zarvo\\NoExt.chm"},
  };
  for (const auto& c : cases) {
    const THelpFiles files = ResolveHelpFiles(home.Path(), c.value);
    EXPECT_EQ(files.AppHelpFile, c.help) << c.value;
    EXPECT_EQ(files.AppCHMfile, c.chm) << c.value;
    EXPECT_FALSE(files.CHMhelp);
  }
  // An empty setting gets no home in front.
  EXPECT_EQ(ResolveHelpFiles(home.Path(), "").AppHelpFile, "");
}

TEST(HelpFile, AnExistingChmMakesZarvo32ChmTheHelpFile) {
  testing::TempFolder home;
  // The CHM file must exist in home for the switch to happen.
  home.Write("Compiler.chm", "x");
  const THelpFiles files = ResolveHelpFiles(home.Path(), "{$i}Compiler.hlp");
  EXPECT_TRUE(files.CHMhelp);
  EXPECT_EQ(files.AppCHMfile, home.Path() + "Compiler.chm");
  EXPECT_EQ(files.AppHelpFile, home.Path() + "Zarvo32.chm");
}

}  // namespace
}  // namespace zarvo
