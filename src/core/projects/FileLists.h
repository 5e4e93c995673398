#pragma once
// The three file lists a project file keeps beside its main file (units, include files,
// any other files) and the backup marks of every listed file. An entry name is unique
// across the three lists; its value is the file's path relative to the project file's
// folder.
#include <optional>
#include <string>
#include <vector>

#include "core/settings/IniEditor.h"

namespace zarvo {

inline constexpr const char* kUnitsSection = "Units";
inline constexpr const char* kIncludesSection = "Includes";
inline constexpr const char* kAnyFilesSection = "AnyFiles";
inline constexpr const char* kBackupMarksSection = "SCCS";
// The backup mark of the main file.
inline constexpr const char* kMainFileMark = "$MainFile";

enum class TListKind { Units, Includes, AnyFiles };

const char* ListSection(TListKind kind);

// The name a file is listed under: the file name without extension for units and include
// files, with it for any other file.
std::string ListEntryName(TListKind kind, const std::string& path);

// The entry names of the three lists, each in file order.
struct TListedNames {
  std::vector<std::string> units, includes, anyFiles;
};
TListedNames ReadFileLists(const TIniEditor& project);

// Why a file cannot be listed under the name, or nothing: the name is empty, already an
// entry of one of the lists, or would break the file it is stored in ("=", a leading ";"
// or "[", a line break).
std::optional<std::string> ListEntryRefusal(const TIniEditor& project, const std::string& name,
                                            const std::string& path);

// Lists the file: the checks above, then the entry with its path relative to the project
// folder. The refusal's text, or nothing when the file was listed.
std::optional<std::string> AddListEntry(TIniEditor& project, TListKind kind, const std::string& path,
                                        const std::string& projectFolder);

// Drops the entry and its backup mark; the file stays on disk.
void RemoveListEntry(TIniEditor& project, TListKind kind, const std::string& name);

// The listed file's full path, resolved against the project folder; empty when the list
// has no such entry.
std::string ListedFile(const TIniEditor& project, TListKind kind, const std::string& name,
                       const std::string& projectFolder);

// A file's path as the lists store it: relative to the project folder, stepping up with
// ".." where needed; a file on another drive keeps its full path.
std::string ListRelativePath(const std::string& path, const std::string& projectFolder);

// The backup mark of an entry (kMainFileMark for the main file); unmarked files take no part.
bool BackupMark(const TIniEditor& project, const std::string& name);
void SetBackupMark(TIniEditor& project, const std::string& name, bool marked);

}  // namespace zarvo
