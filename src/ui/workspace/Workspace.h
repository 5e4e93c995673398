#pragma once
// TWorkspace: what every feature of the main window works in: the window itself, the four
// project slots, the IDE's configuration, the toolchain's definition and the command table.
#include "ui/workspace/Commands.h"
#include "ui/workspace/IdeConfig.h"
#include "ui/workspace/Slots.h"
#include "ui/workspace/ToolchainConfig.h"

class QWidget;

namespace zarvo {

struct TWorkspace {
  QWidget* Window;
  TSlots& Slots;
  TIdeConfig& Config;
  TToolchainConfig& Toolchain;
  TCommands& Commands;
};

}  // namespace zarvo
