#pragma once
// TMessages: the compiler messages of the current project in the window: the error panel
// with its list, the message count in the status bar, the marks in the editors, and the
// filters of the editors' popup menu. The list itself is the slot's TMessageList.
#include <QObject>

#include "ui/workspace/IEditorPages.h"
#include "ui/workspace/IMessages.h"
#include "ui/workspace/Workspace.h"

class QLabel;
class QMenu;
class QSplitter;
class QWidget;

namespace zarvo {

class TPickBox;
struct TCompilerMessage;

class TMessages : public QObject, public IMessages {
  Q_OBJECT

 public:
  // The error panel goes below the project tabs in splitterV; editPopup carries the filter
  // commands.
  TMessages(const TWorkspace& work, QSplitter* splitterV, IEditorPages& pages, QMenu* editPopup);

  bool CheckForErrors(const QString& cmdParam, bool JumpTo) override;
  bool CheckForUnused(bool JumpTo) override;
  void HideError() override;
  bool ErrorShown() const override;
  void ShowError();
  // Shows the message at place i: its page opened at the mark, its row selected.
  void GetNextError(int i);
  // The message filters of the editor popup and the list's "remove Warnings".
  void ShowAllWarningsClick();
  void HideAllWarningsClick();
  void ToggleFilterClick(bool TMessageFilters::*filter);

  QWidget* ErrorPanel = nullptr;
  TPickBox* ErrorBox = nullptr;
  QMenu* ErrorPopup = nullptr;
  QLabel* ErrorCount = nullptr;  // for the status bar

 private:
  void ResetMessages();
  bool AcceptMessage(const TCompilerMessage& message, bool JumpTo);
  void Refilter();
  void EnableFilterCommands();
  void UpdateErrorCount();
  TMessageList& List() { return FWork.Slots.Slot().Messages; }

  TWorkspace FWork;
  QSplitter* FSplitterV;
  IEditorPages& FPages;
};

}  // namespace zarvo
