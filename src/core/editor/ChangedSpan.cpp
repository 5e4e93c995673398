/*
 * Finds the run of whole lines in which two texts differ. It trims their common start and common
 * end, then moves both cuts back to line starts.
 */
#include "core/editor/ChangedSpan.h"

#include <algorithm>

namespace zarvo {
namespace {

bool IsLineStart(std::string_view text, std::size_t at) { return at == 0 || text[at - 1] == '\n'; }

}  // namespace

TChangedSpan ChangedSpan(std::string_view before, std::string_view after) {
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t head = static_cast<std::size_t>(
      std::mismatch(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(shorter), after.begin()).first -
      before.begin());
  // Equal texts give an empty span at their end. Otherwise head moves back to a line start; the
  // bytes before it match, so it is a line start in both texts.
  if (head == before.size() && head == after.size()) return {head, head, head};
  while (!IsLineStart(before, head)) --head;

  // The common end, which may not reach into the common start, cut at a line start.
  std::size_t tail = 0;
  while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
  while (tail > 0 && !(IsLineStart(before, before.size() - tail) && IsLineStart(after, after.size() - tail))) --tail;
  // With before "a\nb\nc\n" and after "a\nx\nc\n", head is 2 and tail grows to 3, then is cut to
  // 2. That gives {2, 4, 4}: "b\n" becomes "x\n".
  return {head, before.size() - tail, after.size() - tail};
}

}  // namespace zarvo
