#pragma once
// The toolchain's help file, from the control file's "Controls"/"HelpFile".
#include <string>

namespace zarvo {

struct THelpFiles {
  std::string AppHelpFile;  // absolute path of the configured help file
  std::string AppCHMfile;   // the same with the extension ".chm"
  bool CHMhelp = false;     // whether that ".chm" file exists
};

// A leading "{$i}" (and separator) is dropped and a relative name is anchored in the
// program folder; when the ".chm" file exists the help file becomes "Zarvo32.chm" beside it.
THelpFiles ResolveHelpFiles(const std::string& homePath, const std::string& helpFile);

}  // namespace zarvo
