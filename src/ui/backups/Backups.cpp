/*
 * Turns the versions dialog into three bound commands, and keeps two of them enabled only while
 * the current slot has a project file. One dialog is made here and reused by every command.
 */
#include "ui/backups/Backups.h"

#include <QApplication>

#include "ui/backups/SCCSdialog.h"

namespace zarvo {

TBackups::TBackups(const TWorkspace& work, IEditorPages& pages, IMessages& messages, IProjectSlots& projects)
    : QObject(work.Window), FWork(work), FPages(pages), FDialog(new TSCCSdialog(work, pages, messages, projects)) {
  work.Commands.Bind(CommandId::SCCSBtn, [this] { SCCSbtnClick(); });
  work.Commands.Bind(CommandId::SCCS1, [this] { SCCSitemClick(); });
  work.Commands.Bind(CommandId::SaveProjectAs1, [this] { SaveProjectasItemClick(); });
  EnableCommands();
}

// A project counts as present when the slot's project file path is non-empty.
bool TBackups::HaveProject() const { return !FWork.Slots.Slot().ProjIniF.isEmpty(); }

void TBackups::SCCSbtnClick() {
  if (HaveProject()) FDialog->exec();
}

void TBackups::SCCSitemClick() {
  if (HaveProject() && FPages.HaveEditor())
    FDialog->exec();
  else
    QApplication::beep();
}

void TBackups::SaveProjectasItemClick() { FDialog->SaveProjectAs(); }

void TBackups::ProjectClosing() {
  if (FWork.Config.Options.AutoVersion) FDialog->StoreVersion(true);
}

// SCCS1 is not switched here. It stays enabled, and its handler beeps when there is no project or
// no editor.
void TBackups::EnableCommands() {
  FWork.Commands.Enable(CommandId::SCCSBtn, HaveProject());
  FWork.Commands.Enable(CommandId::SaveProjectAs1, HaveProject());
}

}  // namespace zarvo
