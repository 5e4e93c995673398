#pragma once
// Hard tabs replaced by blanks up to the next tab stop.
#include <string>
#include <string_view>

namespace zarvo {

// Expands every tab of the text to the next multiple of tabSize (columns counted from each
// line's start, a multi-byte character counting as one column). tabSize below 1 counts as 1.
std::string ExpandTabs(std::string_view text, int tabSize, int startColumn = 0);

}  // namespace zarvo
