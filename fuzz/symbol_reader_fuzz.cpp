// The symbol file reader on arbitrary bytes: it must neither crash nor hang nor grow
// without bound, and what it leaves in the tables must keep the tables' limits. The
// records are then used the way trees and hints use them: value texts and copies.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "core/symbols/SymbolFileReader.h"
#include "core/symbols/SymbolMessages.h"
#include "core/symbols/SymbolValueText.h"
#include "support/SymbolLoad.h"

namespace {

using namespace zarvo;

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckRecord(const tSymbDef& r) {
  Check(r.vFileNum >= 0 && r.vFileNum <= kMaxSourceFiles);
  if (r.vSubDef) Check(r.vSubDef->size() <= static_cast<std::size_t>(kMaxSubDefEntries));
  if (r.vEnumDef) Check(r.vEnumDef->enMemb.size() <= static_cast<std::size_t>(tEnumDef::kMaxMembers));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static TSymbolFileReader reader;
  static testing::TSymbolHost host = [] {
    testing::TSymbolHost quiet;
    quiet.mainFile = "fuzz.pas";
    quiet.projName = "fuzz";
    quiet.onRecord = [](const tSymbDef& record) { FormatSymbolValue(record); };
    return quiet;
  }();
  static TSlotSymbols slot;
  FreeSymbolTables(slot);
  try {
    reader.ReadSymbolBytes(slot, host, std::string(reinterpret_cast<const char*>(data), size));
  } catch (const ESymbolTableError&) {
    // a refused name ends the load; what was read stays
  }
  Check(slot.FileNum >= 0 && slot.FileNum <= kMaxSourceFiles);
  for (int32_t i = 1; i <= slot.FileNum; ++i)
    Check(slot.FileNameArr[i].fLineArr.size() <= static_cast<std::size_t>(kMaxLineIndex) + 1);
  // Copies as the trees make them, within a bound of their own.
  slot.Garbage.SetLimit((std::size_t{1} << 16) * sizeof(tSymbDef));
  try {
    for (const TDict& table : slot.DictArr) {
      if (!table.varDict) continue;
      for (const std::string& name : table.varList) {
        const pSymbDef record = table.varDict->Find(name);
        Check(record != nullptr);
        CheckRecord(*record);
        FormatSymbolValue(*record);
        const pSymbDef copy = CloneSymbol(slot.Garbage, record, lcGData, tdVar);
        Check(copy->vVarLoc == lcGData && copy->vTypDesc == tdVar);
      }
    }
  } catch (const std::bad_alloc&) {
  }
  return 0;
}
