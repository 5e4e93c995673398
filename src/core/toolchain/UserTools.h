#pragma once
// The user tools of the IDE configuration's "UserTools" section: one entry per tool, its
// title the entry's name, its value the program, the working folder and the parameters
// separated by "|". Read, checked before it is stored, stored, and made into a process.
#include <string>
#include <vector>

#include "core/settings/IniEditor.h"

namespace zarvo {

inline constexpr const char* kUserToolsSection = "UserTools";

struct TUserTool {
  std::string ToolName;  // title, the menu caption
  std::string Exe;       // program
  std::string WorkDir;   // working folder; empty: the project's folder
  std::string Switches;  // parameters
};

// The fields of a stored value, each trimmed of blanks. Only the first two "|" separate:
// whatever follows the second belongs to the parameters, "|" included.
TUserTool ParseUserTool(const std::string& title, const std::string& value);
// The value stored for a tool: "Exe|WorkDir|Switches".
std::string UserToolValue(const TUserTool& tool);

// The titles in file order, and one tool by its title.
TStringList ReadUserToolTitles(const TIniEditor& ini);
TUserTool ReadUserTool(const TIniEditor& ini, const std::string& title);

enum class TUserToolFault {
  None,
  EmptyTitle,
  TitleBreaksFile,  // "=", a leading "[" or ";", or a line break would not read back
  DuplicateTitle,   // another tool has it, in any letter case
  BarInField,       // a "|" in the program or the working folder would move the fields
  ValueTooLong,     // longer than the configuration reads back
};

// Whether the tool may be stored; `titles` are those stored now, `oldTitle` the one an edit
// replaces (empty when adding).
TUserToolFault CheckUserTool(const TUserTool& tool, const TStringList& titles, const std::string& oldTitle);
// The message shown for a fault.
std::string UserToolFaultText(TUserToolFault fault, const TUserTool& tool);

// Stores the tool under its title, the entry of its old title removed: an edit that renames
// leaves one entry. Call CheckUserTool first.
void StoreUserTool(TIniEditor& ini, const TUserTool& tool, const std::string& oldTitle);

// The process a tool starts: a relative program and working folder are taken against the
// project's folder, an empty working folder is the project's folder, and the parameters are
// split into arguments the way a command line is (double quotes group), never by a shell.
struct TUserToolProcess {
  std::string program;
  std::vector<std::string> arguments;
  std::string folder;
};
TUserToolProcess UserToolProcess(const TUserTool& tool, const std::string& projectFolder);

}  // namespace zarvo
