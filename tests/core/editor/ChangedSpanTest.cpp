/*
 * Tests ChangedSpan, which compares two texts and returns one shared start offset plus separate
 * end offsets in the old and the new text, widened to whole lines so that only the differing lines
 * are replaced. Each case names the slices it expects, and the loop also checks that the untouched
 * prefix and suffix match.
 */
#include "core/editor/ChangedSpan.h"

#include <gtest/gtest.h>

#include <string>

namespace zarvo {
namespace {

struct TSpanCase {
  const char* name;
  std::string before;
  std::string after;
  const char* replaced;     // the lines of `before` that go
  const char* replacement;  // the lines of `after` that come
};

TEST(ChangedSpanTest, ReplacesOnlyTheLinesThatDiffer) {
  const TSpanCase cases[] = {
      {"equal texts", "a\nb\n", "a\nb\n", "", ""},
      {"one line in the middle", "a\nb\nc\n", "a\nB\nc\n", "b\n", "B\n"},
      {"a difference inside a line takes the whole line", "a\nxyz\nc", "a\nxYz\nc", "xyz\n", "xYz\n"},
      {"the first line", "a\nb\n", "A\nb\n", "a\n", "A\n"},
      {"the last line without a break", "a\nb", "a\nB", "b", "B"},
      {"a break added at the end", "a\nb", "a\nb\n", "b", "b\n"},
      {"lines inserted", "a\nc\n", "a\nb\nb\nc\n", "", "b\nb\n"},
      {"lines removed", "a\nb\nb\nc\n", "a\nc\n", "b\nb\n", ""},
      {"repeated lines: the common end stays clear of the common start", "a\na\na\n", "a\na\n", "a\n", ""},
      {"line ends changed", "a\r\nb\r\nc\r\n", "a\r\nb\nc\r\n", "b\r\n", "b\n"},
      {"a changed byte of a character keeps the character whole", "x\n\xC3\xA9t\xC3\xA9\n", "x\n\xC3\xA8t\xC3\xA9\n",
       "\xC3\xA9t\xC3\xA9\n", "\xC3\xA8t\xC3\xA9\n"},
      {"everything", "abc", "xyz\n", "abc", "xyz\n"},
      {"from nothing", "", "a\n", "", "a\n"},
  };
  for (const TSpanCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TChangedSpan span = ChangedSpan(c.before, c.after);
    // Either end may equal from, as with a pure insertion or removal; asserting that from never
    // passes them keeps the substr lengths below from wrapping around.
    ASSERT_LE(span.from, span.beforeEnd);
    ASSERT_LE(span.from, span.afterEnd);
    EXPECT_EQ(c.before.substr(span.from, span.beforeEnd - span.from), c.replaced);
    EXPECT_EQ(c.after.substr(span.from, span.afterEnd - span.from), c.replacement);
    // What stays around the span is the same in both texts.
    EXPECT_EQ(c.before.substr(0, span.from), c.after.substr(0, span.from));
    EXPECT_EQ(c.before.substr(span.beforeEnd), c.after.substr(span.afterEnd));
    // Empty() must hold exactly when the texts are identical.
    EXPECT_EQ(span.Empty(), c.before == c.after);
  }
}

}  // namespace
}  // namespace zarvo
