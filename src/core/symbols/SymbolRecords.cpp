#include "core/symbols/SymbolRecords.h"

namespace zarvo {

namespace {

struct TVarTypeInfo {
  std::string_view keyword;  // empty: no keyword denotes the type
  int32_t bytes;
  TVarMode mode;
  std::string_view name;
};

// Row t describes type t, and kVarTypeCount rows match the enum one for one, so a new type needs a
// new row at the same place. A size of 0 marks types whose size no keyword fixes.
constexpr std::array<TVarTypeInfo, kVarTypeCount> kVarTypes = {{
    {"", 0, mtNone, "???"},
    {"BYTE", 1, mtHex, "Byte"},
    {"CHAR", 1, mtChar, "Char"},
    {"BOOLEAN", 1, mtBool, "Boolean"},
    {"INTEGER", 2, mtDec, "Integer"},
    {"WORD", 2, mtHex, "Word"},
    {"POINTER", 2, mtHex, "Pointer"},
    {"LONGINT", 4, mtDec, "LongInt"},
    {"LONGWORD", 4, mtHex, "LongWord"},
    {"FLOAT", 4, mtFloat, "Float"},
    {"WORD64", 8, mtHex, "Word64"},
    {"INT64", 8, mtDec, "Int64"},
    {"FIX64", 8, mtDec, "Fix64"},
    {"DOUBLE", 8, mtFloat, "Double"},
    {"ARRAY", 0, mtNone, "Array"},
    {"STRING", 0, mtString, "String"},
    {"BITSET8", 1, mtEnum, "BitSet8"},
    {"BITSET16", 2, mtEnum, "BitSet16"},
    {"ENUM", 1, mtEnum, "Enum"},
    {"RECORD", 0, mtNone, "Record"},
    {"DEVICELOCK", 1, mtBool, "DevLock"},
    {"SEMAPHORE", 1, mtDec, "Sema"},
    {"PIPE", 0, mtNone, "Pipe"},
    {"FILE", 0, mtHex, "File"},
    {"BIT8", 1, mtBool, "Bit8"},
    {"BIT16", 2, mtBool, "Bit16"},
    {"PROCEDURE", 2, mtNone, "Procedure"},
    {"FUNCTION", 2, mtNone, "Function"},
    {"PROCESS", 2, mtNone, "Process"},
    {"TASK", 2, mtNone, "Task"},
    {"SYSTIMER8", 1, mtDec, "SysTimer8"},
    {"SYSTIMER", 2, mtDec, "SysTimer"},
    {"SYSTIMER32", 4, mtDec, "SysTimer32"},
    {"", 0, mtHex, "Pointer"},  // dtPtrRef: made by the trees, never read
    {"INT8", 1, mtDec, "Int8"},
}};

constexpr std::array<std::string_view, lcImm + 1> kVarLocNames = {
    "???",   "Register",   "Ports",     "iData",  "Global RAM", "xData", "EEPROM",
    "Local", "Local VAR^", "User Data", "BANK# ", "ROM",        "imm"};

constexpr std::array<std::string_view, mtNone + 1> kVarModeNames = {"hex", "dec", "chr",   "bin",    "bool", "enum",
                                                                    "flt", "str", "array", "record", "file", ""};

const TVarTypeInfo& InfoOf(TVarType type) { return kVarTypes[type < kVarTypeCount ? type : dtNone]; }

}  // namespace

const std::string& tEnumDef::Member(int64_t position) const {
  // The result is returned by reference, so the empty answer for positions outside enMemb must
  // outlive the call; a static gives it that.
  static const std::string kNone;
  return position >= 0 && position < static_cast<int64_t>(enMemb.size()) ? enMemb[position] : kNone;
}

TVarType KeywordVarType(std::string_view word) {
  // The search starts at 1 and an empty word returns first, so rows with an empty keyword (dtNone,
  // dtPtrRef) are never found by a word.
  if (word.empty()) return dtNone;
  for (int t = 1; t < kVarTypeCount; ++t)
    if (kVarTypes[t].keyword == word) return static_cast<TVarType>(t);
  return dtNone;
}

int32_t VarTypeBytes(TVarType type) { return InfoOf(type).bytes; }
TVarMode DefaultVarMode(TVarType type) { return InfoOf(type).mode; }
std::string_view VarTypeName(TVarType type) { return InfoOf(type).name; }

std::string_view VarLocName(TVarLoc location) {
  return location < kVarLocNames.size() ? kVarLocNames[location] : kVarLocNames[lcNone];
}

std::string_view VarModeName(TVarMode mode) {
  // Out of range gives an empty view, the same text as mtNone.
  return mode < kVarModeNames.size() ? kVarModeNames[mode] : std::string_view();
}

const tArrDef& ArrDefOf(const tSymbDef& record) {
  // Records without dimensions have a null vArrDef; the static empty description lets callers read
  // counts of 0 without a null check.
  static const tArrDef none;
  return record.vArrDef ? *record.vArrDef : none;
}

}  // namespace zarvo
