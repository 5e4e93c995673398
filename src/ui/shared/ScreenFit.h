#pragma once
// Windows on the screen they land on: a stored or designed geometry larger than the
// screen, or on a screen that is gone, is moved and shrunk into the available area, so a
// scaled display or a detached monitor never leaves a window out of reach.
#include <QObject>
#include <QRect>

namespace zarvo {

// The rectangle moved and, where it must be, shrunk so that it lies inside the area.
QRect FitInside(const QRect& wanted, const QRect& area);
// The rectangle fitted into the available area of the screen holding its centre, or of
// the primary screen when none does.
QRect FitOnScreen(const QRect& wanted);

// Fits every dialog of the application on its screen as it is shown; lives as long as
// its parent.
class TDialogScreenFit : public QObject {
 public:
  explicit TDialogScreenFit(QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zarvo
