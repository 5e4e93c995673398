/*
 * Brings a place of an editor page into view: unfolds its line, scrolls so the line sits half a
 * screen below the top, then selects the range.
 */
#include "ui/search/EditorView.h"

#include <algorithm>

#include "ui/editor/SyntMemo.h"

namespace zarvo {

void ShowInEditor(TSyntMemo& editor, long position, long length) {
  const long line = editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position);
  editor.ensureLineVisible(static_cast<int>(line));
  const long visible = editor.SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, line);
  const long onScreen = editor.SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
  // Visible lines count here, not document lines, so folded text above does not shift the centre;
  // the top line is never below 0.
  editor.SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, std::max(0L, visible - onScreen / 2));
  editor.SendScintilla(QsciScintillaBase::SCI_SETSEL, position, position + length);
}

}  // namespace zarvo
