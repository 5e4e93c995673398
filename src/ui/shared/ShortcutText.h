#pragma once
// Key combinations in the system's own texts, whatever the desktop's language:
// "Shift+Ctrl+Z", "Ctrl+Tab", "BkSp", "PgDn", "F9" — in menus and in the files that store
// keys (the keyboard macros).
#include <QKeyCombination>
#include <QString>

class QWidget;

namespace zarvo {

// A key the system has no name for is shown in Qt's portable text.
QString ShortCutToText(QKeyCombination key);

// The combination a stored text names; an empty combination (key 0) for a text that is none.
QKeyCombination ShortCutFromText(const QString& text);

// Shows every menu item's shortcut in that form, in all menus below the widget.
void FixMenuShortcutTexts(QWidget* root);

}  // namespace zarvo
