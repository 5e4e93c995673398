#include "core/beautifier/CodeFormatterSegment.h"

#include <string>

#include "core/beautifier/BeautifierTokens.h"

namespace zarvo {

TSegmentEntry& TCodeFormatterSegment::Push(TBlockType type) {
  if (entries_.size() >= kCapacity) throw TFormatError(std::string(kStackOverflowMessage));
  return entries_.emplace_back(TSegmentEntry{type, FNIndent, 0, false, false, false});
}

void TCodeFormatterSegment::Pop() {
  const TSegmentEntry& entry = entries_.back();
  FNIndent = entry.savedIndent;
  if (entry.countsLevel) --FProcLevel;
  entries_.pop_back();
}

}  // namespace zarvo
