#pragma once
// F9 pressed and released with modifiers held, through the window as the user's keyboard
// would deliver it.
#include <QTest>
#include <QWindow>

namespace zarvo::testing {

inline void PressF9(QWindow* window, Qt::KeyboardModifiers held) {
  if (held & Qt::ControlModifier) QTest::keyPress(window, Qt::Key_Control);
  if (held & Qt::ShiftModifier) QTest::keyPress(window, Qt::Key_Shift, Qt::ShiftModifier);
  QTest::keyPress(window, Qt::Key_F9, held);
  QTest::keyRelease(window, Qt::Key_F9, held);
  if (held & Qt::ShiftModifier) QTest::keyRelease(window, Qt::Key_Shift);
  if (held & Qt::ControlModifier) QTest::keyRelease(window, Qt::Key_Control);
}

}  // namespace zarvo::testing
