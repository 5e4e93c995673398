#include "core/settings/OptionLimits.h"

#include <algorithm>

namespace zarvo {

int DialogFontSize(int stored) { return stored >= kMinFontSize && stored <= kMaxFontSize ? stored : kFallbackFontSize; }

int DialogTabSize(int stored) { return std::clamp(stored, 0, kMaxTabSize); }

int EditorTabWidth(int tabSize) {
  // Wider stops than the dialog offers still come from a hand-edited file; the editor
  // draws up to 256 columns.
  return std::clamp(tabSize, 1, 256);
}

int AutoSaveIntervalMs(int minutes) { return std::clamp(minutes, kMinSaveMinutes, kMaxSaveMinutes) * 60000; }

}  // namespace zarvo
