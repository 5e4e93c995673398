#pragma once
// The 32 editor behaviour bits of "EditorOpt": their names, the captions of their boxes in
// the options dialog, and the bit set the boxes make.
#include <array>
#include <cstdint>

namespace zarvo {

enum TEditorOptBit : int {
  soOverwriteBlocks,
  soPersistentBlocks,
  soEnableBlockSel,
  soDoubleClickLine,
  soKeepCaretInText,
  soCopyAsRTF,
  soHideSelection,
  soHideDynamic,
  soAutoIndentMode,
  soBackUnindent,
  soGroupUndo,
  soGroupRedo,
  soFixedLineHeight,
  soDragText,
  soCallapseEmptyLines,
  soAutoSelect,
  soKeepTrailingBlanks,
  soFloatMarkers,
  soUndoAfterSave,
  soDisableSelection,
  soAlwaysShowCaret,
  soDrawCurLineFocus,
  soHideCursorOnType,
  soScrollLastLine,
  soGreedySelect,
  soKeepSelMode,
  soSmartCaret,
  soBreakOnRightMargin,
  soOptimalFill,
  soFixedColumnMove,
  soVariableHorzScrollBar,
  soUnindentKeepAlign,
};

inline constexpr int kEditorOptBitCount = 32;

inline bool HasOption(uint32_t options, TEditorOptBit bit) { return (options >> bit) & 1u; }

// The caption of the bit's box in the group "Editor options"; empty for the one bit that
// has no box (soAutoSelect).
const char* EditorOptCaption(TEditorOptBit bit);

// The bit set after the boxes were confirmed: each bit with a box takes its box, the bit
// without one keeps its value in `before`.
uint32_t EditorOptFromBoxes(uint32_t before, const std::array<bool, kEditorOptBitCount>& boxes);

}  // namespace zarvo
