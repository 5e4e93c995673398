// zarvofmt's diff: the unified form as diff -u writes it, and over texts of many lines alike
// a diff that patch can apply and that changes no more lines than needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "UnifiedDiff.h"

namespace zarvo {
namespace {

// The lines "1\n" to "count\n", with the lines named in `changed` replaced.
std::string Numbered(int count, const std::vector<std::pair<int, std::string>>& changed = {}) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    auto it = std::find_if(changed.begin(), changed.end(), [i](const auto& c) { return c.first == i; });
    text += (it == changed.end() ? std::to_string(i) : it->second) + '\n';
  }
  return text;
}

struct TDiffCase {
  const char* name;
  std::string before, after;
  std::string hunks;  // the diff after its two name lines
};

void PrintTo(const TDiffCase& c, std::ostream* out) { *out << c.name; }

const std::vector<TDiffCase> kDiffCases = {
    {"Same", "a\nb\n", "a\nb\n", ""},
    {"OneLineInTheMiddle", Numbered(9), Numbered(9, {{5, "five"}}),
     "@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+five\n 6\n 7\n 8\n"},
    // Seven unchanged lines keep two hunks apart; six are covered by the context of both.
    {"HunksApartAndShared", Numbered(20), Numbered(20, {{2, "two"}, {10, "ten"}, {17, "seventeen"}}),
     "@@ -1,5 +1,5 @@\n 1\n-2\n+two\n 3\n 4\n 5\n"
     "@@ -7,14 +7,14 @@\n 7\n 8\n 9\n-10\n+ten\n 11\n 12\n 13\n 14\n 15\n 16\n-17\n+seventeen\n 18\n 19\n 20\n"},
    {"AllLinesGone", "a\nb\n", "", "@@ -1,2 +0,0 @@\n-a\n-b\n"},
    {"FromNothing", "", "a\n", "@@ -0,0 +1 @@\n+a\n"},
    {"LastLineBreakAdded", "a\nb", "a\nb\n", "@@ -1,2 +1,2 @@\n a\n-b\n\\ No newline at end of file\n+b\n"},
    {"UnchangedLastLineWithoutBreak", "a\nb", "A\nb", "@@ -1,2 +1,2 @@\n-a\n+A\n b\n\\ No newline at end of file\n"},
    {"LineEndingChanged", "a\r\nb\n", "a\nb\n", "@@ -1,2 +1,2 @@\n-a\r\n+a\n b\n"},
};

class UnifiedDiffForm : public ::testing::TestWithParam<TDiffCase> {};

TEST_P(UnifiedDiffForm, IsWhatDiffUWrites) {
  const TDiffCase& c = GetParam();
  const std::string expected = c.hunks.empty() ? "" : "--- a/x\n+++ b/x\n" + c.hunks;
  EXPECT_EQ(UnifiedDiff(c.before, c.after, "a/x", "b/x"), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnifiedDiffForm, ::testing::ValuesIn(kDiffCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A text's lines, each with its "\n" when it has one.
std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
    lines.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return lines;
}

// The text patch makes of `before` with `diff`; nothing when a hunk does not fit it.
std::optional<std::string> Apply(std::string_view before, std::string_view diff) {
  const std::vector<std::string> old = LinesOf(before);
  std::vector<std::string> lines = LinesOf(diff);
  if (lines.size() < 2 || lines[0].rfind("--- ", 0) != 0 || lines[1].rfind("+++ ", 0) != 0) return std::nullopt;
  // A "\ No newline at end of file" takes the line break off the line before it.
  std::vector<std::string> body;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    if (lines[i] == "\\ No newline at end of file\n" && !body.empty() && body.back()[0] != '@') {
      body.back().pop_back();
    } else {
      body.push_back(lines[i]);
    }
  }
  std::string out;
  std::size_t next = 0;  // the next line of before
  for (const std::string& line : body) {
    if (line[0] == '@') {
      int start = 0, count = 1;
      const char* p = line.data() + 4;  // "@@ -"
      p = std::from_chars(p, line.data() + line.size(), start).ptr;
      if (*p == ',') std::from_chars(p + 1, line.data() + line.size(), count);
      const std::size_t first = static_cast<std::size_t>(count == 0 ? start : start - 1);
      if (first < next || first > old.size()) return std::nullopt;
      for (; next < first; ++next) out += old[next];
    } else if (line[0] == '+') {
      out += line.substr(1);
    } else if (next < old.size() && old[next] == line.substr(1) && (line[0] == ' ' || line[0] == '-')) {
      if (line[0] == ' ') out += old[next];
      ++next;
    } else {
      return std::nullopt;
    }
  }
  for (; next < old.size(); ++next) out += old[next];
  return out;
}

std::size_t LongestCommonSubsequence(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<std::vector<std::size_t>> length(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = a.size(); i-- > 0;)
    for (std::size_t j = b.size(); j-- > 0;)
      length[i][j] = a[i] == b[j] ? length[i + 1][j + 1] + 1 : std::max(length[i + 1][j], length[i][j + 1]);
  return length[0][0];
}

// Texts of a few distinct lines, the second an edit of the first, take every way through
// the search: paths of odd and even length, meetings near either end, lines on one side only.
TEST(UnifiedDiff, AppliesAndIsShortestOverLinesAlike) {
  std::mt19937 random(20240517);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 3000; ++round) {
    const int kinds = 2 + below(4);
    auto someLine = [&] {
      return std::string(1, static_cast<char>('a' + below(kinds))) + (below(10) == 0 ? "\r" : "");
    };
    std::vector<std::string> a(below(30));
    for (std::string& line : a) line = someLine();
    std::vector<std::string> b = a;
    for (int edits = below(10); edits > 0; --edits) {
      if (!b.empty() && below(2) == 0) {
        b.erase(b.begin() + below(static_cast<int>(b.size())));
      } else {
        b.insert(b.begin() + below(static_cast<int>(b.size()) + 1), someLine());
      }
    }
    auto text = [&](const std::vector<std::string>& lines) {
      std::string t;
      for (const std::string& line : lines) t += line + '\n';
      if (!t.empty() && below(4) == 0) t.pop_back();
      return t;
    };
    const std::string before = text(a), after = text(b);
    const std::string diff = UnifiedDiff(before, after, "a/x", "b/x");
    SCOPED_TRACE("before [" + before + "] after [" + after + "]\n" + diff);
    if (before == after) {
      EXPECT_EQ(diff, "");
      continue;
    }
    EXPECT_EQ(Apply(before, diff), after);
    const std::vector<std::string> oldLines = LinesOf(before), newLines = LinesOf(after);
    const std::vector<std::string> diffLines = LinesOf(diff);
    const auto changed = std::count_if(diffLines.begin() + 2, diffLines.end(),
                                       [](const std::string& l) { return l[0] == '-' || l[0] == '+'; });
    EXPECT_EQ(static_cast<std::size_t>(changed),
              oldLines.size() + newLines.size() - 2 * LongestCommonSubsequence(oldLines, newLines));
  }
}

}  // namespace
}  // namespace zarvo
