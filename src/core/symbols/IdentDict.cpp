#include "core/symbols/IdentDict.h"

#include <cstdint>

#include "core/common/Text.h"

namespace zarvo {

// Case partners outside ASCII are always encoded in the same number of bytes and never
// pair with an ASCII letter, so hashing the length, the ASCII bytes folded and nothing of
// the other bytes gives equal names equal hashes.
std::size_t TNameHash::operator()(std::string_view name) const {
  uint64_t hash = 0xcbf29ce484222325u ^ name.size();
  for (char c : name) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) continue;
    if (byte >= 'a' && byte <= 'z') byte -= 0x20;
    hash = (hash ^ byte) * 0x100000001b3u;
  }
  return static_cast<std::size_t>(hash);
}

bool TNameEqual::operator()(std::string_view a, std::string_view b) const {
  return a.size() == b.size() && (a == b || EqualsNoCase(a, b));
}

bool TIdentDict::Add(std::string_view name, pSymbDef record) {
  return FEntries.emplace(std::string(name), record).second;
}

pSymbDef TIdentDict::Find(std::string_view name) const {
  const auto it = FEntries.find(name);
  return it == FEntries.end() ? nullptr : it->second;
}

}  // namespace zarvo
