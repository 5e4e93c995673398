#pragma once
// LoadSymbolFiles: reads the compiler's ".u" symbol file of a project into the symbol
// tables of its slot, handing the global identifiers to the symbol trees as it goes.
#include <cstdint>
#include <string>
#include <vector>

#include "core/symbols/SymbolFileLines.h"
#include "core/symbols/SymbolLoadHost.h"
#include "core/symbols/SymbolTables.h"

namespace zarvo {

// The symbol file beside a main file: its extension replaced by ".u".
std::string SymbolFileName(const std::string& mainFile);

// One reader serves every slot; it keeps the lines of the file it read last.
class TSymbolFileReader {
 public:
  // Resets the host's trees, frees the slot's tables and reads the ".u" file of the
  // host's project into them. False, with the flash fields, source files and function
  // list unchanged, when there is no such file. Problems are reported through the host;
  // a name that a table refuses where reading cannot go on throws ESymbolTableError.
  bool LoadSymbolFiles(TSlotSymbols& slot, TSymbolLoadHost& host);
  // The same once the file is found: its bytes into the slot's freed tables.
  void ReadSymbolBytes(TSlotSymbols& slot, TSymbolLoadHost& host, std::string bytes);

  // The lines of the last file read, with the ROM addresses written in.
  const TSymbolFileLines& UnitFileLines() const { return FUnitFileLines; }
  // Index of its ".CODESTART" line; 0 when it has none.
  int32_t CodeStart() const { return FCodeStart; }

  // The project's controller is an XMEGA ([MainParams] CPUname); the project
  // information sets it too.
  bool IsXMegaProject = false;

 private:
  TSymbolFileLines FUnitFileLines;
  int32_t FCodeStart = 0;
};

}  // namespace zarvo
