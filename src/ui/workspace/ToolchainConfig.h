#pragma once
// TToolchainConfig: the toolchain as the control file defines it, and the language of the
// sources loaded with a project.
#include "core/settings/IniEditor.h"
#include "core/toolchain/ControlDefinition.h"
#include "core/toolchain/LanguageFile.h"

namespace zarvo {

struct TToolchainConfig {
  TIniEditor ControlIni;
  TControlValues Control;
  TDictionary LangDict;
};

}  // namespace zarvo
