/*
 * Keeps rectangles inside the usable part of a screen. FitInside shrinks a rectangle to fit and
 * then slides it inside, and FitOnScreen picks the screen to use. TDialogScreenFit is installed as
 * an application-wide event filter and applies the fit to each top-level dialog as it is shown.
 */
#include "ui/shared/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <algorithm>

namespace zarvo {

QRect FitInside(const QRect& wanted, const QRect& area) {
  const QSize size = wanted.size().boundedTo(area.size());
  // The size is shrunk first so that each clamp's upper bound stays at or above its lower bound.
  // For example, a wanted rectangle (1800,100) 400x300 in an area (0,0) 1920x1080 keeps its size,
  // x is clamped to 0..1520 and becomes 1520, and y stays 100.
  const int x = std::clamp(wanted.x(), area.left(), area.left() + area.width() - size.width());
  const int y = std::clamp(wanted.y(), area.top(), area.top() + area.height() - size.height());
  return {QPoint(x, y), size};
}

QRect FitOnScreen(const QRect& wanted) {
  QScreen* screen = QGuiApplication::screenAt(wanted.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? FitInside(wanted, screen->availableGeometry()) : wanted;
}

TDialogScreenFit::TDialogScreenFit(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

bool TDialogScreenFit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show)
    if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) {
      const QRect fitted = FitOnScreen(dialog->geometry());
      // Geometry is set only when fitting changed it, so a dialog that already fits is left
      // untouched.
      if (fitted != dialog->geometry()) dialog->setGeometry(fitted);
    }
  return QObject::eventFilter(watched, event);
}

}  // namespace zarvo
