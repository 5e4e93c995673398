#include "core/symbols/CodeSection.h"

#include "core/common/Text.h"
#include "core/symbols/SymbolTokens.h"

namespace zarvo {

namespace {

// The first table whose unit name is the given one (letter case ignored); -1 for none.
int32_t UnitTable(const TSlotSymbols& slot, std::string_view unitName) {
  for (int32_t i = 0; i <= kMaxUnits; ++i)
    if (EqualsNoCase(slot.DictArr[i].uName, unitName)) return i;
  return -1;
}

void SetEntry(tSymbDef& routine, int64_t wordAddress) {
  routine.vAdr = wordAddress;
  routine.vValue = wordAddress;
}

// The routine's word address, in its unit's table and in the global one when that holds
// the same routine; else in the global table alone. False when neither knows the name.
bool SetRoutineAddress(TSlotSymbols& slot, int32_t unitTable, std::string_view line) {
  const std::string_view name = Argument(line, 1).text;
  const int64_t wordAddress = Argument(line, 3).value / 2;
  const TIdentDict* global = slot.DictArr[0].varDict.get();
  const TIdentDict* unit = unitTable >= 0 ? slot.DictArr[unitTable].varDict.get() : nullptr;
  if (const pSymbDef routine = unit ? unit->Find(name) : nullptr) {
    SetEntry(*routine, wordAddress);
    const pSymbDef same = global ? global->Find(name) : nullptr;
    if (same && EqualsNoCase(same->vUnit, routine->vUnit)) SetEntry(*same, wordAddress);
    return true;
  }
  const pSymbDef routine = global ? global->Find(name) : nullptr;
  if (routine) SetEntry(*routine, wordAddress);
  return routine != nullptr;
}

}  // namespace

void ReadCodeSection(TReadContext& ctx) {
  TSlotSymbols& slot = ctx.slot;
  int32_t unitTable = UnitTable(slot, slot.DictArr[0].uName);
  int32_t file = 0;
  for (std::size_t i = static_cast<std::size_t>(ctx.codeStart); i < ctx.lines.size(); ++i) {
    const std::string_view line = ctx.lines[i];
    if (line.starts_with("LINE") || line.starts_with("XLINE")) {
      if (file > 0) slot.FileNameArr[file].AddLine(Argument(line, 1).value, Argument(line, 3).value);
    } else if (line.starts_with("FUNC")) {
      if (!SetRoutineAddress(slot, unitTable, line)) {
        ctx.messages.ErrorsFound();
        return;
      }
    } else if (line.starts_with("UNIT")) {
      unitTable = UnitTable(slot, Argument(line, 1).text);
    } else if (line.starts_with("FILE")) {
      // A file that the declaration part did not name contributes code only.
      tFileType kind = ftIncl;
      int32_t unit = 0;
      file = FindOrAddFile(slot.FileNameArr, slot.FileNum, Argument(line, 1).text, kind, unit);
      if (file == 0) {
        ctx.messages.TooManyFiles();
        throw TReadAborted{};
      }
    }
  }
}

}  // namespace zarvo
