#pragma once
// Where two versions of a text differ, in whole lines: an editor that is handed a new
// version replaces only that run of lines, so its marks, its restyling and its undo step
// cover what really changed.
#include <cstddef>
#include <string_view>

namespace zarvo {

// Replacing `before`'s bytes [from, beforeEnd) with `after`'s bytes [from, afterEnd)
// turns one text into the other; both ends lie at line starts (or a text's end).
struct TChangedSpan {
  std::size_t from;
  std::size_t beforeEnd;
  std::size_t afterEnd;
  bool Empty() const { return from == beforeEnd && from == afterEnd; }
};

// The lines both texts begin with and end with stay out of the span; equal texts give an
// empty one. A line ends after "\n".
TChangedSpan ChangedSpan(std::string_view before, std::string_view after);

}  // namespace zarvo
