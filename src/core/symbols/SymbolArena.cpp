/*
 * Hands out records of each kind from fixed chunks, charging each block's size against a byte
 * limit, and copies linked record graphs. Cloning copies the first record and queues it; Link then
 * pops queued copies and points their target, element and member links at copies. The maps copy
 * each source only once, so shared and cyclic links stay shared in the copy.
 */
#include "core/symbols/SymbolArena.h"

#include <algorithm>
#include <new>
#include <unordered_map>

namespace zarvo {

template <class T, std::size_t ChunkSize>
T* TSymbolArena::TPool<T, ChunkSize>::New() {
  // used starts at ChunkSize, so the first New allocates the first chunk; full chunks are kept as
  // they are, which keeps every handed-out pointer valid.
  if (used == ChunkSize) {
    chunks.push_back(std::make_unique<T[]>(ChunkSize));
    used = 0;
  }
  return &chunks.back()[used++];
}

void TSymbolArena::Count(std::size_t bytes) {
  // Compares against the room that is left, so FBytes + bytes cannot overflow; once FBytes reaches
  // the limit the room is 0. With a limit of 100 and 90 used, a 16-byte block throws.
  if (bytes > FLimit - std::min(FLimit, FBytes)) throw std::bad_alloc();
  FBytes += bytes;
  ++FBlocks;
}

pSymbDef TSymbolArena::NewSymbol() {
  Count(sizeof(tSymbDef));
  return FSymbols.New();
}

pSubDef TSymbolArena::NewSubDef() {
  Count(sizeof(tSubDef));
  return FSubDefs.New();
}

pEnumDef TSymbolArena::NewEnumDef() {
  Count(sizeof(tEnumDef));
  return FEnums.New();
}

pArrDef TSymbolArena::NewArrDef(const tArrDef& from) {
  Count(sizeof(tArrDef));
  pArrDef block = FArrDefs.New();
  *block = from;
  return block;
}

void TSymbolArena::Free() {
  FSymbols = {};
  FSubDefs = {};
  FEnums = {};
  FArrDefs = {};
  FBlocks = 0;
  FBytes = 0;
  ClearLimit();
}

namespace {

pSymbDef CopyFor(TSymbolArena& arena, const tSymbDef& source, TVarLoc location, tTypDesc kind) {
  pSymbDef copy = arena.NewSymbol();
  *copy = source;
  copy->vVarLoc = location;
  copy->vTypDesc = kind;
  return copy;
}

// Copies a graph of records: each source record or list once, links redirected to the
// copies. Work is kept on a list rather than the call stack, so deep nesting is safe.
class TCloner {
 public:
  TCloner(TSymbolArena& arena, TVarLoc location, tTypDesc kind) : FArena(arena), FLocation(location), FKind(kind) {}

  pSymbDef Record(const tSymbDef* source) {
    if (!source) return nullptr;
    // The map entry exists before the copy is linked, so a cycle that leads back to this source
    // finds the copy instead of copying again.
    auto [it, fresh] = FRecords.try_emplace(source, nullptr);
    if (!fresh) return it->second;
    pSymbDef copy = CopyFor(FArena, *source, FLocation, FKind);
    it->second = copy;
    FToLink.push_back(copy);
    return copy;
  }

  pSubDef List(const tSubDef* source) {
    if (!source) return nullptr;
    auto [it, fresh] = FLists.try_emplace(source, nullptr);
    if (!fresh) return it->second;
    pSubDef copy = FArena.NewSubDef();
    it->second = copy;
    for (const tSymbDef* entry : *source) {
      // A null entry ends the copied list, and copying stops at kMaxSubDefEntries entries.
      if (!entry || copy->size() == kMaxSubDefEntries) break;
      copy->push_back(Record(entry));
    }
    return copy;
  }

  // Points every copy made so far (and those this makes) at copies instead of sources.
  void Link() {
    while (!FToLink.empty()) {
      pSymbDef copy = FToLink.back();
      FToLink.pop_back();
      copy->vSymbDef = Record(copy->vSymbDef);
      if (copy->vArrDef && copy->vArrDef->aSymbDef) {
        // The array descriptor is copied as well, so redirecting the element link leaves the
        // source's descriptor untouched.
        copy->vArrDef = FArena.NewArrDef(*copy->vArrDef);
        copy->vArrDef->aSymbDef = Record(copy->vArrDef->aSymbDef);
      }
      copy->vSubDef = List(copy->vSubDef);
    }
  }

 private:
  TSymbolArena& FArena;
  TVarLoc FLocation;
  tTypDesc FKind;
  std::unordered_map<const tSymbDef*, pSymbDef> FRecords;
  std::unordered_map<const tSubDef*, pSubDef> FLists;
  std::vector<pSymbDef> FToLink;
};

bool HasLinks(const tSymbDef& record) {
  return record.vSymbDef || (record.vArrDef && record.vArrDef->aSymbDef) || record.vSubDef;
}

}  // namespace

pSymbDef CloneSymbol(TSymbolArena& arena, const tSymbDef* source, TVarLoc location, tTypDesc kind) {
  if (!source) return nullptr;
  if (!HasLinks(*source)) return CopyFor(arena, *source, location, kind);  // most: no graph to walk
  TCloner cloner(arena, location, kind);
  pSymbDef copy = cloner.Record(source);
  cloner.Link();
  return copy;
}

pSubDef CloneSubDef(TSymbolArena& arena, const tSubDef* source, TVarLoc location, tTypDesc kind) {
  TCloner cloner(arena, location, kind);
  pSubDef copy = cloner.List(source);
  cloner.Link();
  return copy;
}

}  // namespace zarvo
