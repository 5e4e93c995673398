#pragma once
// The program's About box: name, version and build date, the versions of Qt and QScintilla
// it runs on and the licences of these components; the icon set's licence text is behind
// "Show Details...".
class QWidget;

namespace zarvo {

void ShowAboutBox(QWidget* parent);

}  // namespace zarvo
