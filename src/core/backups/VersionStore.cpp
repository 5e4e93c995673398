/*
 * Picks a free folder for a new version of a project, fills it with copies of the project file,
 * its info and ".ispe" files and the layout's marked files, and writes and reads the version's
 * comment. StoreVersion takes any version path, such as the one NewVersionPath found free, and
 * failed copies are collected rather than stopping it.
 */
#include "core/backups/VersionStore.h"

#include <filesystem>

#include "core/backups/FileCopy.h"
#include "core/backups/VersionLayout.h"
#include "core/common/AtomicFile.h"
#include "core/common/Paths.h"
#include "core/projects/ProjectFile.h"
#include "core/projects/ProjectRegistry.h"

namespace zarvo {
namespace fs = std::filesystem;
std::string NewVersionPath(const std::string& projectFile, const TStamp& stamp) {
  const std::string folder = FolderOf(projectFile);
  // The stem of the MainFile entry, so "Blink.pas" gives "Blink".
  const std::string main =
      fs::path(NativePath(TIniEditor::AtPath(projectFile).ReadStr(kMainParams, "MainFile", ""))).stem().string();
  std::error_code error;
  // Counter 1, then 2, 3 and so on, until a name is not taken; an existence check that errs counts
  // as free.
  for (int counter = 1;; ++counter) {
    const std::string path = VersionPath(folder, VersionFolderName(stamp, main, counter));
    if (!fs::exists(path, error)) return path;
  }
}

TStoreResult StoreVersion(const std::string& projectFile, const std::string& versionPath) {
  TStoreResult result;
  result.folder = WithTrailingSeparator(versionPath);
  std::error_code error;
  fs::create_directories(result.folder, error);
  // Checks the result, since create_directories also reports false for a folder that already
  // exists.
  if (!fs::is_directory(result.folder, error)) return result;
  result.created = true;

  TCopyReport copies;
  const std::string name = FileNameOf(projectFile);
  copies.Copy(projectFile, result.folder + name);
  for (const char* extension : {kInfoExtension, kIspeExtension})
    copies.Copy(ChangeFileExt(projectFile, extension), result.folder + FileNameOf(ChangeFileExt(name, extension)));
  for (const TVersionFile& file : VersionLayout(TIniEditor::AtPath(projectFile), FolderOf(projectFile)))
    if (file.marked) copies.Copy(file.source, StoredPath(result.folder, file.stored));
  result.failed = std::move(copies.failed);
  return result;
}

bool WriteVersionComment(const std::string& versionPath, const std::string& text) {
  // An empty text is written as one blank.
  return WriteFileAtomically(WithTrailingSeparator(versionPath) + kVersionComment, text.empty() ? " " : text);
}

std::optional<std::string> ReadVersionComment(const std::string& versionPath) {
  return ReadWholeFile(WithTrailingSeparator(versionPath) + kVersionComment);
}

}  // namespace zarvo
