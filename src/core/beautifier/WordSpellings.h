#pragma once
// The first spelling of every text the reader met, found again in any letter case of its
// ASCII letters, with its reserved type worked out once. A long source repeats its words
// many times; each repeat then costs one hash and one comparison.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/editor/ReservedWords.h"

namespace zarvo {

class TWordSpellings {
 public:
  struct TEntry {
    std::string_view first;  // a view into the text where it was first met
    TReservedType reserved = rtNothing;
  };

  // The text's entry, made with the text as its first spelling when it is new. The text
  // must outlive the table.
  TEntry Find(std::string_view text);

 private:
  struct TSlot {
    TEntry entry;
    std::uint64_t hash = 0;
    bool used = false;
  };
  void Grow();

  std::vector<TSlot> FSlots = std::vector<TSlot>(1024);  // a power of two, at most half full
  std::size_t FCount = 0;
};

}  // namespace zarvo
