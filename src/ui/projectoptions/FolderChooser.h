#pragma once
// The folder step of the option dialogs' "..." buttons: the folder chooser started at the
// field's folder, its result with a trailing separator, and a folder that does not exist
// offered to be created.
#include <QString>

class QWidget;

namespace zarvo {

struct TFolderRequest {
  QString caption;   // of the chooser
  QString name;      // shown as the chooser's project
  QString mask;      // the files listed
  QString start;     // the folder the chooser shows first
  bool beep = true;  // a start folder that cannot be shown beeps
};

// The folder chosen; empty when the chooser was left or gave nothing.
QString ChooseFolder(QWidget* parent, const TFolderRequest& request);

}  // namespace zarvo
