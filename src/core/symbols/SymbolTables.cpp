/*
 * Creates and frees the identifier tables of a slot.
 */
#include "core/symbols/SymbolTables.h"

namespace zarvo {

void TDict::CreateContainers() {
  varDict = std::make_unique<TIdentDict>();
  expDict = std::make_unique<TIdentDict>();
  varList.clear();
  expList.clear();
}

void FreeSymbolTables(TSlotSymbols& slot) {
  // The tables are cleared before the arena, so none is left holding records of a freed arena.
  for (TDict& table : slot.DictArr) table = TDict{};
  slot.Garbage.Free();
}

}  // namespace zarvo
