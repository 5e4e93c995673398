/*
 * Maps each editor option bit to its checkbox caption and folds the dialog's boxes back into the
 * bit set.
 */
#include "core/settings/EditorOptBits.h"

namespace zarvo {
namespace {

// Indexed by bit number, so the order must follow TEditorOptBit; the empty entry at 15 marks the
// bit without a box.
constexpr std::array<const char*, kEditorOptBitCount> kCaptions = {
    "Overwrite blocks",
    "Persistent blocks",
    "Enable column selection",
    "Double click line",
    "Keep caret in text",
    "Copy to clipboard as RTF",
    "Hide selection (no focus)",
    "Hide dynamic (no focus)",
    "Auto indent mode",
    "Backspace unindents",
    "Group undo",
    "Group redo",
    "Fixed line height",
    "Enable text dragging",
    "Collapse empty lines",
    "",
    "Keep trailing blanks",
    "Float markers",
    "Undo after save",
    "Disable selection",
    "Show caret in read only mode",
    "Draw curent line focus",
    "Hide cursor on type",
    "Scroll to last line",
    "Greedy selection",
    "Keep selection mode",
    "Smart caret",
    "Word break on right margin",
    "Optimal fill",
    "Fixed column move",
    "Variable horizontal scroll bar",
    "Unindent keep align",
};

}  // namespace

// No range check: bit must lie in 0 to 31.
const char* EditorOptCaption(TEditorOptBit bit) { return kCaptions[static_cast<std::size_t>(bit)]; }

uint32_t EditorOptFromBoxes(uint32_t before, const std::array<bool, kEditorOptBitCount>& boxes) {
  uint32_t opt = before;
  for (int bit = 0; bit < kEditorOptBitCount; ++bit) {
    // The bit without a box keeps its value from before: with bit 15 set and every box cleared,
    // the result is 0x8000.
    if (*EditorOptCaption(TEditorOptBit(bit)) == '\0') continue;
    const uint32_t mask = 1u << bit;
    opt = boxes[static_cast<std::size_t>(bit)] ? (opt | mask) : (opt & ~mask);
  }
  return opt;
}

}  // namespace zarvo
