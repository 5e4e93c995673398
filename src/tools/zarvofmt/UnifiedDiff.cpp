#include "UnifiedDiff.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zarvo {
namespace {

// A text's lines, each with its "\n" when it has one, so that a last line without line
// break never equals the same line with one.
std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return lines;
}

// Marks the entries of two sequences that are not in one of their longest common
// subsequences, after Myers' O(ND) difference algorithm in its linear-space form: a point
// on a shortest edit path, found by searching from both ends at once, splits the problem
// into two with about half the differences each.
class TSequenceMatcher {
 public:
  TSequenceMatcher(const std::vector<int>& a, const std::vector<int>& b) : FA(a), FB(b) {}

  // changedA[i] and changedB[j] become true for the entries outside the common subsequence.
  void Compare(std::vector<bool>& changedA, std::vector<bool>& changedB) {
    FChangedA = &changedA;
    FChangedB = &changedB;
    Compare(0, static_cast<int>(FA.size()), 0, static_cast<int>(FB.size()));
  }

 private:
  void Compare(int a0, int a1, int b0, int b1) {
    while (a0 < a1 && b0 < b1 && FA[a0] == FB[b0]) ++a0, ++b0;
    while (a0 < a1 && b0 < b1 && FA[a1 - 1] == FB[b1 - 1]) --a1, --b1;
    if (a0 == a1 || b0 == b1) {
      for (int i = a0; i < a1; ++i) (*FChangedA)[i] = true;
      for (int j = b0; j < b1; ++j) (*FChangedB)[j] = true;
      return;
    }
    const auto [x, y] = SplitPoint(a0, a1, b0, b1);
    Compare(a0, x, b0, y);
    Compare(x, a1, y, b1);
  }

  // A point (x, y) on a shortest edit path from (a0, b0) to (a1, b1), neither end. The
  // ranges are not empty and differ at both ends, so the path has at least two edits.
  std::pair<int, int> SplitPoint(int a0, int a1, int b0, int b1) {
    const int n = a1 - a0, m = b1 - b0, delta = n - m;
    const bool odd = (delta & 1) != 0;
    const int maxD = (n + m + 1) / 2;
    const int offset = maxD + 1;
    // forward[offset + k]: the furthest x a path of the current length reaches on diagonal
    // x - y = k from the start; backward the same from the end, counted backwards.
    FForward.assign(2 * maxD + 3, 0);
    FBackward.assign(2 * maxD + 3, 0);
    auto furthest = [&](const std::vector<int>& v, int d, int k) {
      return (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1])) ? v[offset + k + 1] : v[offset + k - 1] + 1;
    };
    for (int d = 0; d <= maxD; ++d) {
      for (int k = -d; k <= d; k += 2) {
        int x = furthest(FForward, d, k), y = x - k;
        while (x < n && y < m && FA[a0 + x] == FB[b0 + y]) ++x, ++y;
        FForward[offset + k] = x;
        // The backward paths of length d - 1 lie on the diagonals of the other parity.
        const int kb = delta - k;
        if (odd && kb >= -(d - 1) && kb <= d - 1 && x + FBackward[offset + kb] >= n) return {a0 + x, b0 + y};
      }
      for (int k = -d; k <= d; k += 2) {
        int u = furthest(FBackward, d, k), v = u - k;
        while (u < n && v < m && FA[a1 - 1 - u] == FB[b1 - 1 - v]) ++u, ++v;
        FBackward[offset + k] = u;
        const int kf = delta - k;
        if (!odd && kf >= -d && kf <= d && FForward[offset + kf] + u >= n) {
          const int x = FForward[offset + kf];
          return {a0 + x, b0 + x - kf};
        }
      }
    }
    return {a0 + n / 2, b0 + m / 2};  // not reached: the searches meet by d = maxD
  }

  const std::vector<int>& FA;
  const std::vector<int>& FB;
  std::vector<bool>* FChangedA = nullptr;
  std::vector<bool>* FChangedB = nullptr;
  std::vector<int> FForward, FBackward;
};

