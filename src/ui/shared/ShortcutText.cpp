#include "ui/shared/ShortcutText.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace zarvo {
namespace {

QString KeyName(int key) {
  switch (key) {
    case Qt::Key_Backspace: return QStringLiteral("BkSp");
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QStringLiteral("Tab");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("Enter");
    case Qt::Key_Escape: return QStringLiteral("Esc");
    case Qt::Key_Space: return QStringLiteral("Space");
    case Qt::Key_PageUp: return QStringLiteral("PgUp");
    case Qt::Key_PageDown: return QStringLiteral("PgDn");
    case Qt::Key_End: return QStringLiteral("End");
    case Qt::Key_Home: return QStringLiteral("Home");
    case Qt::Key_Left: return QStringLiteral("Left");
    case Qt::Key_Up: return QStringLiteral("Up");
    case Qt::Key_Right: return QStringLiteral("Right");
    case Qt::Key_Down: return QStringLiteral("Down");
    case Qt::Key_Insert: return QStringLiteral("Insert");
    case Qt::Key_Delete: return QStringLiteral("Del");
    default: break;
  }
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return QString(QChar(key));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
  return QKeySequence(key).toString(QKeySequence::PortableText);
}

}  // namespace

QString ShortCutToText(QKeyCombination combination) {
  const Qt::KeyboardModifiers mods = combination.keyboardModifiers();
  QString text;
  if (mods & Qt::ShiftModifier) text += QStringLiteral("Shift+");
  if (mods & Qt::ControlModifier) text += QStringLiteral("Ctrl+");
  if (mods & Qt::AltModifier) text += QStringLiteral("Alt+");
  return text + KeyName(combination.key());
}

void FixMenuShortcutTexts(QWidget* root) {
  for (QMenu* menu : root->findChildren<QMenu*>()) {
    for (QAction* action : menu->actions()) {
      const QKeySequence shortcut = action->shortcut();
      if (shortcut.isEmpty()) continue;
      const QString caption = action->text().section(QLatin1Char('\t'), 0, 0);
      action->setText(caption + QLatin1Char('\t') + ShortCutToText(shortcut[0]));
    }
  }
}

}  // namespace zarvo
