#pragma once
// A dictionary from identifier name to identifier record. Names compare without regard to
// letter case, and adding a name that is already present fails.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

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

class TIdentDict {
 public:
  // False, with the dictionary unchanged, when the name is already present.
  bool Add(std::string_view name, pSymbDef record);
  // The record of the name; nothing when absent.
  pSymbDef Find(std::string_view name) const;
  std::size_t Count() const { return FEntries.size(); }
  void Clear() { FEntries.clear(); }

 private:
  std::unordered_map<std::string, pSymbDef, TNameHash, TNameEqual> FEntries;
};

}  // namespace zarvo
