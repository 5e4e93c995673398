/*
 * Computes where a find dialog can go so it neither covers its match nor leaves the screen.
 */
#include "ui/search/DialogPlacement.h"

#include <cstdlib>
#include <limits>

namespace zarvo {

QPoint PlaceClearOf(const QRect& dialog, const QRect& match, const QRect& screen) {
  constexpr int kDistance = 10;
  // Example: a match at (100,100) sized 50×20 gives keepOut from (90,90) to (159,129).
  const QRect keepOut = match.adjusted(-kDistance, -kDistance, kDistance, kDistance);
  if (!dialog.intersects(keepOut)) return dialog.topLeft();
  const QPoint candidates[] = {
      {keepOut.left() - dialog.width(), dialog.top()},
      {keepOut.right() + 1, dialog.top()},
      {dialog.left(), keepOut.top() - dialog.height()},
      {dialog.left(), keepOut.bottom() + 1},
  };
  QPoint best = dialog.topLeft();
  int bestMove = std::numeric_limits<int>::max();
  for (const QPoint& place : candidates) {
    // Shifts that would not lie wholly on the screen are skipped.
    if (!screen.contains(QRect(place, dialog.size()))) continue;
    const int move = (place - dialog.topLeft()).manhattanLength();
    // The comparison is strict, so ties go to the earlier candidate in the order left, right, up,
    // down.
    if (move < bestMove) {
      bestMove = move;
      best = place;
    }
  }
  return best;
}

}  // namespace zarvo
