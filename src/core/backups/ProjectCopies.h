#pragma once
// A project put back from a version, or copied to another folder: as a new project beside
// the original (a copy of a version, "Save Project as"), or over the project itself.
#include <string>
#include <vector>

namespace zarvo {

// Where a copy goes: the folder and the new project name (the project file becomes
// name + ".ppro" there).
struct TCopyTarget {
  std::string folder;
  std::string name;
};

struct TCopyResult {
  std::string projectFile;          // the new project file; empty when it could not be written
  std::vector<std::string> failed;  // files that existed and could not be copied
};

// The files of the target a copy of the version would replace, for asking first.
std::vector<std::string> VersionCopyConflicts(const std::string& versionPath, const std::string& projectFileName,
                                              const TCopyTarget& target);
// The version's project file as target.name + ".ppro", its ".ispe" file, and every file the
// version holds, under the names the version gives them. The new project file names its
// files relative to itself, erases "Output Paths" and opens the main file in one page, so
// the copy never points back at the original files. The information file is not copied.
TCopyResult CopyVersion(const std::string& versionPath, const std::string& projectFileName, const TCopyTarget& target);

// Puts the version back over the project: its project, information and ".ispe" files and
// every file it holds, each to the place the stored project file names. Returns the files
// that could not be copied; each copy replaces its target whole or not at all.
std::vector<std::string> RestoreVersionInPlace(const std::string& versionPath, const std::string& projectFile);

// The files of the target "Save Project as" would replace.
std::vector<std::string> ProjectCopyConflicts(const std::string& projectFile, const TCopyTarget& target);
// The project file as target.name + ".ppro" with its ".ispe" file and every marked listed
// file, rewritten as a copy of a version is.
TCopyResult CopyProject(const std::string& projectFile, const TCopyTarget& target);

}  // namespace zarvo
