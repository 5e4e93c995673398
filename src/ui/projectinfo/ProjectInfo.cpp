/*
 * Binds the project information and supported-devices commands to their dialogs and fills the
 * units menu. Sources copies the current slot's names, files and flash use, and the build counters
 * from its project settings, into the TInfoSources that the information dialog is built from. The
 * devices dialog gets the device list found in the compiler's folder. Each handler reads the
 * workspace's current slot when it runs, so it always reflects whichever slot is current at that
 * moment.
 */
#include "ui/projectinfo/ProjectInfo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "core/common/Paths.h"
#include "core/report/DeviceList.h"
#include "ui/projectinfo/DeviceDlg.h"
#include "ui/shared/QtText.h"

namespace zarvo {

TProjectInfo::TProjectInfo(const TWorkspace& work) : QObject(work.Window), FWork(work) {
  // Both command ids run the same handler.
  for (CommandId id : {CommandId::InfoBtn, CommandId::ProjectInfo1}) work.Commands.Bind(id, [this] { InfoBtnClick(); });
  work.Commands.Bind(CommandId::SupportedDevices1, [this] { SupportedDevicesClick(); });
}

TInfoSources TProjectInfo::Sources() const {
  const tProjRec& slot = FWork.Slots.Slot();
  TInfoSources sources;
  sources.ProjName = slot.ProjName;
  sources.CPUname = slot.CPUname;
  sources.MainFile = slot.ProjMainFile;
  sources.ProjectFile = slot.ProjIniF;
  sources.Flash = FlashUseOf(*slot.Symbols);
  // Without a project settings file the build number and both times keep their zero defaults from
  // TInfoSources.
  if (slot.ProjectIni) {
    const TIniSnapshot project = slot.ProjectIni->Snapshot();
    sources.PROJECTBUILD = project.ReadInt("MainParams", "PROJECTBUILD", 0);
    sources.FirstAccess = project.ReadReal("MainParams", "FirstAccess", 0);
    sources.LastCompile = project.ReadReal("MainParams", "LastCompile", 0);
  }
  return sources;
}

void TProjectInfo::InfoBtnClick() {
  // Without an editor in the current slot no dialog opens; the beep sounds only when the MsgBeep
  // option is set.
  if (!FWork.Slots.Slot().CurEditor) {
    if (FWork.Config.Options.MsgBeep) QApplication::beep();
    return;
  }
  TInfoDlg dialog(FWork.Window, Sources());
  dialog.exec();
}

void TProjectInfo::SupportedDevicesClick() {
  const std::string compiler = ToolOf(FWork.Toolchain.Control.Tools, TTools::Compiler).name;
  QStringList devices;
  for (const std::string& device : SupportedDevices(CompilerFolder(compiler))) devices << Q(device);
  TDeviceDlg dialog(FWork.Window, devices, FWork.Config.MainIni);
  dialog.exec();
}

void TProjectInfo::RebuildUnitInfos(QMenu* menu) {
  // Cleared first so repeated rebuilds don't pile up duplicate items.
  menu->clear();
  const tProjRec& slot = FWork.Slots.Slot();
  if (slot.ProjectIni) {
    TStringList units;
    slot.ProjectIni->ReadValues("UNITS", units);
    const QDir folder(FWork.Slots.ProjPath());
    for (const std::string& unit : units) {
      // Unit names are resolved against the project folder, and an absolute name stays as it is.
      const QFileInfo file(folder.absoluteFilePath(Q(NativePath(unit))));
      // Empty entries and units whose file is missing are skipped; the item text is the
      // upper-cased file name, so "lib/main.pas" becomes "MAIN.PAS".
      if (!unit.empty() && file.isFile()) menu->addAction(file.fileName().toUpper());
    }
  }
  // The menu is disabled when it ends up empty, including when the project has no settings file.
  menu->setEnabled(!menu->isEmpty());
}

}  // namespace zarvo
