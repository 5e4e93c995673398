#pragma once
// Fold levels of source lines: the dialect's blocks ("begin" .. "end", "if" .. "endif",
// "loop" .. "endloop", "asm" .. "endasm", ...) open and close foldable ranges.
#include <string_view>
#include <vector>

#include "core/editor/SourceLexer.h"

namespace zarvo {

struct TFoldStep {
  int levelAfter;  // nesting at the end of the line
  bool opens;      // the line opens more blocks than it closes
};

// The fold step of one line, given its tokens and the nesting at its start. "asm"
// followed by ":" is a one-line statement and opens nothing.
TFoldStep FoldStepOf(std::string_view line, const std::vector<TToken>& tokens, int levelBefore);

}  // namespace zarvo
