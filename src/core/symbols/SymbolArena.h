#pragma once
// The allocation arena of one slot: every identifier record, member list and enumeration
// of the slot lives here and is freed as a whole, so records keep their identity (trees,
// tables and jump history hold pointers to them) until the next load.
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "core/symbols/SymbolRecords.h"

namespace zarvo {

class TSymbolArena {
 public:
  TSymbolArena() = default;
  TSymbolArena(const TSymbolArena&) = delete;
  TSymbolArena& operator=(const TSymbolArena&) = delete;

  // Zero-filled blocks. Past the limit they fail like an exhausted heap: std::bad_alloc.
  pSymbDef NewSymbol();
  pSubDef NewSubDef();
  pEnumDef NewEnumDef();
  pArrDef NewArrDef(const tArrDef& from = {});

  // At most this many bytes of blocks from now on; the reader bounds a load by its
  // file's size.
  void SetLimit(std::size_t bytes) { FLimit = FBytes + bytes; }
  void ClearLimit() { FLimit = std::numeric_limits<std::size_t>::max(); }
  std::size_t Blocks() const { return FBlocks; }
  std::size_t Bytes() const { return FBytes; }

  // Frees every block at once.
  void Free();

 private:
  // Blocks are handed out from fixed chunks, so a block never moves.
  template <class T, std::size_t ChunkSize>
  struct TPool {
    std::vector<std::unique_ptr<T[]>> chunks;
    std::size_t used = ChunkSize;  // blocks handed out from the last chunk
    T* New();
  };
  void Count(std::size_t bytes);

  TPool<tSymbDef, 128> FSymbols;
  TPool<tSubDef, 256> FSubDefs;
  TPool<tEnumDef, 64> FEnums;
  TPool<tArrDef, 64> FArrDefs;
  std::size_t FBlocks = 0;
  std::size_t FBytes = 0;
  std::size_t FLimit = std::numeric_limits<std::size_t>::max();
};

// A new record with every field of source, vVarLoc and vTypDesc set to the given values;
// the element record, the target record and the member entries are cloned the same way.
// Records reached twice (shared or cyclic) are cloned once, so a record whose member
// leads back to it yields a finite copy with the same cycle.
pSymbDef CloneSymbol(TSymbolArena& arena, const tSymbDef* source, TVarLoc location, tTypDesc kind);
// A new member list whose entries are cloned as above.
pSubDef CloneSubDef(TSymbolArena& arena, const tSubDef* source, TVarLoc location, tTypDesc kind);

}  // namespace zarvo
