#pragma once
// Storing a version of a project, and its comment.
#include <optional>
#include <string>
#include <vector>

#include "core/backups/VersionNames.h"

namespace zarvo {

struct TStoreResult {
  bool created = false;             // false: the version folder could not be made, nothing was copied
  std::string folder;               // the version's folder, with a trailing separator
  std::vector<std::string> failed;  // files that existed and could not be copied
};

// The folder a version stored now would get: the first of the minute's names not yet taken.
std::string NewVersionPath(const std::string& projectFile, const TStamp& stamp);

// Copies the project file, its information and ".ispe" files and every marked listed file
// that exists into the folder (made with its missing parents).
TStoreResult StoreVersion(const std::string& projectFile, const std::string& versionPath);

// The comment as "Backup.info" lines; an empty text is kept as one blank.
bool WriteVersionComment(const std::string& versionPath, const std::string& text);
// The comment; nothing when it cannot be read.
std::optional<std::string> ReadVersionComment(const std::string& versionPath);

}  // namespace zarvo
