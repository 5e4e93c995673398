#include "core/beautifier/WordSpellings.h"

namespace zarvo {

namespace {
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c + 0x20) : c; }

std::uint64_t NoCaseHash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037u;
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(LowerAscii(c))) * 1099511628211u;
  return hash;
}

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}
}  // namespace

TWordSpellings::TEntry TWordSpellings::Find(std::string_view text) {
  const std::uint64_t hash = NoCaseHash(text);
  const std::size_t mask = FSlots.size() - 1;
  std::size_t at = hash & mask;
  for (; FSlots[at].used; at = (at + 1) & mask)
    if (FSlots[at].hash == hash && SameNoCase(FSlots[at].entry.first, text)) return FSlots[at].entry;
  TSlot& slot = FSlots[at];
  slot = {{text, ReservedTypeOf(text)}, hash, true};
  const TEntry entry = slot.entry;
  if (++FCount * 2 > FSlots.size()) Grow();
  return entry;
}

void TWordSpellings::Grow() {
  std::vector<TSlot> old(FSlots.size() * 2);
  old.swap(FSlots);
  const std::size_t mask = FSlots.size() - 1;
  for (const TSlot& slot : old) {
    if (!slot.used) continue;
    std::size_t at = slot.hash & mask;
    while (FSlots[at].used) at = (at + 1) & mask;
    FSlots[at] = slot;
  }
}

}  // namespace zarvo
