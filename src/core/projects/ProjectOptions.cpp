/*
 * Reads and writes a project's conditional symbols, unit folders and output folders, and the
 * control file's system folders. Readers return values as stored. Writers queue an
 * erase-and-rewrite into a TIniBatch, converting folders with RelativeFolder for the project file
 * or FullPath for system folders. KeepTrailingSeparator makes both conversions keep whether the
 * original ended in a separator.
 */
#include "core/projects/ProjectOptions.h"

#include <filesystem>

#include "core/common/Paths.h"
#include "core/projects/ProjectPaths.h"

namespace zarvo {

namespace fs = std::filesystem;

namespace {

inline constexpr const char* kHexPath = "HexPath";
inline constexpr const char* kPcuPath = "PCUpath";
inline constexpr const char* kPcuPathMode = "PCUpathMode";

// Only values are kept, in ReadValues order; the keys are dropped, so gaps in their numbering are
// ignored.
std::vector<std::string> Values(const TIniEditor& ini, const std::string& section) {
  TStringList values;
  ini.ReadValues(section, values);
  return values;
}

// With like "lib/", "lib" becomes "lib/"; with like "lib", "lib//" becomes "lib". A lone separator
// is never stripped.
std::string KeepTrailingSeparator(std::string path, const std::string& like) {
  if (!like.empty() && IsSeparator(like.back())) return WithTrailingSeparator(path);
  while (path.size() > 1 && IsSeparator(path.back())) path.pop_back();
  return path;
}

}  // namespace

TProjectOptions ReadProjectOptions(const TIniEditor& project) {
  TProjectOptions options;
  options.conditionals = Values(project, kConditionalsSection);
  options.unitPaths = Values(project, kUnitPathsSection);
  options.hexPath = project.ReadStr(kOutputPathsSection, kHexPath, "");
  options.pcuPath = project.ReadStr(kOutputPathsSection, kPcuPath, "");
  const int mode = project.ReadInt(kOutputPathsSection, kPcuPathMode, 0);
  // Any stored number other than 1 or 2 leaves NoCopy.
  if (mode == static_cast<int>(TPcuPathMode::SystemDirectory) || mode == static_cast<int>(TPcuPathMode::OtherDirectory))
    options.pcuPathMode = static_cast<TPcuPathMode>(mode);
  return options;
}

void WriteProjectOptions(TIniBatch& project, const TProjectOptions& options, const std::string& projectFolder) {
  // Erased first so removed symbols vanish; symbols are rewritten as "0", "1", … in vector order.
  project.EraseSection(kConditionalsSection);
  for (std::size_t i = 0; i < options.conditionals.size(); ++i)
    project.WriteStr(kConditionalsSection, std::to_string(i), options.conditionals[i]);
  project.EraseSection(kUnitPathsSection);
  for (std::size_t i = 0; i < options.unitPaths.size(); ++i)
    project.WriteStr(kUnitPathsSection, "Path" + std::to_string(i),
                     RelativeFolder(options.unitPaths[i], projectFolder));
  // Written even when empty, since RelativeFolder returns an empty folder unchanged.
  project.WriteStr(kOutputPathsSection, kHexPath, RelativeFolder(options.hexPath, projectFolder));
  project.WriteStr(kOutputPathsSection, kPcuPath, RelativeFolder(options.pcuPath, projectFolder));
  project.WriteInt(kOutputPathsSection, kPcuPathMode, static_cast<int>(options.pcuPathMode));
}

std::string RelativeFolder(const std::string& folder, const std::string& base) {
  if (folder.empty()) return folder;
  // A relative folder is first anchored at base. So "lib" stays "lib", "/p/lib" with base "/p"
  // becomes "lib", and "/q/lib" becomes "../q/lib".
  const fs::path full = fs::path(NativePath(ExpandProjectPath(folder, base))).lexically_normal();
  const fs::path from = fs::path(NativePath(WithTrailingSeparator(base))).lexically_normal();
  const fs::path relative = full.lexically_relative(from);
  // Another drive has no way there: the folder stays as it is.
  if (relative.empty()) return folder;
  return KeepTrailingSeparator(relative.string(), folder);
}

std::string FullPath(const std::string& path) {
  if (path.empty()) return path;
  std::error_code ec;
  // Made absolute against the current working directory. On an error the input itself is
  // normalized instead.
  const fs::path full = fs::absolute(fs::path(NativePath(path)), ec);
  return KeepTrailingSeparator((ec ? fs::path(NativePath(path)) : full).lexically_normal().string(), path);
}

std::vector<std::string> ReadSystemPaths(const TIniEditor& control, const std::string& homePath) {
  const TIniSnapshot file = control.Snapshot();
  std::vector<std::string> folders;
  for (int i = 0; i < kSystemPathSlots; ++i) {
    const std::string stored = file.ReadStr(kSystemPathsSection, "Path" + std::to_string(i), "");
    if (stored.empty()) continue;
    const std::string unmarked = WithoutProgramFolderMarker(stored);
    // When WithoutProgramFolderMarker changes the text, the rest is appended to homePath and made
    // full. Unmarked entries are kept exactly as stored.
    folders.push_back(unmarked == stored ? stored : FullPath(WithTrailingSeparator(homePath) + unmarked));
  }
  return folders;
}

void WriteSystemPaths(TIniBatch& file, const std::vector<std::string>& folders) {
  // Erased first so that a shorter list leaves no stale slots; folders are written from Path0 in
  // order.
  file.EraseSection(kSystemPathsSection);
  for (std::size_t i = 0; i < folders.size(); ++i)
    file.WriteStr(kSystemPathsSection, "Path" + std::to_string(i), FullPath(folders[i]));
}

}  // namespace zarvo
