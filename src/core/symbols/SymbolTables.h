#pragma once
// The symbol part of a project slot: identifier tables (one global, one per unit), the
// source files with their line maps, the flash usage of the build and the project
// function list. The symbol file reader fills them; trees, hints, jumps and lists read them.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/symbols/IdentDict.h"
#include "core/symbols/SourceFileTable.h"
#include "core/symbols/SymbolArena.h"

namespace zarvo {

// DictArr[0] is the global table, 1 to kMaxUnits are units.
inline constexpr int32_t kMaxUnits = 100;
inline constexpr int32_t kFlashEntries = 33;

// One identifier table. It exists once its containers are created (varDict set); an
// empty dName marks a free unit entry.
struct TDict {
  std::string dName;  // file name of the program or unit
  std::string uName;  // program or unit name
  // Entry 0: every global identifier; a unit: its implementation part.
  std::unique_ptr<TIdentDict> varDict;
  std::vector<std::string> varList;  // names added to varDict, in reading order
  // What a unit exports; entry 0: the program's exported routines.
  std::unique_ptr<TIdentDict> expDict;
  std::vector<std::string> expList;

  // The four containers anew, empty.
  void CreateContainers();
};

struct tUsedRec {
  int32_t StartAddr = 0;
  int32_t EndAddr = 0;
  int32_t Bytes = 0;
  std::string Comment;
};
using tUsedArr = std::array<tUsedRec, kFlashEntries>;

struct TSlotSymbols {
  std::vector<std::string> UserList;  // project function list
  tUsedArr FlashUsing{};
  int32_t FlashSize = 0;  // ROM size in bytes
  int32_t FlashUsed = 0;  // bytes of the counted flash entries
  bool BootApp = false;   // the ROM starts above 0
  int32_t ROMCONST = 0;   // start of the ROM constants
  std::array<TDict, kMaxUnits + 1> DictArr;
  TSymbolArena Garbage;  // owns every record of the tables
  int32_t UnitIndex = 0;
  std::string UnitName;  // unit given to identifiers while reading
  tFileNameArr FileNameArr;
  int32_t FileNum = 0;
};

// Empties every identifier table and frees every record of the slot; the flash fields,
// the source files and the function list stay.
void FreeSymbolTables(TSlotSymbols& slot);

}  // namespace zarvo
