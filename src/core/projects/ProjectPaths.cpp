/*
 * Converts paths between the forms stored in project and sample files and full paths.
 * ExpandProjectPath anchors a relative path at the project folder. RelativeProjectPath does the
 * reverse only for files inside that folder. ResolveSamplePath anchors sample paths, and
 * IsExampleProjectPath detects demo folders by matching text.
 */
#include "core/projects/ProjectPaths.h"

#include <filesystem>

#include "core/common/Paths.h"
#include "core/common/Text.h"

namespace zarvo {
namespace fs = std::filesystem;

std::string ResolveSamplePath(const std::string& path, const std::string& samplesFolder, const std::string& homePath) {
  std::string rest = WithoutProgramFolderMarker(path);
  // The first 15 characters left after removing the marker give way to samplesFolder. A rest of 15
  // characters or fewer leaves samplesFolder alone.
  if (!samplesFolder.empty()) rest = samplesFolder + (rest.size() > 15 ? rest.substr(15) : std::string());
  return ResolveHomeRelative(rest, homePath);
}

std::string ExpandProjectPath(const std::string& path, const std::string& projectFolder) {
  // Empty and absolute paths pass through. Nothing is normalized, so "../a" stays in the result.
  if (path.empty() || IsAbsolutePath(path)) return path;
  return WithTrailingSeparator(projectFolder) + path;
}

std::string RelativeProjectPath(const std::string& path, const std::string& projectFolder) {
  if (projectFolder.empty()) return path;
  const fs::path file = fs::path(NativePath(path)).lexically_normal();
  const fs::path folder = fs::path(NativePath(WithTrailingSeparator(projectFolder))).lexically_normal();
  // E.g. "/p/src/a.pas" in "/p/" gives "src/a.pas", while "/q/a.pas" gives "../q/a.pas" and so
  // keeps its full path.
  const std::string relative = file.lexically_relative(folder).string();
  // Files outside the project folder keep their full path.
  if (relative.empty() || relative.rfind("..", 0) == 0) return path;
  return relative;
}

bool IsExampleProjectPath(const std::string& path) {
  // Upper-casing and turning "/" into "\" make the test ignore case and separator style; either of
  // two fixed fragments anywhere in the path matches.
  std::string upper = UpperCaseAscii(path);
  for (char& c : upper)
    if (c == '/') c = '\\';
  return upper.find("\\BRISKO\\DEMOS\\") != std::string::npos ||
         upper.find("C:\\PROJEKTE\\PASCAL_SC\\AVR\\FILES\\DEMOS\\") != std::string::npos;
}

}  // namespace zarvo
