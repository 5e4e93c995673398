/*
 * Checks how backup version folders are named and read back. VersionFolderName builds a folder
 * name from a stamp, a main name and a counter. VersionDisplayName turns such a folder name back
 * into a readable label, or into nothing for any other name. ListVersions scans a container folder
 * and returns its versions oldest first. The tests pin the exact text of each name, the names that
 * are rejected, and the order of the list.
 */
#include "core/backups/VersionNames.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"

namespace zarvo {
namespace {

TEST(VersionNames, FolderAndDisplayNames) {
  struct Case {
    TStamp stamp;
    const char* main;
    int counter;
    const char* folder;
    const char* display;
  };
  // Counter 1 adds nothing to either name. From 2 on, the folder gets "_N" before the bracket and
  // the display name gets a trailing " [N]".
  const Case cases[] = {
      {{2024, 1, 31, 15, 42}, "Blink", 1, "sccs_240131_1542(Blink)", "2024.01.31 15:42 Blink"},
      {{2009, 12, 5, 0, 7}, "Motor Ctl", 1, "sccs_091205_0007(Motor Ctl)", "2009.12.05 00:07 Motor Ctl"},
      {{2024, 1, 31, 15, 42}, "Blink", 2, "sccs_240131_1542_2(Blink)", "2024.01.31 15:42 Blink [2]"},
      {{2024, 1, 31, 15, 42}, "a(b)", 12, "sccs_240131_1542_12(a(b))", "2024.01.31 15:42 a(b) [12]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VersionFolderName(c.stamp, c.main, c.counter), c.folder);
    // The display name is read from the folder name alone. The main name "a(b)" still comes back
    // whole, so the reader cannot stop at the first ")" it meets.
    EXPECT_EQ(VersionDisplayName(c.folder).value_or("-"), c.display) << c.folder;
  }
  // Each rejected name breaks one rule: no stamp, no bracket part, a letter in the date, a "-"
  // separator, a counter that is not a number, another prefix, or an unclosed bracket.
  for (const char* notAVersion : {"sccs_", "sccs_240131_1542", "sccs_2401x1_1542(B)", "sccs_240131-1542(B)",
                                  "sccs_240131_1542_x(B)", "copy_240131_1542(B)", "sccs_240131_1542(B"})
    EXPECT_FALSE(VersionDisplayName(notAVersion)) << notAVersion;
  // The comment header uses a two-digit year, unlike the display name's four digits.
  EXPECT_EQ(CommentHeader("Blinky", {2024, 3, 4, 9, 5}), "Backup of Blinky 24.03.04 09:05");
}

// The list follows the moment and the counter, not the spelling: "_10" comes after "_2";
// other folders and plain files in the container are no versions.
TEST(VersionNames, ListedOldestFirst) {
  testing::TempFolder folder;
  for (const char* name : {"sccs_240131_1542_10(B)", "sccs_240131_1542(B)", "sccs_231231_2359(Z)",
                           "sccs_240131_1542_2(B)", "notes", "sccs_bad(B)"})
    std::filesystem::create_directories(folder.File(std::string("_sccs_/") + name));
  // This has a valid version name but is a plain file, so it must be skipped.
  folder.Write("_sccs_/sccs_240201_0000(F)", "a file, not a version");
  std::vector<std::string> shown;
  for (const TVersion& v : ListVersions(folder.Path())) shown.push_back(v.folder + " = " + v.display);
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "sccs_231231_2359(Z) = 2023.12.31 23:59 Z",
                       "sccs_240131_1542(B) = 2024.01.31 15:42 B",
                       "sccs_240131_1542_2(B) = 2024.01.31 15:42 B [2]",
                       "sccs_240131_1542_10(B) = 2024.01.31 15:42 B [10]",
                   }));
  // A container that does not exist gives an empty list, not an exception.
  EXPECT_TRUE(ListVersions(folder.File("missing")).empty());
}

}  // namespace
}  // namespace zarvo
