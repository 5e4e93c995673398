/*
 * Reads the project file as an INI file into a TProjectInput. ReadProject first finds the file,
 * falling back to a search that ignores letter case, then takes the main file, the controller
 * name, the units, the includes, the conditionals and the search folders from their sections.
 * Every stored path goes through ExpandStoredPath, which trims it, resolves the program-folder
 * marker against homePath and relative paths against the project folder, and normalises the
 * result. FindFileNoCase lets a path written in any letter case still match the file on disk.
 */
#include "ProjectInput.h"

#include <filesystem>

#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "core/projects/ProjectRegistry.h"
#include "core/settings/IniEditor.h"

namespace zarvo::standin {

namespace fs = std::filesystem;

std::string BaseName(const std::string& path) { return FileNameOf(ChangeFileExt(path, "")); }

// A blank entry comes back empty, so callers can drop it. A path with the program-folder marker is
// joined to homePath and is not normalised. Any other relative path is appended to base, which
// must end in a separator: base "/proj/" and stored "../lib" give "/lib" after lexically_normal.
std::string ExpandStoredPath(const std::string& stored, const std::string& base, const std::string& homePath) {
  std::string path = std::string(Trim(stored));
  if (path.empty()) return path;
  const std::string unmarked = WithoutProgramFolderMarker(path);
  if (unmarked != path) return NativePath(homePath + unmarked);
  path = NativePath(path);
  if (!IsAbsolutePath(path)) path = base + path;
  return fs::path(path).lexically_normal().string();
}

std::optional<std::string> FindFileNoCase(const std::string& folder, const std::string& name) {
  std::error_code ec;
  const fs::path exact = fs::path(folder) / name;
  if (fs::is_regular_file(exact, ec)) return exact.string();
  // The name may carry folders of its own: only its last part is searched for.
  const fs::path where = exact.parent_path();
  const std::string last = exact.filename().string();
  // Only runs when the exact path is missing. A listing error ends the loop, so a missing or
  // unreadable folder gives nothing instead of throwing. The first regular file whose name matches
  // without regard to case wins, in directory order.
  for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec)) {
    if (EqualsNoCase(it->path().filename().string(), last) && it->is_regular_file(ec)) return it->path().string();
  }
  return std::nullopt;
}

namespace {

// Each line is split at its first '=', so a value may itself hold '='. Lines without '=' are
// dropped.
std::vector<std::pair<std::string, std::string>> Entries(const TIniEditor& ini, const std::string& section) {
  TStringList lines;
  ini.LoadSection(section, lines);
  std::vector<std::pair<std::string, std::string>> entries;
  for (const std::string& line : lines) {
    const auto eq = line.find('=');
    if (eq != std::string::npos) entries.emplace_back(line.substr(0, eq), line.substr(eq + 1));
  }
  return entries;
}

}  // namespace

std::optional<TProjectInput> ReadProject(const std::string& projectFile, const std::string& homePath) {
  std::string found = projectFile;
  std::error_code ec;
  if (!fs::is_regular_file(found, ec)) {
    // Windows hands the name over lower-cased: the file may be written otherwise.
    const auto other =
        FindFileNoCase(FolderOf(projectFile).empty() ? "." : FolderOf(projectFile), FileNameOf(projectFile));
    if (!other) return std::nullopt;
    found = *other;
  }
  TProjectInput project;
  // The folder is taken from this absolute, normalised path, so relative entries resolve against
  // where the project file really lies.
  project.projectFile = fs::absolute(found, ec).lexically_normal().string();
  project.folder = FolderOf(project.projectFile);
  TIniEditor ini;
  ini.SetFileLocation(TFileLocation::PathInFileName);
  ini.SetFileName(project.projectFile);
  const std::string main = ini.ReadStr("MainParams", "MainFile", "");
  if (!main.empty()) {
    project.mainFile = ExpandStoredPath(main, project.folder, homePath);
    // When no spelling of the main file exists, the expanded path is kept as it stands.
    if (const auto onDisk = FindFileNoCase(FolderOf(project.mainFile), FileNameOf(project.mainFile)))
      project.mainFile = *onDisk;
  }
  project.cpuName = std::string(Trim(ini.ReadStr("MainParams", "CPUname", "")));
  for (const auto& [name, path] : Entries(ini, "Units"))
    project.units.emplace_back(name, ExpandStoredPath(path, project.folder, homePath));
  for (const auto& [name, path] : Entries(ini, "Includes"))
    project.includes.emplace_back(name, ExpandStoredPath(path, project.folder, homePath));
  // Only the values of the Conditionals section are kept, in file order; their keys are ignored.
  for (const auto& [index, symbol] : Entries(ini, "Conditionals")) project.conditionals.push_back(symbol);
  // Unit Paths are listed before System Paths. Entries that expand to empty are skipped.
  for (const char* section : {"Unit Paths", "System Paths"}) {
    for (const auto& [name, path] : Entries(ini, section)) {
      const std::string folder = ExpandStoredPath(path, project.folder, homePath);
      if (!folder.empty()) project.searchFolders.push_back(WithTrailingSeparator(folder));
    }
  }
  return project;
}

}  // namespace zarvo::standin
