#pragma once
// TRecentProjectsPage: the administration's page "last used Projects": the main window's
// history of projects, samples among them.
#include "ui/projects/ProjectListPage.h"

namespace zarvo {

class TRecentProjectsPage : public TProjectListPage {
 public:
  TRecentProjectsPage(TProjectAdmin& admin);

  // Lists the history's projects in its order; samples stand out in bold maroon.
  void RebuildList();
  void ItemClick() override;
  void LoadClick() override;
};

}  // namespace zarvo
