#pragma once
// Pictures of the toolbar buttons and of the program: Breeze icons and the program's own
// icon, compiled into the program, so the toolbar looks the same on every desktop.
#include <QIcon>
#include <QString>

namespace zarvo {

// The picture for one toolbar command by its key (keys and their freedesktop icon names are
// listed in ToolIcons.cpp): the light or the dark Breeze drawing, whichever stands out
// against the application's palette; a null icon for an unknown key.
QIcon ToolIcon(const QString& key);

// The program's own icon (windows, task bar, the desktop entry).
QIcon ApplicationIcon();

// The copyright and licence texts of the bundled Breeze icons.
QString IconSetLicence();

}  // namespace zarvo
