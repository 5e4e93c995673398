#pragma once
// The first walk over a symbol file's lines: where the code part starts, the ROM
// addresses that SYM records give to constants of the declaration part, and the memory
// map with the flash sections of the build.
#include <cstdint>
#include <string>
#include <vector>

#include "core/symbols/SymbolFileLines.h"
#include "core/symbols/SymbolMessages.h"
#include "core/symbols/SymbolTables.h"

namespace zarvo {

struct TFlashMap {
  tUsedArr FlashUsing{};
  int32_t RomStart = 0;
  int32_t RomSize = 0;
  int32_t RomConst = 0;
  int32_t Total = 0;
  bool BootApp = false;
};

// The index of the ".CODESTART" line (0: none). The declaration lines of ROM constants
// named by SYM records get their addresses written in; the memory map fills flash.
int32_t ScanUnitFile(TSymbolFileLines& lines, TFlashMap& flash, TSymbolMessages& messages);

}  // namespace zarvo
