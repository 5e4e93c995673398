// Matching with the search options and replacing in one pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/search/TextMatcher.h"
#include "core/search/TextReplace.h"

namespace zarvo {
namespace {

struct TOptionsCase {
  const char* name;
  std::string findText;
  TSearchOptions options;
  std::string text;
  std::vector<std::size_t> positions;  // every match, from the left
};

// Lists every match position, stepping on with After so that an empty match is not found again at
// the same place.
std::vector<std::size_t> AllPositions(TTextMatcher& matcher, std::string_view text) {
  std::vector<std::size_t> found;
  std::size_t from = 0;
  while (auto match = matcher.Find(text, from)) {
    found.push_back(match->pos);
    from = TTextMatcher::After(text, *match);
  }
  return found;
}

TEST(TextMatcher, FindsWithEachOption) {
  TSearchOptions exact, words, regex, regexWords, wordsExact;
  exact.caseSensitive = true;
  words.wholeWords = true;
  regex.regularExpressions = true;
  regexWords.regularExpressions = regexWords.wholeWords = true;
  wordsExact.wholeWords = wordsExact.caseSensitive = true;
  // Positions are byte offsets. With whole words, "gr" inside the longer word is passed over
  // because its two two-byte characters count as word letters, putting the next "gr" at 2 + 2 + 2
  // + 1 = 7. After "begin\r\n" the second line starts at 7, "$" matches before a CRLF, and the
  // invalid bytes leave "abc" at 3.
  const std::vector<TOptionsCase> cases = {
      {"ignores case", "count", {}, "Count := count + COUNTER;", {0, 9, 17}},
      {"keeps case", "count", exact, "Count := count + COUNTER;", {9}},
      {"whole words only", "count", words, "Count := count + COUNTER; count_1 := xcount;", {0, 9}},
      {"whole words, case kept", "Count", wordsExact, "count Count Counts", {6}},
      {"a word hidden in a longer one is passed over", "ab", words, "abab ab", {5}},
      {"whole words at the text's ends", "x", words, "x", {0}},
      {"word letters beyond ASCII", "gr", words, "gr\xC3\xBC\xC3\x9F gr", {7}},
      {"regular expression", "c[0-9]+", regex, "c1 c22 cx C3", {0, 3, 10}},
      {"regular expression, whole words", "c[0-9]", regexWords, "c12 c1", {4}},
      {"plain text with pattern characters", "a.b", {}, "axb a.b", {4}},
      {"case folding beyond ASCII", "\xC3\xBC", {}, "\xC3\x9C", {0}},
      {"line anchors on each line", "^end", regex, "begin\r\nend\nend;", {7, 11}},
      {"a line end of \\r\\n before $", "x$", regex, "x\r\nax\r\n", {0, 4}},
      {"invalid UTF-8 does not stop the search", "abc", {}, "\xFF\xFE abc", {3}},
  };
  for (const TOptionsCase& c : cases) {
    TTextMatcher matcher(c.findText, c.options);
    // ASSERT stops at a pattern that fails to build and shows its error.
    ASSERT_TRUE(matcher.Valid()) << c.name << ": " << matcher.Error();
    EXPECT_EQ(AllPositions(matcher, c.text), c.positions) << c.name;
  }
}

TEST(TextMatcher, RefusesAnEmptyTextAndABrokenPattern) {
  TSearchOptions regex;
  regex.regularExpressions = true;
  TTextMatcher empty("", {});
  EXPECT_FALSE(empty.Valid());
  // An empty find text is refused with a fixed message before any search.
  EXPECT_EQ(empty.Error(), "The search string can not be blank.");
  TTextMatcher broken("a(b", regex);
  EXPECT_FALSE(broken.Valid());
  EXPECT_NE(broken.Error().find("position"), std::string::npos) << broken.Error();
  // A matcher that is not valid finds nothing, even in text that holds the pattern literally.
  EXPECT_FALSE(broken.Find("a(b", 0));
}

TEST(TextMatcher, EmptyMatchesStepOnByOneCharacter) {
  TSearchOptions regex;
  regex.regularExpressions = true;
  // The empty matches at 0 and 1 each step one character, the second over two bytes to 3, where
  // "xx" matches; After then moves to 5 for the empty match at the end.
  TTextMatcher matcher("x*", regex);
  // Between and around the characters, the two-byte one stepped over whole.
  EXPECT_EQ(AllPositions(matcher, "a\xC3\xA4xx"), (std::vector<std::size_t>{0, 1, 3, 5}));
}

struct TReplaceCase {
  const char* name;
  std::string findText;
  TSearchOptions options;
  std::string replacement;
  std::string text;
  std::string expected;
  int count;
};

TEST(TextReplace, ReplacesEveryMatchInOnePass) {
  TSearchOptions plain, words, regex, regexTemplate;
  words.wholeWords = true;
  regex.regularExpressions = true;
  regexTemplate.regularExpressions = regexTemplate.replaceTemplate = true;
  // Replacement text is not searched again: "aabb" has one "ab" at 1, and replacing it gives
  // "aab", whose new "ab" stays. In "axb" the empty match at 0, "x" at 1, the empty match right
  // after it at 2 and the one at the end make four; "$$" in a template gives one dollar.
  const std::vector<TReplaceCase> cases = {
      {"plain", "a", plain, "b", "aXa", "bXb", 2},
      {"the replacement holds the find text", "a", plain, "aa", "a a", "aa aa", 2},
      {"the replacement makes a new match with its neighbours", "ab", plain, "a", "aabb", "aab", 1},
      {"whole words only", "i", words, "j", "i := i + ii;", "j := j + ii;", 2},
      {"an empty match replaces once per place", "x*", regex, "-", "ab", "-a-b-", 3},
      {"an empty match right behind a match still counts", "x*", regex, "-", "axb", "-a--b-", 4},
      {"a template with groups", "(\\w+) := (\\w+)", regexTemplate, "$2 := $1; $$", "a := b", "b := a; $", 1},
      {"a group that took no part adds nothing", "a(x)?b", regexTemplate, "[$1]", "ab axb", "[] [x]", 2},
      {"without a template a dollar stays", "a", regex, "$0", "a", "$0", 1},
      {"nothing found", "q", plain, "z", "abc", "abc", 0},
  };
  for (const TReplaceCase& c : cases) {
    TTextMatcher matcher(c.findText, c.options);
    ASSERT_TRUE(matcher.Valid()) << c.name;
    const TReplaceAllResult result = ReplaceAll(c.text, matcher, c.replacement, c.options.replaceTemplate);
    EXPECT_EQ(result.text, c.expected) << c.name;
    EXPECT_EQ(result.count, c.count) << c.name;
    // CountMatches must agree with the number of replacements.
    EXPECT_EQ(CountMatches(c.text, matcher), c.count) << c.name;
  }
}

TEST(TextReplace, KeepsToTheScope) {
  TTextMatcher matcher("a", {});
  // Only the middle "a a" is the scope: the first and last stay.
  const TReplaceAllResult result = ReplaceAll("a a a a", matcher, "b", false, 2, 5);
  // Bytes 2 up to 5 hold the "a"s at 2 and 4, so two of them are replaced.
  EXPECT_EQ(result.text, "a b b a");
  EXPECT_EQ(result.count, 2);
}

}  // namespace
}  // namespace zarvo
