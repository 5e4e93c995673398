/*
 * Interns spellings in an open-addressing table with linear probing, using a hash and a comparison
 * that ignore ASCII letter case. Find returns the stored entry or inserts the text. Grow doubles
 * the table once it is more than half full.
 */
#include "core/beautifier/WordSpellings.h"

#include <cstring>

namespace zarvo {

namespace {
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c + 0x20) : c; }

// Eight bytes at a time, with bit 5 set in each: texts that differ only in the case of
// their ASCII letters hash alike.
std::uint64_t NoCaseHash(std::string_view text) {
  constexpr std::uint64_t kCaseBits = 0x2020202020202020u, kMix = 0xff51afd7ed558ccdu;
  std::uint64_t hash = text.size() * 0x9e3779b97f4a7c15u;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    hash = (hash ^ (word | kCaseBits)) * kMix;
    hash ^= hash >> 32;
  }
  if (at < text.size()) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, text.size() - at);
    // The tail word is zero-padded, and only its real bytes get the case bit: 3 leftover bytes
    // shift kCaseBits right by 40.
    hash = (hash ^ (word | (kCaseBits >> (8 * (8 - (text.size() - at)))))) * kMix;
    hash ^= hash >> 32;
  }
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
  // The entry is copied before Grow moves the slots. Staying at most half full keeps an empty slot
  // for the probe loop to stop at.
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
