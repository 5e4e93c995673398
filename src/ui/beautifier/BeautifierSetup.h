#pragma once
// The "Setup" of the formatter options: the beautifier's settings from "Beauti.ini" in the
// program folder, edited in the configuration dialog and written back on OK.
#include <QString>

class QWidget;

namespace zarvo {

// homePath is the program folder. True when the dialog ended with OK and the file was
// written.
bool EditBeautifierSettings(QWidget* parent, const QString& homePath);

}  // namespace zarvo
