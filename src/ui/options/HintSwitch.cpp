/*
 * Tool tips are switched off for the whole application by an event filter on the application
 * object that swallows ToolTip events while FShown is false.
 */
#include "ui/options/HintSwitch.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>

namespace zarvo {

THintSwitch::THintSwitch(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

THintSwitch::~THintSwitch() { qApp->removeEventFilter(this); }

void THintSwitch::SetShown(bool shown) {
  FShown = shown;
  if (!shown) QToolTip::hideText();
}

bool THintSwitch::eventFilter(QObject* watched, QEvent* event) {
  if (!FShown && event->type() == QEvent::ToolTip) return true;
  return QObject::eventFilter(watched, event);
}

}  // namespace zarvo