// Which lines of before and after are not in a longest common subsequence of the two.
// A line that does not occur on the other side at all can never be part of it; leaving
// such lines out first keeps the search short when most lines changed, as when a whole
// file is indented anew.
void MarkChangedLines(const std::vector<std::string_view>& before, const std::vector<std::string_view>& after,
                      std::vector<bool>& changedBefore, std::vector<bool>& changedAfter) {
  std::unordered_map<std::string_view, int> ids;
  std::vector<int> idsBefore, idsAfter;
  for (std::string_view line : before)
    idsBefore.push_back(ids.emplace(line, static_cast<int>(ids.size())).first->second);
  for (std::string_view line : after) idsAfter.push_back(ids.emplace(line, static_cast<int>(ids.size())).first->second);
  std::vector<bool> inBefore(ids.size()), inAfter(ids.size());
  for (int id : idsBefore) inBefore[id] = true;
  for (int id : idsAfter) inAfter[id] = true;

  // The lines both sides share, and where each stands in its text.
  auto shared = [](const std::vector<int>& lineIds, const std::vector<bool>& onOtherSide, std::vector<int>& kept,
                   std::vector<int>& where) {
    for (std::size_t i = 0; i < lineIds.size(); ++i)
      if (onOtherSide[lineIds[i]]) {
        kept.push_back(lineIds[i]);
        where.push_back(static_cast<int>(i));
      }
  };
  std::vector<int> keptBefore, whereBefore, keptAfter, whereAfter;
  shared(idsBefore, inAfter, keptBefore, whereBefore);
  shared(idsAfter, inBefore, keptAfter, whereAfter);

  std::vector<bool> keptChangedBefore(keptBefore.size()), keptChangedAfter(keptAfter.size());
  TSequenceMatcher(keptBefore, keptAfter).Compare(keptChangedBefore, keptChangedAfter);

  changedBefore.assign(before.size(), true);
  changedAfter.assign(after.size(), true);
  for (std::size_t i = 0; i < keptBefore.size(); ++i) changedBefore[whereBefore[i]] = keptChangedBefore[i];
  for (std::size_t j = 0; j < keptAfter.size(); ++j) changedAfter[whereAfter[j]] = keptChangedAfter[j];
}

// A run of changed lines: before[beforeBegin, beforeEnd) became after[afterBegin, afterEnd).
struct TChange {
  std::size_t beforeBegin, beforeEnd, afterBegin, afterEnd;
};

std::vector<TChange> ChangesOf(const std::vector<bool>& changedBefore, const std::vector<bool>& changedAfter) {
  std::vector<TChange> changes;
  std::size_t i = 0, j = 0;
  while (i < changedBefore.size() || j < changedAfter.size()) {
    const bool unchanged = i < changedBefore.size() && j < changedAfter.size() && !changedBefore[i] && !changedAfter[j];
    if (unchanged) {
      ++i, ++j;
      continue;
    }
    TChange change{i, i, j, j};
    while (i < changedBefore.size() && changedBefore[i]) ++i;
    while (j < changedAfter.size() && changedAfter[j]) ++j;
    change.beforeEnd = i;
    change.afterEnd = j;
    changes.push_back(change);
  }
  return changes;
}

// "l,n" of a hunk header: an empty range names the line before it, a single line goes
// without count.
std::string RangeText(std::size_t begin, std::size_t end) {
  const std::size_t count = end - begin;
  if (count == 1) return std::to_string(begin + 1);
  return std::to_string(count == 0 ? begin : begin + 1) + ',' + std::to_string(count);
}

void AppendLine(std::string& out, char mark, std::string_view line) {
  out += mark;
  out += line;
  if (line.empty() || line.back() != '\n') out += "\n\\ No newline at end of file\n";
}

}  // namespace

std::string UnifiedDiff(std::string_view before, std::string_view after, std::string_view beforeName,
                        std::string_view afterName, int context) {
  const std::vector<std::string_view> beforeLines = LinesOf(before), afterLines = LinesOf(after);
  std::vector<bool> changedBefore, changedAfter;
  MarkChangedLines(beforeLines, afterLines, changedBefore, changedAfter);
  const std::vector<TChange> changes = ChangesOf(changedBefore, changedAfter);
  if (changes.empty()) return {};

  const std::size_t around = static_cast<std::size_t>(std::max(context, 0));
  std::string out = "--- " + std::string(beforeName) + "\n+++ " + std::string(afterName) + '\n';
  for (std::size_t first = 0; first < changes.size();) {
    // The changes whose unchanged lines between them the context on both sides covers.
    std::size_t last = first;
    while (last + 1 < changes.size() && changes[last + 1].beforeBegin - changes[last].beforeEnd <= 2 * around) ++last;
    const std::size_t lead = std::min(around, changes[first].beforeBegin);
    const std::size_t trail = std::min(around, beforeLines.size() - changes[last].beforeEnd);
    const std::size_t beforeBegin = changes[first].beforeBegin - lead, afterBegin = changes[first].afterBegin - lead;
    const std::size_t beforeEnd = changes[last].beforeEnd + trail, afterEnd = changes[last].afterEnd + trail;
    out += "@@ -" + RangeText(beforeBegin, beforeEnd) + " +" + RangeText(afterBegin, afterEnd) + " @@\n";

    std::size_t i = beforeBegin;
    for (std::size_t c = first; c <= last; ++c) {
      for (; i < changes[c].beforeBegin; ++i) AppendLine(out, ' ', beforeLines[i]);
      for (; i < changes[c].beforeEnd; ++i) AppendLine(out, '-', beforeLines[i]);
      for (std::size_t j = changes[c].afterBegin; j < changes[c].afterEnd; ++j) AppendLine(out, '+', afterLines[j]);
    }
    for (; i < beforeEnd; ++i) AppendLine(out, ' ', beforeLines[i]);
    first = last + 1;
  }
  return out;
}

}  // namespace zarvo
