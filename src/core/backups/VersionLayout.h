#pragma once
// Which files of a project a version holds and under which names. The project file lists
// its main file ("MainParams"/"MainFile") and the entries of "Units", "Includes" and
// "AnyFiles", paths relative to its own folder; "SCCS" marks which of them take part
// ("$MainFile" for the main file, else the entry name; a missing mark counts as marked).
// A file inside the project folder keeps its relative path in the version, so two files of
// one name in different folders never land on one name; a file outside it is kept under
// its bare name ("_2/" + name and so on when that is taken).
#include <string>
#include <vector>

#include "core/projects/FileLists.h"
#include "core/settings/IniEditor.h"

namespace zarvo {

struct TVersionFile {
  std::string section;  // "MainParams" for the main file, else the list it is entered in
  std::string entry;    // "MainFile", else the entry name
  std::string value;    // the path as the project file stores it
  std::string source;   // where the file lies: the value resolved against the project folder
  std::string stored;   // its name inside a version, "/" between folders
  bool marked = true;
};

// The main file first (when the project names one), then the three lists in file order;
// entries with an empty value are left out.
std::vector<TVersionFile> VersionLayout(const TIniEditor& project, const std::string& projectFolder);

// The companion files stored beside the project file: the information file (".pdpro")
// and the ".ispe" file, both named after the project file.
inline constexpr const char* kInfoExtension = ".pdpro";
inline constexpr const char* kIspeExtension = ".ispe";

// The stored name as a path below a folder, with the platform's separators.
std::string StoredPath(const std::string& folder, const std::string& stored);

}  // namespace zarvo
