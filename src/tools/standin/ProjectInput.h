#pragma once
// The project file as the toolchain reads it: the main source, the listed units and
// include files, the conditional symbols, the unit search folders, the controller; and finding a source by name
// the way Windows does, without regard to letter case.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarvo::standin {

struct TProjectInput {
  std::string projectFile;                                    // as found on disk
  std::string folder;                                         // with its trailing separator
  std::string mainFile;                                       // full path; empty when the project names none
  std::string cpuName;                                        // "MainParams"/"CPUname"; empty when missing
  std::vector<std::pair<std::string, std::string>> units;     // entry name, full path
  std::vector<std::pair<std::string, std::string>> includes;  // entry name, full path
  std::vector<std::string> conditionals;                      // "Conditionals", in file order
  std::vector<std::string> searchFolders;                     // "Unit Paths", then "System Paths"; trailing separator
};

// Nothing when the project file does not exist. homePath resolves "{$i}" paths.
std::optional<TProjectInput> ReadProject(const std::string& projectFile, const std::string& homePath);

// A stored path made absolute: "\" or "/" separators, "{$i}" for the program folder,
// relative paths against base (a folder with its trailing separator).
std::string ExpandStoredPath(const std::string& stored, const std::string& base, const std::string& homePath);

// The file of that name in the folder, its letter case ignored when no exact match exists.
std::optional<std::string> FindFileNoCase(const std::string& folder, const std::string& name);

// The file name without folder and extension.
std::string BaseName(const std::string& path);

}  // namespace zarvo::standin
