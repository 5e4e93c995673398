#pragma once
// TUtilityCommands: the Tools menu's companion utilities and their toolbar buttons, the
// fixed-file commands (the picture editor's manual, the Flash/RAM consumption chart), the
// Ethernet tools window and the utilities' file locations. Every utility is found in the
// "Tools" section of the IDE configuration, handed the current project's folder, file or
// name and started without waiting.
#include <QObject>

#include "core/toolchain/Utilities.h"
#include "ui/workspace/Workspace.h"

namespace zarvo {

class TUtilityCommands : public QObject {
  Q_OBJECT

 public:
  explicit TUtilityCommands(const TWorkspace& work);

  void RunUtility(TUtility utility);
  // The disk formatter of the desktop when one is on the PATH, else the configured one.
  void DiskFormatterClick();
  void PictureEditorPdfClick();
  void FlashChartClick();
  void LansetToolsClick();
  void ToolLocationsClick();

 private:
  TProjectPlaces Project() const;

  TWorkspace FWork;
};

}  // namespace zarvo
