/*
 * Turns matcher hits in one text into result records and formats them as list rows. CollectHits
 * walks the text with Find and After, keeping a running line count and line start so each hit
 * costs only the bytes since the previous one. The two row helpers share RowPrefix, so a row's
 * text and its match offset agree.
 */
#include "core/search/SearchHits.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace zarvo {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string RowPrefix(const TSrchRec& hit) {
  const std::size_t slash = hit.fName.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? hit.fName : hit.fName.substr(slash + 1);
  char line[32];
  std::snprintf(line, sizeof line, "%6d", hit.Line);
  return name + " (" + line + "): ";
}

}  // namespace

bool CollectHits(std::string_view text, const std::string& fileName, TTextMatcher& matcher, std::vector<TSrchRec>& hits,
                 std::size_t limit) {
  // Lines are counted between hits only, and a line is cut out only for a hit.
  std::size_t counted = 0, lineStart = 0;
  int line = 0;
  std::size_t from = 0;
  while (from <= text.size()) {
    const auto match = matcher.Find(text, from);
    if (!match) return false;
    // Checked after a match is found, so true means a match was left out, not merely that the list
    // is full.
    if (hits.size() >= limit) return true;
    line += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(counted),
                                        text.begin() + static_cast<std::ptrdiff_t>(match->pos), '\n'));
    counted = match->pos;
    const std::size_t lastBreak = match->pos == 0 ? std::string_view::npos : text.rfind('\n', match->pos - 1);
    lineStart = std::max(lineStart, lastBreak == std::string_view::npos ? 0 : lastBreak + 1);
    std::size_t lineEnd = text.find('\n', match->pos);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    const std::size_t contentEnd = lineEnd > lineStart && text[lineEnd - 1] == '\r' ? lineEnd - 1 : lineEnd;
    std::size_t textStart = lineStart;
    while (textStart < contentEnd && IsBlank(text[textStart])) ++textStart;

    TSrchRec hit;
    hit.Line = line;
    hit.Column = static_cast<int>(match->pos - lineStart);
    hit.Col = hit.Column - static_cast<int>(textStart - lineStart);
    // The length stops at the line's content end, a '\r' before the '\n' excluded; a match
    // starting at or past that end gets length 0.
    hit.Length = static_cast<int>(std::min(match->length, contentEnd > match->pos ? contentEnd - match->pos : 0));
    hit.fName = fileName;
    hit.Text = std::string(text.substr(textStart, contentEnd > textStart ? contentEnd - textStart : 0));
    hits.push_back(std::move(hit));
    from = TTextMatcher::After(text, *match);
  }
  return false;
}

std::string SearchRowText(const TSrchRec& hit) { return RowPrefix(hit) + hit.Text; }

std::size_t SearchRowMatchStart(const TSrchRec& hit) {
  // A match inside the leading blanks has a negative Col: in "  x" a hit at 0 gives Col -2,
  // clamped here to the prefix end.
  return RowPrefix(hit).size() + static_cast<std::size_t>(std::max(hit.Col, 0));
}

}  // namespace zarvo
