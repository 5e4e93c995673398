#pragma once
// The name of a new project made from an existing one (a version restored as a copy, a
// project saved under another name): it becomes a registry key, a file name and a value
// of the IDE configuration file, so it may neither escape its folder nor break that file.
#include <string>

#include "core/settings/IniEditor.h"

namespace zarvo {

enum class TProjectNameVerdict { Accepted, TooShort, AlreadyExists, Forbidden };

// Accepted: more than three characters, not registered as page + "|" + name, no "..", no
// folder separator or drive colon, nothing a key or an INI line cannot carry.
TProjectNameVerdict CheckNewProjectName(const TIniEditor& config, char page, const std::string& name);
// What the user is told; empty for an accepted name.
std::string ProjectNameMessage(TProjectNameVerdict verdict, const std::string& name);

// The name proposed for a copy: name + "_" + n for the smallest n >= 1 not registered on
// the page.
std::string ProposedCopyName(const TIniEditor& config, char page, const std::string& name);

// Whether two folders are one, as the file system sees it (links and "." resolved; letter
// case as the file system compares it).
bool SameFolder(const std::string& a, const std::string& b);

}  // namespace zarvo
