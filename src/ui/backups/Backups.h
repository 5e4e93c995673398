#pragma once
// TBackups: the versioned backups of the current project as commands: the toolbar button
// and the Project menu's entry open the versions dialog, "Save Project as" copies the
// project to another folder, and a project that closes while "project close" is the mode
// gets a version stored.
#include <QObject>

#include "ui/workspace/IEditorPages.h"
#include "ui/workspace/IMessages.h"
#include "ui/workspace/IProjectSlots.h"
#include "ui/workspace/Workspace.h"

namespace zarvo {

class TSCCSdialog;

class TBackups : public QObject {
  Q_OBJECT

 public:
  TBackups(const TWorkspace& work, IEditorPages& pages, IMessages& messages, IProjectSlots& projects);

  TSCCSdialog& Dialog() { return *FDialog; }

  void SCCSbtnClick();
  // As the button, when an editor is open; else a beep.
  void SCCSitemClick();
  void SaveProjectasItemClick();
  // The current slot's project is closing: a version is stored when the mode says so.
  void ProjectClosing();
  // The commands that need a project follow the current slot.
  void EnableCommands();

 private:
  bool HaveProject() const;

  TWorkspace FWork;
  IEditorPages& FPages;
  TSCCSdialog* FDialog;
};

}  // namespace zarvo
