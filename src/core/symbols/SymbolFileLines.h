#pragma once
// The lines of a symbol file, held as the one text they were read from: a file of five
// million short lines costs its bytes and a view per line, not a string per line. The few
// lines the reader rewrites (ROM addresses) are kept beside it.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

class TSymbolFileLines {
 public:
  TSymbolFileLines() = default;
  // Lines end as SplitLines has them.
  explicit TSymbolFileLines(std::string text);
  // The views point into the text, which stays where it is when the lines move (a short
  // string would not); the lines are moved, never copied.
  TSymbolFileLines(TSymbolFileLines&&) = default;
  TSymbolFileLines& operator=(TSymbolFileLines&&) = default;
  TSymbolFileLines(const TSymbolFileLines&) = delete;
  TSymbolFileLines& operator=(const TSymbolFileLines&) = delete;

  std::size_t size() const { return FLines.size(); }
  bool empty() const { return FLines.empty(); }
  std::string_view operator[](std::size_t index) const { return FLines[index]; }
  std::string_view at(std::size_t index) const { return FLines.at(index); }

  void Replace(std::size_t index, std::string line);

 private:
  std::unique_ptr<const std::string> FText;
  std::vector<std::string_view> FLines;
  std::deque<std::string> FReplaced;  // a deque never moves what it holds
};

}  // namespace zarvo
