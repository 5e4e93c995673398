/*
 * Keeps the layout's block stack: Push saves FNIndent in each new entry, and Pop restores it.
 */
#include "core/beautifier/CodeFormatterSegment.h"

#include <string>

#include "core/beautifier/BeautifierTokens.h"

namespace zarvo {

TSegmentEntry& TCodeFormatterSegment::Push(TBlockType type) {
  if (FEntries.size() >= kCapacity) throw TFormatError(std::string(kStackOverflowMessage));
  // Entries start with aux 0 and every flag off; callers fill them in through the returned
  // reference.
  return FEntries.emplace_back(TSegmentEntry{type, FNIndent, 0, false, false, false});
}

void TCodeFormatterSegment::Pop() {
  const TSegmentEntry& entry = FEntries.back();
  FNIndent = entry.savedIndent;
  if (entry.countsLevel) --FProcLevel;
  FEntries.pop_back();
}

}  // namespace zarvo
