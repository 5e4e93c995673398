/*
 * Splits a file's text into line views once, and swaps single lines for rewritten strings kept in
 * a deque.
 */
#include "core/symbols/SymbolFileLines.h"

#include "core/common/Text.h"

namespace zarvo {

TSymbolFileLines::TSymbolFileLines(std::string text)
    : FText(std::make_unique<const std::string>(std::move(text))), FLines(SplitLineViews(*FText)) {}

void TSymbolFileLines::Replace(std::size_t index, std::string line) {
  FLines.at(index) = FReplaced.emplace_back(std::move(line));
}

}  // namespace zarvo
