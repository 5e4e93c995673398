/*
 * Turns the configured HelpFile text into an absolute help path and a matching ".chm" path, and
 * switches to the fixed CHM name when that file exists.
 */
#include "core/toolchain/HelpFile.h"

#include "core/common/Paths.h"

namespace zarvo {

THelpFiles ResolveHelpFiles(const std::string& homePath, const std::string& helpFile) {
  THelpFiles files;
  const std::string name = WithoutProgramFolderMarker(helpFile);
  if (name.empty()) return files;
  files.AppHelpFile = IsAbsolutePath(name) ? name : homePath + name;
  const std::string fileName = FileNameOf(files.AppHelpFile);
  const auto dot = fileName.rfind('.');
  // Only the last extension is cut: "C:\Prog\help\App.hlp" gives the stem "C:\Prog\help\App", and
  // a name without a dot keeps its whole path.
  const std::string stem =
      files.AppHelpFile.substr(0, files.AppHelpFile.size() - (dot == std::string::npos ? 0 : fileName.size() - dot));
  files.AppCHMfile = stem + ".chm";
  files.CHMhelp = FileExists(files.AppCHMfile);
  if (files.CHMhelp) files.AppHelpFile = FolderOf(files.AppHelpFile) + "Zarvo32.chm";
  return files;
}

}  // namespace zarvo
