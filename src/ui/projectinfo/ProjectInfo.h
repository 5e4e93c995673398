#pragma once
// TProjectInfo: the project information of the current slot's last build with its lists,
// the "Unit infos..." menu of the project's units and the supported devices.
#include <QObject>

#include "ui/projectinfo/InfoDlg.h"
#include "ui/workspace/Workspace.h"

class QMenu;

namespace zarvo {

class TProjectInfo : public QObject {
  Q_OBJECT

 public:
  explicit TProjectInfo(const TWorkspace& work);

  // Shows the project information of the open project; beeps (when wished) without one.
  void InfoBtnClick();
  void SupportedDevicesClick();
  // One item per unit of the project file whose file exists, named by its file.
  void RebuildUnitInfos(QMenu* menu);

  // What the dialog reports on for the current slot.
  TInfoSources Sources() const;

 private:
  TWorkspace FWork;
};

}  // namespace zarvo
