#pragma once
// Where versions of a project are kept and how they are named: every version is a folder
// "sccs_yymmdd_hhmm(Main)" in the folder "_sccs_" beside the project file, holding plain
// copies of the project's files and the comment "Backup.info".
#include <optional>
#include <string>
#include <vector>

namespace zarvo {

inline constexpr const char* kVersionContainer = "_sccs_";
inline constexpr const char* kVersionPrefix = "sccs_";
inline constexpr const char* kVersionComment = "Backup.info";

// The moment a version is stored, local time.
struct TStamp {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0;
};
TStamp LocalStamp();

// "sccs_" + "yymmdd_hhmm" + "(" + main name + ")"; the second and later version of the
// same minute carry a counter ("_2") behind the minute, so none overwrites another.
std::string VersionFolderName(const TStamp& stamp, const std::string& mainName, int counter = 1);

// What the version list shows for a version folder: "2024.01.31 15:42 Blink", with " [2]"
// for a counted one; nothing for a folder that is no version.
std::optional<std::string> VersionDisplayName(const std::string& folderName);

// The first comment line: "Backup of " + project name + " yy.mm.dd hh:mm".
std::string CommentHeader(const std::string& projectName, const TStamp& stamp);

// The container of a project folder's versions and the folder of one version, both with a
// trailing separator.
std::string VersionContainerPath(const std::string& projectFolder);
std::string VersionPath(const std::string& projectFolder, const std::string& folderName);

struct TVersion {
  std::string folder;   // its folder name
  std::string display;  // as the list shows it
};
// The versions in a project folder, oldest first (by moment, then counter, then name).
std::vector<TVersion> ListVersions(const std::string& projectFolder);

}  // namespace zarvo
