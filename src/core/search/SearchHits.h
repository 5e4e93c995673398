#pragma once
// The matches of a search in files, one record each, and the row the result list shows.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/search/TextMatcher.h"

namespace zarvo {

// The result list holds at most this many matches; the search stops at the next one.
inline constexpr int kMaxSearchResults = 1001;

struct TSrchRec {
  int Line = 0;       // 0-based line of the match
  int Column = 0;     // byte offset of the match in its line
  int Col = 0;        // Column less the blanks that start the line
  int Length = 0;     // bytes of the match on its line
  std::string fName;  // absolute path, made when the search ran
  std::string Text;   // the line without its leading blanks
};

// Adds the matches in one file's text to `hits` until they hold `limit`; true when a match
// had to be left out.
bool CollectHits(std::string_view text, const std::string& fileName, TTextMatcher& matcher, std::vector<TSrchRec>& hits,
                 std::size_t limit = kMaxSearchResults);

// The row of the result list: the file name without its folder, the line right-aligned in
// six places, and the line's text: "main.pas (    11): x := 1;".
std::string SearchRowText(const TSrchRec& hit);
// Where the match starts in that row, in bytes.
std::size_t SearchRowMatchStart(const TSrchRec& hit);

}  // namespace zarvo
