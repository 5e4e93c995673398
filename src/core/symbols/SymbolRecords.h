#pragma once
// The identifier record and its parts, as the compiler's symbol file describes them: data
// type, memory location, display mode, declaration kind, array, enumeration and member
// lists. Records are owned by the slot's arena (SymbolArena.h), never by a table.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

enum TVarType : uint8_t {
  dtNone,
  dtByte,
  dtChar,
  dtBoolean,
  dtInteger,
  dtWord,
  dtPointer,
  dtLongInt,
  dtLongWord,
  dtFloat,
  dtWord64,
  dtInt64,
  dtFix64,
  dtDouble,
  dtArray,
  dtString,
  dtBitSet8,
  dtBitSet16,
  dtEnum,
  dtRecord,
  dtDevLock,
  dtSema,
  dtPipe,
  dtFile,
  dtBit8,
  dtBit16,
  dtProc,
  dtFunc,
  dtProcess,
  dtTask,
  dtSysTimer8,
  dtSysTimer,
  dtSysTimer32,
  dtPtrRef,
  dtInt8,
};
inline constexpr int kVarTypeCount = dtInt8 + 1;

enum TVarLoc : uint8_t {
  lcNone,
  lcDData,
  lcPData,
  lcIData,
  lcGData,
  lcXData,
  lcEEprom,
  lcLData,
  lcLDataPtr,
  lcUData,
  lcBData,
  lcRom,
  lcImm,
};

enum TVarMode : uint8_t {
  mtHex,
  mtDec,
  mtChar,
  mtBinary,
  mtBool,
  mtEnum,
  mtFloat,
  mtString,
  mtArray,
  mtRecord,
  mtFile,
  mtNone,
};

enum tTypDesc : uint8_t {
  tdType,
  tdVar,
  tdConst,
  tdImm,
  tdEEprom,
  tdLocalV,
  tdLocalP,
  tdLocalT,
  tdLocalC,
  tdProc,
  tdFunc,
  tdProcess,
  tdBData,
};

struct tSymbDef;
using pSymbDef = tSymbDef*;

// An enumeration or bit set: member names by position (at most 256; positions past the
// last named member read as empty).
struct tEnumDef {
  static constexpr int kMaxMembers = 256;
  std::string enName;
  std::vector<std::string> enMemb;

  const std::string& Member(int64_t position) const;
};
using pEnumDef = tEnumDef*;

// Record members (entry 0 carries the record's size, members from entry 1) or the locals
// of a routine (from entry 0). Never more than 129 entries.
using tSubDef = std::vector<pSymbDef>;
using pSubDef = tSubDef*;
inline constexpr int kMaxSubDefEntries = 129;

// An array's dimensions and element. Only arrays, and pipes and pointers of arrays, have
// one: it lives in the arena beside the records, so the many records without dimensions
// stay small.
struct tArrDef {
  std::array<std::string, 4> aString;  // "[first..last]" per present dimension
  pEnumDef aEnum = nullptr;
  int32_t aBytes = 0;           // total size
  int32_t aMembers = 0;         // total element count
  pSymbDef aSymbDef = nullptr;  // the element
  // Per dimension the first index and the element count; a count of 0: no dimension.
  int32_t aLevS1 = 0, aLevE1 = 0, aLevS2 = 0, aLevE2 = 0;
  int32_t aLevS3 = 0, aLevE3 = 0, aLevS4 = 0, aLevE4 = 0;
};
using pArrDef = tArrDef*;

// A symbol file holds millions of these: fields are ordered so that none pads.
struct tSymbDef {
  std::string vName;
  std::string vDecl;  // a routine's declaration text
  std::string vUnit;
  std::string vString;          // routine named by a constant pointer to a routine
  int64_t vAdr = 0;             // address, immediate value, or a routine's word address
  int64_t vValue = 0;           // a routine's word address
  pSymbDef vSymbDef = nullptr;  // a pointer's target type, copied
  pSymbDef vPtrRef = nullptr;   // set by the symbol trees
  pArrDef vArrDef = nullptr;    // shared by copies; replaced, never changed, once set
  pSubDef vSubDef = nullptr;
  pEnumDef vEnumDef = nullptr;
  void* vTree = nullptr;  // the symbol tree showing the identifier, and its node: the
  void* vNode = nullptr;  // trees own their meaning
  int32_t vBytes = 0;
  int32_t vPipeCnt = 0;
  int32_t vLine = 0;
  int32_t vFileNum = 0;
  TVarType vVarType = dtNone;
  TVarType vSubType = dtNone;  // pointer target; element of an array, pipe or file
  TVarLoc vVarLoc = lcNone;
  tTypDesc vTypDesc = tdType;
  TVarMode vVarMode = mtHex;
  bool vWatch = false;
  bool vExported = false;
  bool vRemoved = false;
};

// The record's array description, or an empty one (no dimension, no element).
const tArrDef& ArrDefOf(const tSymbDef& record);

// The type keyword of the symbol file (exact, upper case); dtNone for any other word.
TVarType KeywordVarType(std::string_view word);
// Size in bytes that the keyword sets.
int32_t VarTypeBytes(TVarType type);
TVarMode DefaultVarMode(TVarType type);

// Display names of the trees and hints; "???" for values outside the tables.
std::string_view VarTypeName(TVarType type);
std::string_view VarLocName(TVarLoc location);
std::string_view VarModeName(TVarMode mode);  // empty for mtNone

}  // namespace zarvo
