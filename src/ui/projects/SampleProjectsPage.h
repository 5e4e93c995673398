#pragma once
// TSampleProjectsPage: the administration's page "Samples": the projects of the sample list,
// shown on the editor's read-only colour.
#include "ui/projects/ProjectListPage.h"

namespace zarvo {

class TSampleProjectsPage : public TProjectListPage {
 public:
  TSampleProjectsPage(TProjectAdmin& admin);

  // Lists the samples the sample list names, sorted regardless of case.
  void FillList(const TIniEditor& samples);
  void ItemClick() override;
  void LoadClick() override;
};

}  // namespace zarvo
