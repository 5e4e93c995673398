#pragma once
// TGeneralOptions: the editor options as a feature. It owns the options dialog, opens it
// from the IDE menu and the toolbar, takes a confirmed dialog over into the running options
// and applies them to every open page (UpdateEdOptions), switches the tool tips of the
// application, and saves the modified pages when the dialog's autosave timer fires.
#include <QObject>

#include "ui/workspace/Workspace.h"

class QLabel;

namespace zarvo {

class IEditorPages;
class THintSwitch;
class TOptionDlg;

class TGeneralOptions : public QObject {
  Q_OBJECT

 public:
  // panel8 is the status panel that reads "autosave" while the pages are saved.
  TGeneralOptions(const TWorkspace& work, IEditorPages& pages, QLabel* panel8);

  TOptionDlg& Dialog() { return *OptionDlg; }
  THintSwitch& Hints() { return *FHints; }

  // The menu command: the dialog, and its values taken over after OK; only a beep while
  // the current slot has no page.
  void GeneralOptsItemClick();
  void UpdateEdOptions();
  // The tool tips follow the running options (at start, once they are read).
  void ApplyShowHints();
  // One tick of the autosave timer: every modified page of every slot is saved, unless a
  // save or a modal dialog is in progress, when the tick is left out.
  void AutoSaveTick();

 signals:
  // The running options changed: the window's own parts (the project tabs) follow them.
  void OptionsApplied();

 private:
  TWorkspace FWork;
  IEditorPages& FPages;
  QLabel* FPanel8;
  TOptionDlg* OptionDlg;
  THintSwitch* FHints;
  bool FAutoSaving = false;
};

}  // namespace zarvo
