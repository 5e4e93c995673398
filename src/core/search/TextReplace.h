#pragma once
// Replacing matches in a text: the replacement of one match (plain, or a template naming
// the pattern's groups) and "Replace All", which walks the text once.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/search/TextMatcher.h"

namespace zarvo {

// The replacement text for one match. A template puts in "$0" to "$9" the text of that
// group ("$0" the whole match, a group that took no part adds nothing) and "$$" a dollar
// sign; without a template the replacement is taken as it is.
std::string ReplacementFor(std::string_view text, const std::vector<TMatch>& groups, std::string_view replacement,
                           bool useTemplate);

struct TReplaceAllResult {
  std::string text;
  int count = 0;
};

// Every match in [begin, end) of the text replaced, in one pass from the left: the search
// goes on behind each match in the original text, so a replacement holding the find text is
// never searched again, and an empty match replaces once and steps one character on.
TReplaceAllResult ReplaceAll(std::string_view text, TTextMatcher& matcher, std::string_view replacement,
                             bool useTemplate, std::size_t begin = 0, std::size_t end = std::string_view::npos);

// The number of matches in [begin, end), counted the way ReplaceAll walks them.
int CountMatches(std::string_view text, TTextMatcher& matcher, std::size_t begin = 0,
                 std::size_t end = std::string_view::npos);

}  // namespace zarvo
