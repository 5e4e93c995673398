#pragma once
// An INI editor on a file given by its full path, the way tests point one at a file of
// their temporary folder.
#include <string>

#include "core/settings/IniEditor.h"

namespace zarvo::testing {

inline TIniEditor IniEditorOn(const std::string& path) {
  TIniEditor ini;
  ini.SetFileLocation(TFileLocation::PathInFileName);
  ini.SetFileName(path);
  return ini;
}

}  // namespace zarvo::testing
