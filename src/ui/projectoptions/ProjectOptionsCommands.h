#pragma once
// TProjectOptionsCommands: the Project menu's options of the current project ("Project
// Options") and the System menu's options of every project ("System Options"), each a
// modal dialog whose OK stores its values.
#include <QObject>

#include "ui/workspace/IEditorPages.h"
#include "ui/workspace/Workspace.h"

namespace zarvo {

class TProjectOptionsCommands : public QObject {
  Q_OBJECT

 public:
  TProjectOptionsCommands(const TWorkspace& work, IEditorPages& pages);

  // Without an open editor of a project it beeps and does nothing.
  void ProjOptsClick();
  void Systemoptions1Click();

 private:
  // False, with a message naming the file, when it could not be written.
  bool Store(TIniEditor& file, const TIniBatch& batch);

  TWorkspace FWork;
  IEditorPages& FPages;
};

}  // namespace zarvo
