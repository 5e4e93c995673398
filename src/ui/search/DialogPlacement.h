#pragma once
// Where a find dialog goes so that it does not cover the match it found.
#include <QPoint>
#include <QRect>

namespace zarvo {

// The dialog's top-left corner: unchanged when it keeps 10 pixels from the match;
// otherwise shifted left, right, up or down, whichever moves it least while it stays on the
// screen. Unchanged when no shift fits.
QPoint PlaceClearOf(const QRect& dialog, const QRect& match, const QRect& screen);

}  // namespace zarvo
