/*
 * Wires the "Project Options" and "System Options" commands to two modal dialogs and writes back
 * what they return. Each handler reads the current values, loads them into its dialog, and on OK
 * builds a TIniBatch that Store applies to an ini file. Store reports a failed write in a message
 * box. Project options go only to the open project's ini. System paths go to the toolchain's
 * control ini and, when a project is open, to its ini as well, while the three switches are only
 * set in the in-memory configuration.
 */
#include "ui/projectoptions/ProjectOptionsCommands.h"

#include <QApplication>

#include "core/projects/ProjectOptions.h"
#include "ui/projectoptions/CompOpt.h"
#include "ui/projectoptions/SysOptDlg.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"

namespace zarvo {

// The workspace window becomes the QObject parent, so this object lives as long as that window,
// and the bound lambdas capture this.
TProjectOptionsCommands::TProjectOptionsCommands(const TWorkspace& work, IEditorPages& pages)
    : QObject(work.Window), FWork(work), FPages(pages) {
  work.Commands.Bind(CommandId::ProjectOptions1, [this] { ProjOptsClick(); });
  work.Commands.Bind(CommandId::SystemOptions1, [this] { Systemoptions1Click(); });
}

// The batch is applied in one call; on failure the message names the resolved path, not the path
// as configured.
bool TProjectOptionsCommands::Store(TIniEditor& file, const TIniBatch& batch) {
  if (file.Apply(batch)) return true;
  MessageDlgC(QStringLiteral("Cannot write\r") + Q(file.ResolvedPath()), TMsgDlgType::Error, QMessageBox::Ok);
  return false;
}

void TProjectOptionsCommands::ProjOptsClick() {
  tProjRec& slot = FWork.Slots.Slot();
  // All three must hold: an editor page, an open project in the slot, and an attached ini, which
  // is dereferenced below.
  if (!FPages.HaveEditor() || !slot.IsOpen || !slot.ProjectIni) {
    QApplication::beep();
    return;
  }
  TCompOpt dialog(FWork.Window, FWork.Config.Options.MsgBeep);
  dialog.Load(ReadProjectOptions(*slot.ProjectIni), slot.ProjName, slot.ProjPath);
  if (dialog.exec() != QDialog::Accepted) return;
  TIniBatch batch;
  // The project path goes along with the options, converted to std::string.
  WriteProjectOptions(batch, dialog.Options(), S(slot.ProjPath));
  Store(*slot.ProjectIni, batch);
}

void TProjectOptionsCommands::Systemoptions1Click() {
  TIdeConfig& config = FWork.Config;
  TSysOptDlg dialog(FWork.Window, config.Options.MsgBeep);
  dialog.Load({config.ShowCompile, config.ShowAssemble, config.ErrorPopupOption},
              ReadSystemPaths(FWork.Toolchain.ControlIni, S(config.HomePath)));
  if (dialog.exec() != QDialog::Accepted) return;
  // The switches reach the configuration file when the program ends.
  const TSystemSwitches switches = dialog.Switches();
  config.ShowCompile = switches.showCompile;
  config.ShowAssemble = switches.showAssemble;
  config.ErrorPopupOption = switches.errorPopup;
  TIniBatch batch;
  WriteSystemPaths(batch, dialog.Folders());
  // The control file is written first; a failure there is reported but does not stop the project
  // copy below.
  Store(FWork.Toolchain.ControlIni, batch);
  // The loaded project's copy; without a project no project file is written.
  tProjRec& slot = FWork.Slots.Slot();
  if (slot.IsOpen && slot.ProjectIni) Store(*slot.ProjectIni, batch);
}

}  // namespace zarvo
