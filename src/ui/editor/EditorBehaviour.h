#pragma once
// The editor behaviour bits of the options ("EditorOpt") applied to a page; the bits
// without a counterpart in the editor are listed in docs/EDITOR_OPTIONS.md.
#include <cstdint>

namespace zarvo {

class TSyntMemo;

// The bits that have a counterpart in the editor.
enum TEditorOptBit : int {
  soKeepCaretInText = 4,
  soAutoIndentMode = 8,
  soBackUnindent = 9,
  soDrawCurLineFocus = 21,
  soScrollLastLine = 23,
  soVariableHorzScrollBar = 30,
};

inline bool HasOption(uint32_t options, TEditorOptBit bit) { return (options >> bit) & 1u; }

void ApplyEditorBehaviour(TSyntMemo& editor, uint32_t editorOpt);

}  // namespace zarvo
