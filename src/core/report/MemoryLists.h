#pragma once
// The lists of the memory report: routine sizes from the optimiser's ".opt" file or, without
// it, from the ".u" symbol file, and the EEPROM and RAM items of the ".sym" file. Each takes
// the file's text and gives the lines to show; a line it cannot read is left out.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// A report file's text in UTF-8; nothing when it cannot be read.
std::optional<std::string> ReadListFile(const std::string& path);

// ".opt": "name,size before,size after" or "name,size before,REMOVED", with the total the
// optimiser removed.
std::vector<std::string> OptimiserListLines(std::string_view optText);

// ".u": every routine of the code part (FUNC ... ENDFUNC) with its address and size, sorted
// by name.
std::vector<std::string> RoutineListLines(std::string_view symbolFileText);

// ".sym": the EEPROM items, then the RAM items, each sorted by address.
std::vector<std::string> VariableListLines(std::string_view symText);

}  // namespace zarvo
