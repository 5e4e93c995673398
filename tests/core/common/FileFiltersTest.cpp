/*
 * Checks that QtFileFilters turns a Windows-style list, in which description and pattern fields
 * alternate between '|' signs, into Qt filter strings, and that its second argument spells each
 * pattern's letters as bracketed case pairs.
 */
#include "core/common/FileFilters.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(FileFilters, WindowsFilterListsBecomeQtFilters) {
  const std::string lists = "Pascal Units|*.pas;*.pcu|Any File (*.*)|*.*|Include file(*.inc)|*.inc";
  EXPECT_EQ(QtFileFilters(lists, false),
            (std::vector<std::string>{"Pascal Units (*.pas *.pcu)", "Any File (*)", "Include file (*.inc)"}));
  EXPECT_EQ(QtFileFilters(lists, true), (std::vector<std::string>{"Pascal Units (*.[pP][aA][sS] *.[pP][cC][uU])",
                                                                  "Any File (*)", "Include file (*.[iI][nN][cC])"}));
  struct Case {
    std::string filter;
    std::vector<std::string> qt;
  };
  // Edge cases: an empty list gives no filters, a trailing description without a pattern field is
  // dropped, and blanks and empty items between ';' vanish.
  const Case cases[] = {
      {"", {}},
      {"Hex|*.hex", {"Hex (*.hex)"}},
      {"Odd|", {"Odd ()"}},
      {"Pair| *.a ; *.b ;", {"Pair (*.a *.b)"}},
      {"Notes (draft)|*.txt", {"Notes (draft) (*.txt)"}},  // brackets without a pattern stay
      {"Dangling|*.x|Rest", {"Dangling (*.x)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(QtFileFilters(c.filter, false), c.qt) << c.filter;
}

}  // namespace
}  // namespace zarvo
