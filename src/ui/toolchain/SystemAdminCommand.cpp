// "System Admin": the toolchain's control file and the language files are edited while no
// project is open; the projects of the moment come back afterwards.
#include "app/ZarvoMain.h"
#include "projects/ProjectAdmin.h"
#include "toolchain/SysAdmin.h"

namespace zarvo {

void TZarvoMainForm::SystemAdminClick() {
  HideError();
  // Closing writes "ProjectLoad", from which the projects reopen.
  CloseAllProjects();
  if (ProjectAdmin) ProjectAdmin->curProjN.clear();
  {
    TSysAdmin dialog(ControlIni, MainIni, HomePath, Options, this);
    dialog.exec();
  }
  LoadFiles();
}

}  // namespace zarvo
