/*
 * Builds replacement texts and applies them. ReplacementFor expands one template against a match's
 * group spans, and ForEachMatch walks the scope with the matcher, so ReplaceAll and CountMatches
 * see the same matches. ReplaceAll copies the text around each match from the original, building
 * the result in one pass.
 */
#include "core/search/TextReplace.h"

#include <algorithm>

namespace zarvo {

std::string ReplacementFor(std::string_view text, const std::vector<TMatch>& groups, std::string_view replacement,
                           bool useTemplate) {
  if (!useTemplate) return std::string(replacement);
  std::string out;
  for (std::size_t i = 0; i < replacement.size(); ++i) {
    const char c = replacement[i];
    const char next = i + 1 < replacement.size() ? replacement[i + 1] : '\0';
    if (c == '$' && next == '$') {
      out += '$';
      ++i;
    } else if (c == '$' && next >= '0' && next <= '9') {
      // One digit only: "$12" is group 1 followed by "2"; a "$" before any other byte, or at the
      // end, stays as it is.
      const auto group = static_cast<std::size_t>(next - '0');
      if (group < groups.size() && groups[group].pos != std::string_view::npos)
        out.append(text.substr(groups[group].pos, groups[group].length));
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

namespace {

// Calls `onMatch` for every match that lies in [begin, end), from the left, once each.
template <typename OnMatch>
void ForEachMatch(std::string_view text, TTextMatcher& matcher, std::size_t begin, std::size_t end,
                  std::vector<TMatch>* groups, OnMatch onMatch) {
  end = std::min(end, text.size());
  // The scope's end is the text's end for the matcher, so "$" and whole words see the scope.
  const std::string_view scope = text.substr(0, end);
  std::size_t from = begin;
  // A begin past the scope's end finds nothing.
  while (from <= scope.size()) {
    const auto match = matcher.Find(scope, from, groups);
    if (!match) break;
    onMatch(*match);
    from = TTextMatcher::After(scope, *match);
  }
}

}  // namespace

TReplaceAllResult ReplaceAll(std::string_view text, TTextMatcher& matcher, std::string_view replacement,
                             bool useTemplate, std::size_t begin, std::size_t end) {
  TReplaceAllResult result;
  std::vector<TMatch> groups;
  std::size_t copied = 0;
  ForEachMatch(text, matcher, begin, end, &groups, [&](const TMatch& match) {
    result.text.append(text.substr(copied, match.pos - copied));
    result.text += ReplacementFor(text, groups, replacement, useTemplate);
    copied = match.pos + match.length;
    ++result.count;
  });
  // The rest after the last match, the part outside the scope included, is copied unchanged; with
  // no match the text comes back whole and count is 0.
  result.text.append(text.substr(copied));
  return result;
}

int CountMatches(std::string_view text, TTextMatcher& matcher, std::size_t begin, std::size_t end) {
  int count = 0;
  ForEachMatch(text, matcher, begin, end, nullptr, [&](const TMatch&) { ++count; });
  return count;
}

}  // namespace zarvo
