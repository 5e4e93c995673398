#pragma once
// The compiler's function list: the ".funcs" file installed beside the compiler, sorted,
// followed by one entry per interrupt the project file names.
#include <optional>
#include <string>
#include <vector>

namespace zarvo {

class TIniEditor;

// The ".funcs" file of a compiler command: the program (the text before the first "%",
// quotes removed, trimmed) with its extension replaced by ".funcs", or ".funcs" appended
// when it has none. Empty for an empty command.
std::string FuncsFileOf(const std::string& compilerCommand);

// The file's lines sorted by whole line, letter case ignored; nothing when the file cannot
// be read (the list then keeps what it had).
std::optional<std::vector<std::string>> ReadFuncsFile(const std::string& path);

// "Interrupt N=Interrupt Interrupt N;" for each name of the project file's "Interrupts"
// section, in key order.
std::vector<std::string> InterruptEntries(const TIniEditor& project);

}  // namespace zarvo
