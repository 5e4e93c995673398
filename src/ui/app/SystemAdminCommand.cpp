// "System Admin": the toolchain's control file and the language files are edited while no
// project is open; the projects of the moment come back afterwards.
#include "ui/app/ZarvoMainForm.h"
#include "ui/macros/KeyMacros.h"
#include "ui/messages/Messages.h"
#include "ui/projects/ProjectAdmin.h"
#include "ui/projects/ProjectSlots.h"
#include "ui/sysadmin/SysAdmin.h"

namespace zarvo {

void TZarvoMainForm::SystemAdminClick() {
  FMessages->HideError();
  // Closing writes "ProjectLoad", from which the projects reopen.
  if (!CloseAllProjects()) return;
  if (TProjectAdmin* admin = FProjects->ProjectAdmin) admin->curProjN.clear();
  {
    TSysAdmin dialog(FToolchain.ControlIni, FConfig.MainIni, FConfig.HomePath, FConfig.Options, this);
    dialog.exec();
  }
  FProjects->LoadFiles();
  // The language may be another now, or none.
  FMacros->LoadAll();
}

}  // namespace zarvo
