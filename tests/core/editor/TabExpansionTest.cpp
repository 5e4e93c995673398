/*
 * Checks that ExpandTabs turns each tab into the spaces that reach the next tab stop, with columns
 * counted from a given start column.
 */
#include "core/editor/TabExpansion.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(TabExpansion, TabsReachTheNextStop) {
  struct Case {
    const char* text;
    int tabSize;
    int startColumn;
    const char* expanded;
  };
  // A tab already on a stop still moves a full step ("abcd" fills four columns, so four spaces
  // follow); a line break restarts the count.
  const Case cases[] = {
      {"\tx", 4, 0, "    x"},
      {"ab\tx", 4, 0, "ab  x"},
      {"abcd\tx", 4, 0, "abcd    x"},
      {"a\tb\r\n\tc", 8, 0, "a       b\r\n        c"},
      {"\xC3\xA9\tx", 4, 0, "\xC3\xA9   x"},  // é is one column
      {"\tx", 4, 2, "  x"},                   // a selection that starts in column 2
      {"\t", 0, 0, " "},
      {"no tabs", 4, 0, "no tabs"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandTabs(c.text, c.tabSize, c.startColumn), c.expanded) << c.text;
}

}  // namespace
}  // namespace zarvo
