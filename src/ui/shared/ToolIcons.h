#pragma once
// Pictures of the toolbar buttons, drawn at run time: a coloured tile per command group
// with a short mark, so the program carries no picture files of its own.
#include <QIcon>
#include <QString>

namespace zarvo {

// The picture for one toolbar command; keys are listed in ToolIcons.cpp.
QIcon ToolIcon(const QString& key);

}  // namespace zarvo
