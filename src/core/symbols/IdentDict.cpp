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

std::size_t TIdentDict::HashOf(std::string_view name) { return TNameHash{}(name) | 1; }

std::size_t TIdentDict::SlotOf(std::string_view name, std::size_t hash) const {
  const std::size_t mask = FSlots.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const TSlot& slot = FSlots[i];
    if (slot.hash == 0) return i;
    if (slot.hash == hash && TNameEqual{}(std::string_view(FNames).substr(slot.at, slot.length), name)) return i;
  }
}

void TIdentDict::Grow() {
  std::vector<TSlot> old = std::move(FSlots);
  FSlots.assign(old.empty() ? 16 : old.size() * 2, TSlot{});
  const std::size_t mask = FSlots.size() - 1;
  for (const TSlot& slot : old) {
    if (slot.hash == 0) continue;
    std::size_t i = slot.hash & mask;
    while (FSlots[i].hash != 0) i = (i + 1) & mask;
    FSlots[i] = slot;
  }
}

bool TIdentDict::Add(std::string_view name, pSymbDef record) {
  if ((FCount + 1) * 4 > FSlots.size() * 3) Grow();
  const std::size_t hash = HashOf(name);
  TSlot& slot = FSlots[SlotOf(name, hash)];
  if (slot.hash != 0) return false;
  slot = {hash, FNames.size(), name.size(), record};
  FNames += name;
  ++FCount;
  return true;
}

pSymbDef TIdentDict::Find(std::string_view name) const {
  if (FSlots.empty()) return nullptr;
  const TSlot& slot = FSlots[SlotOf(name, HashOf(name))];
  return slot.hash == 0 ? nullptr : slot.record;
}

void TIdentDict::Clear() {
  FSlots.clear();
  FNames.clear();
  FCount = 0;
}

}  // namespace zarvo
