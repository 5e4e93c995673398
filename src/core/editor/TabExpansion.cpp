/*
 * Replaces tabs with blanks, counting visible columns from each line start.
 */
#include "core/editor/TabExpansion.h"

namespace zarvo {

std::string ExpandTabs(std::string_view text, int tabSize, int startColumn) {
  const int step = tabSize < 1 ? 1 : tabSize;
  std::string out;
  out.reserve(text.size());
  int column = startColumn;
  for (char c : text) {
    if (c == '\t') {
      // With step 4 at column 6, blanks = 4 - 6 % 4 = 2, reaching column 8; a tab at column 8 adds
      // 4.
      const int blanks = step - column % step;
      out.append(static_cast<std::size_t>(blanks), ' ');
      column += blanks;
      continue;
    }
    out += c;
    if (c == '\n' || c == '\r')
      column = 0;
    else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)  // continuation bytes add no column
      ++column;
  }
  return out;
}

}  // namespace zarvo
