#include "core/editor/SourceFolding.h"

#include <algorithm>

#include "core/editor/ReservedWords.h"

namespace zarvo {
namespace {

// +1 for words that open a block, -1 for words that close one, 0 otherwise.
int BlockEffect(TReservedType type) {
  switch (type) {
    case rtBegin:
    case rtRecord:
    case rtCase:
    case rtAsm:
    case rtTry:
    case rtRepeat:
    case rtIf:
    case rtWhile:
    case rtClass: return 1;
    case rtEnd:
    case rtEndIf:
    case rtEndCase:
    case rtEndWith:
    case rtEndWhile:
    case rtEndFor:
    case rtEndtry:
    case rtEndLoop:
    case rtEndASM:
    case rtUntil: return -1;
    default: return 0;
  }
}

// The first token after index i that is not blank space, or nullptr.
const TToken* NextSolid(const std::vector<TToken>& tokens, std::size_t i) {
  for (++i; i < tokens.size(); ++i)
    if (tokens[i].kind != tkSpace) return &tokens[i];
  return nullptr;
}

}  // namespace

TFoldStep FoldStepOf(std::string_view line, const std::vector<TToken>& tokens, int levelBefore) {
  int level = levelBefore;
  int lowest = levelBefore;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != tkReservedWord) continue;
    const std::string_view word = line.substr(tokens[i].start, tokens[i].length);
    const TReservedType type = ReservedTypeOf(word);
    int effect = BlockEffect(type);
    if (type == rtAsm) {
      const TToken* next = NextSolid(tokens, i);
      if (next && line.substr(next->start, 1) == ":") effect = 0;
    }
    // A stray closer at the outermost level closes nothing.
    level = std::max(0, level + effect);
    lowest = std::min(lowest, level);
  }
  return {level, level > lowest};
}

}  // namespace zarvo
