#pragma once
// One run of the stand-in toolchain program:
//
//   zarvo-standin PROJECT.ppro [--make | --compile] [--optimise | --optimise-fast] [-S] [-R]
//   zarvo-standin FILE.asm --assemble
//
// --make and --compile read the program and its units and write the symbol file and the
// other build files; --optimise and --optimise-fast build as well and leave out the
// routines the program never reaches (the optimiser report says which); --assemble turns
// a listing into an Intel hex file. " -S" (syntax check) writes the error file only; " -R"
// (no window) changes nothing, nor does any other switch. The error file is named by the
// "ErrorFile" pattern of the control file beside the program; it holds the faults found
// and is removed when there are none. Exit status: 0 done, 1 faults found or a file could
// not be written, 2 wrong usage or no project file.
#include <ostream>
#include <string>
#include <vector>

namespace zarvo::standin {

inline constexpr int kDone = 0, kFaults = 1, kUsage = 2;

int RunStandin(const std::vector<std::string>& arguments, const std::string& homePath, std::ostream& err);

}  // namespace zarvo::standin
