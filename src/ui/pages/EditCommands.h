#pragma once
// TEditCommands: the commands that work inside the current page: undo and clipboard,
// lines and folds, inserting a file and saving a block, going to a line, tabs to spaces,
// the selection mode, the key mapping and printing.
#include <QObject>
#include <functional>

#include "ui/workspace/Workspace.h"

namespace zarvo {

class TEditorPages;
class TSyntMemo;

class TEditCommands : public QObject {
  Q_OBJECT

 public:
  TEditCommands(const TWorkspace& work, TEditorPages& pages);

  void InsertFileClick();
  void SaveBlockClick();
  void GotoLineClick();
  void ClearMarkersClick();
  void ReplaceTabsClick();
  // The selection button pair: the mouse selects columns unless "horizontal" is down.
  void SelectModeClick(bool columnMode);
  void KeyMappingClick();
  void ToggleFoldingClick();
  void PrintClick();
  void PrintPreviewClick();
  void PrintSetupClick();

 private:
  // A command on the current editor; nothing without one.
  std::function<void()> OnEditor(std::function<void(TSyntMemo*)> command);

  TWorkspace FWork;
  TEditorPages& FPages;
};

}  // namespace zarvo
