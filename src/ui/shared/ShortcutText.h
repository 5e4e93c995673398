#pragma once
// Menu shortcut texts with English key names, whatever the desktop's language:
// "Shift+Ctrl+Z", "Ctrl+Tab", "BkSp", "PgDn", "F9".
#include <QKeyCombination>
#include <QString>

class QWidget;

namespace zarvo {

QString ShortCutToText(QKeyCombination key);

// Shows every menu item's shortcut in that form, in all menus below the widget.
void FixMenuShortcutTexts(QWidget* root);

}  // namespace zarvo
