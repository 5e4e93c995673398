#pragma once
// The beautifier's result: one text, its lines joined by a line break, with where each
// line ends, so that a line holding a stray line-break character stays one line.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

struct TFormattedText {
  std::string text;
  std::vector<std::size_t> lineEnds;  // where each line ends in `text`, before its break
  std::size_t breakSize = 1;

  std::size_t LineCount() const { return lineEnds.size(); }
  std::string_view Line(std::size_t i) const {
    const std::size_t start = i == 0 ? 0 : lineEnds[i - 1] + breakSize;
    return std::string_view(text).substr(start, lineEnds[i] - start);
  }
};

}  // namespace zarvo
