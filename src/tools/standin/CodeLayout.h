#pragma once
// Where everything goes in the controller: static variables in RAM, locals in their
// frames, and a plausible sketch of the code in flash (vector table, start-up, the
// program's statement part, the routines, the library, the constants in flash) written
// as an assembler listing whose comment lines name the source lines they come from.
// It is a stand-in's code: real instructions, but no translation of the program.
#include <cstdint>
#include <string>
#include <vector>

#include "Compilation.h"

namespace zarvo::standin {

// One source line that produced code.
struct TLineMark {
  TSourcePos pos;
  int module = -1;
  int routine = -1;     // -1: the statement part of the module
  int64_t address = 0;  // byte address of its first instruction
  int asmLine = 0;      // 1-based line of its comment line in the listing
};

struct TCodeLayout {
  int64_t ramUsedEnd = 0;     // first RAM byte after the static variables
  int64_t eepromUsedEnd = 0;  // first EEPROM byte after its variables
  int64_t vectorTableSize = 0;
  int64_t codeSize = 0;       // bytes from address 0 to the end of the code
  int64_t romConstStart = 0;  // flash address of the constants; equals codeSize
  int64_t romConstSize = 0;
  std::vector<std::string> listing;
  std::vector<TLineMark> marks;          // in listing order
  std::vector<int> routines;             // routines with code, in listing order
  std::vector<int> removed;              // routines the optimiser left out
  std::vector<int64_t> unoptimisedSize;  // by declaration index: code bytes before optimising
};

TCodeLayout LayOut(TCompilation& c, bool optimise);

}  // namespace zarvo::standin
