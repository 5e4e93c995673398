/*
 * Tests the project-name rules against a configuration file written into a temporary folder: the
 * verdict for a new name on a book page, the copy name proposed from the numbered names already
 * registered, and folder comparison through trailing separators, ".." and directory links.
 */
#include "core/backups/ProjectNames.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"

namespace zarvo {
namespace {

// The configuration is the file in the temporary folder, so no other configuration is read.
TIniEditor Config(const testing::TempFolder& folder) {
  TIniEditor config;
  config.SetFileLocation(TFileLocation::PathInFileName);
  config.SetFileName(folder.File("Zarvo32.ini"));
  return config;
}

TEST(ProjectNames, NewNamesAreCheckedAsKeysAndFileNames) {
  testing::TempFolder folder;
  // Each key joins the book page and the name with "|", so the same name can be registered on two
  // pages.
  folder.Write("Zarvo32.ini", "[Projects_VOZeza]\nA|Blinky=/p/Blinky.ppro\nB|Motor=/p/Motor.ppro\n");
  const TIniEditor config = Config(folder);
  using V = TProjectNameVerdict;
  struct Case {
    char page;
    const char* name;
    V verdict;
  };
  // Length counts letters, not bytes. Names with path separators, "..", a drive colon, INI syntax,
  // a line break or "|" are forbidden.
  const Case cases[] = {
      {'A', "Blinky_1", V::Accepted},
      {'B', "Blinky", V::Accepted},  // registered on another page only
      {'A', "Blinky", V::AlreadyExists},
      {'A', "abc", V::TooShort},
      {'A', "\xC3\xA4\xC3\xB6\xC3\xBC", V::TooShort},  // three letters, six bytes
      {'A', "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", V::Accepted},
      {'A', "../evil", V::Forbidden},
      {'A', "a..b_c", V::Forbidden},
      {'A', "sub/name", V::Forbidden},
      {'A', "sub\\name", V::Forbidden},
      {'A', "C:name", V::Forbidden},
      {'A', "key=value", V::Forbidden},
      {'A', "[section]", V::Forbidden},
      {'A', ";comment", V::Forbidden},
      {'A', "two\nlines", V::Forbidden},
      {'A', "pipe|name", V::Forbidden},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckNewProjectName(config, c.page, c.name), c.verdict) << c.name;
    // Every rejected verdict comes with a message, and the accepted one with none.
    EXPECT_EQ(ProjectNameMessage(c.verdict, c.name).empty(), c.verdict == V::Accepted) << c.name;
  }
  EXPECT_EQ(ProjectNameMessage(V::TooShort, "abc"), "Project Name too short!");
  EXPECT_EQ(ProjectNameMessage(V::AlreadyExists, "Blinky"), "Project already exists!");
}

TEST(ProjectNames, ProposedCopyNameSkipsRegisteredOnes) {
  testing::TempFolder folder;
  folder.Write("Zarvo32.ini", "[Projects_VOZeza]\nA|Blinky_1=x\nA|Blinky_2=x\nA|Blinky_4=x\nB|Motor_1=x\n");
  const TIniEditor config = Config(folder);
  // Blinky_3 is the lowest number free on page A. Motor_1 is registered on page B only, so A gets
  // Motor_1 and B gets Motor_2.
  EXPECT_EQ(ProposedCopyName(config, 'A', "Blinky"), "Blinky_3");
  EXPECT_EQ(ProposedCopyName(config, 'A', "Motor"), "Motor_1");
  EXPECT_EQ(ProposedCopyName(config, 'B', "Motor"), "Motor_2");
}

TEST(ProjectNames, SameFolderSeesThroughSpellings) {
  testing::TempFolder folder;
  std::filesystem::create_directories(folder.File("p/sub"));
  std::filesystem::create_directory_symlink(folder.File("p"), folder.File("link"));
  EXPECT_TRUE(SameFolder(folder.File("p"), folder.File("p/")));
  EXPECT_TRUE(SameFolder(folder.File("p/sub/.."), folder.File("p")));
  EXPECT_TRUE(SameFolder(folder.File("link/"), folder.File("p")));
  EXPECT_FALSE(SameFolder(folder.File("p/sub"), folder.File("p")));
  EXPECT_FALSE(SameFolder(folder.File("new"), folder.File("p")));
#ifndef _WIN32
  // Only where file names are case-sensitive can "P" and "p" be two folders.
  std::filesystem::create_directories(folder.File("P"));
  EXPECT_FALSE(SameFolder(folder.File("P"), folder.File("p")));  // letter case counts here
#endif
}

}  // namespace
}  // namespace zarvo
