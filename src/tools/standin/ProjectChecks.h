#pragma once
// What is checked once every source is read: names that the symbol file's global table
// would hold twice, constants in flash that together outgrow the controller's flash,
// variables that together outgrow its RAM, which declarations the code uses, which
// routines the program can reach, and the hints about declarations that nothing uses.
#include "Compilation.h"

namespace zarvo::standin {

// Global identifiers in the order the symbol file lists them: the system library, each
// unit's interface, the program's own declarations.
std::vector<int> GlobalDeclarations(const TCompilation& c);

// Also fills c.typeSizes.
void CheckProject(TCompilation& c);

// The variables that live in RAM, in the order they are placed from its start: module by
// module (a unit's interface before its implementation) the static variables, and each
// process's locals where the process is declared.
std::vector<int> RamVariables(const TProjectModel& model);
// The static variables of the "eeprom" sections, in the order of declaration.
std::vector<int> EEpromVariables(const TProjectModel& model);

// Sizes beyond every memory are all alike: no size grows past this, so sums and products
// of sizes never overflow; an array range this long is refused.
inline constexpr int64_t kHugeSize = int64_t{1} << 40;

// The byte size of every type, by type index; at most kHugeSize.
std::vector<int64_t> TypeSizes(const TProjectModel& model);

}  // namespace zarvo::standin
