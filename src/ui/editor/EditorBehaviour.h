#pragma once
// The editor behaviour bits of the options ("EditorOpt") applied to a page; the bits
// without a counterpart in the editor are listed in docs/EDITOR_OPTIONS.md.
#include <cstdint>

#include "core/settings/EditorOptBits.h"

namespace zarvo {

class TSyntMemo;

void ApplyEditorBehaviour(TSyntMemo& editor, uint32_t editorOpt);

}  // namespace zarvo
