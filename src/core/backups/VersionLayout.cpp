/*
 * Reads a project file's main file and list entries into version records, giving each a source
 * path and a name inside a version that no earlier record uses. StoredPath turns such a name back
 * into a path under any folder.
 */
#include "core/backups/VersionLayout.h"

#include <algorithm>
#include <filesystem>

#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "core/projects/ProjectFile.h"
#include "core/projects/ProjectPaths.h"

namespace zarvo {
namespace fs = std::filesystem;
namespace {

bool SameName(const std::string& a, const std::string& b) {
#ifdef _WIN32
  // Windows file names ignore letter case, so names differing only in case would collide there.
  return EqualsNoCase(a, b);
#else
  return a == b;
#endif
}

// The path below the project folder with "/" between its parts; empty when the file lies
// outside it.
std::string InsideProject(const std::string& source, const std::string& projectFolder) {
  const fs::path file = fs::path(NativePath(source)).lexically_normal();
  const fs::path folder = fs::path(NativePath(WithTrailingSeparator(projectFolder))).lexically_normal();
  const fs::path relative = file.lexically_relative(folder);
  // Example: "/p/lib/a.pas" under "/p/" gives "lib/a.pas", while "/q/a.pas" gives "../q/a.pas",
  // which is refused. An empty result means no relative path exists.
  if (relative.empty() || *relative.begin() == "..") return {};
  return relative.generic_string();
}

}  // namespace

std::vector<TVersionFile> VersionLayout(const TIniEditor& project, const std::string& projectFolder) {
  const TIniSnapshot ini = project.Snapshot();
  std::vector<TVersionFile> files;
  const auto add = [&](const std::string& section, const std::string& entry, const std::string& mark) {
    const std::string value = ini.ReadStr(section, entry, "");
    if (value.empty()) return;
    TVersionFile file{section, entry, value, NativePath(ExpandProjectPath(value, projectFolder)), {}, true};
    // The mark is read from the backup marks section and defaults to true.
    file.marked = ini.ReadBool(kBackupMarksSection, mark, true);
    const auto taken = [&](const std::string& name) {
      return std::any_of(files.begin(), files.end(), [&](const TVersionFile& f) { return SameName(f.stored, name); });
    };
    file.stored = InsideProject(file.source, projectFolder);
    // Outside files, and inside files whose path is already taken, fall back to the bare name. Two
    // outside "util.pas" files become "util.pas" and "_2/util.pas".
    if (file.stored.empty() || taken(file.stored)) {
      const std::string bare = FileNameOf(value);
      file.stored = bare;
      for (int n = 2; taken(file.stored); ++n) file.stored = "_" + std::to_string(n) + "/" + bare;
    }
    files.push_back(std::move(file));
  };
  add(kMainParams, "MainFile", kMainFileMark);
  for (const char* section : {kUnitsSection, kIncludesSection, kAnyFilesSection}) {
    TStringList entries;
    project.ReadSection(section, entries);
    for (const std::string& entry : entries) add(section, entry, entry);
  }
  return files;
}

std::string StoredPath(const std::string& folder, const std::string& stored) {
  // Stored names use "/" and are converted to the platform's separators here.
  return WithTrailingSeparator(folder) + NativePath(stored);
}

}  // namespace zarvo
