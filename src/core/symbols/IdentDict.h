#pragma once
// A dictionary from identifier name to identifier record. Names compare without regard to
// letter case, and adding a name that is already present fails.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/symbols/SymbolRecords.h"

namespace zarvo {

// Hash and equality of identifier names, letter case ignored, for any map keyed by name.
struct TNameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const;
};
struct TNameEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// An open-addressed table over one text of all its names: a lookup reads one slot and one
// name, wherever the table has grown to, instead of following a node per entry.
class TIdentDict {
 public:
  // False, with the dictionary unchanged, when the name is already present.
  bool Add(std::string_view name, pSymbDef record);
  // The record of the name; nothing when absent.
  pSymbDef Find(std::string_view name) const;
  std::size_t Count() const { return FCount; }
  void Clear();

 private:
  struct TSlot {
    std::size_t hash = 0;  // 0: empty; a name's hash is never 0
    std::size_t at = 0;    // the name in FNames
    std::size_t length = 0;
    pSymbDef record = nullptr;
  };

  static std::size_t HashOf(std::string_view name);
  // The slot that holds the name, or the empty slot where it would go.
  std::size_t SlotOf(std::string_view name, std::size_t hash) const;
  void Grow();

  std::vector<TSlot> FSlots;  // a power of two of them, at most three quarters used
  std::string FNames;
  std::size_t FCount = 0;
};

}  // namespace zarvo
