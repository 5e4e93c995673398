#pragma once
// TFormatCommand: the beautifier on the current editor, from its toolbar button and from
// the editors' key command: the file is saved first, the text is formatted with the
// settings of "Beauti.ini", and caret and top line stay where they were.
#include <QObject>

#include "ui/workspace/IEditorPages.h"
#include "ui/workspace/IMessages.h"
#include "ui/workspace/Workspace.h"

namespace zarvo {

class TFormatCommand : public QObject {
  Q_OBJECT

 public:
  TFormatCommand(const TWorkspace& work, IEditorPages& pages, IMessages& messages);

  void FormatBtnClick();
  // Only program and unit sources are formatted; an include file has no header to go by.
  void EnableCommands();
  // An editor sent a window command; the beautifier's runs the formatter.
  void EditorCommand(int command);

 private:
  TWorkspace FWork;
  IEditorPages& FPages;
  IMessages& FMessages;
};

}  // namespace zarvo
