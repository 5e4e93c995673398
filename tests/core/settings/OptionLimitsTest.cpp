/*
 * Checks the clamps applied to stored option values. One stored number gives the dialog font size,
 * the dialog tab size and the editor tab width, and a count of minutes gives the autosave interval
 * in milliseconds.
 */
#include "core/settings/OptionLimits.h"

#include <gtest/gtest.h>

#include <climits>

namespace zarvo {
namespace {

TEST(OptionLimits, StoredValuesAreHeldToTheirRanges) {
  struct Case {
    // Each row holds a stored value and the result of each clamp. The font size falls back to 10
    // outside 8..18, the tab size is held to 0..12, and the tab width is held to 1..256.
    int stored, fontSize, tabSize, tabWidth;
  } const cases[] = {
      {24, 10, 12, 24}, {18, 18, 12, 18}, {8, 8, 8, 8},        {7, 10, 7, 7},
      {0, 10, 0, 1},    {-3, 10, 0, 1},   {INT_MIN, 10, 0, 1}, {INT_MAX, 10, 12, 256},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DialogFontSize(c.stored), c.fontSize) << c.stored;
    EXPECT_EQ(DialogTabSize(c.stored), c.tabSize) << c.stored;
    EXPECT_EQ(EditorTabWidth(c.stored), c.tabWidth) << c.stored;
  }
}

// Never a timer of 0 ms, never an interval past what an int holds.
TEST(OptionLimits, AutoSaveIntervalIsClampedToTwoToAThousandMinutes) {
  struct Case {
    int minutes, ms;
  } const cases[] = {
      {5, 300000}, {2, 120000}, {0, 120000}, {-1, 120000}, {1000, 60000000}, {1001, 60000000}, {INT_MAX, 60000000},
  };
  // For example, 5 minutes gives 5 × 60000 = 300000 ms. Anything below 2 gives 120000, and INT_MAX
  // is held to 1000 minutes, which gives 60000000.
  for (const Case& c : cases) EXPECT_EQ(AutoSaveIntervalMs(c.minutes), c.ms) << c.minutes;
}

}  // namespace
}  // namespace zarvo
