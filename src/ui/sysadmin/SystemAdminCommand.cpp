// "System Admin": the toolchain's control file and the language files are edited while no
// project is open; the projects of the moment come back afterwards.
#include "ui/app/ZarvoMainForm.h"
#include "ui/projects/ProjectAdmin.h"
#include "ui/sysadmin/SysAdmin.h"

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
