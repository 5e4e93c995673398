#include "ui/editor/EditorBehaviour.h"

#include "ui/editor/SyntMemo.h"

namespace zarvo {

void ApplyEditorBehaviour(TSyntMemo& editor, uint32_t opt) {
  editor.setAutoIndent(HasOption(opt, soAutoIndentMode));
  editor.setBackspaceUnindents(HasOption(opt, soBackUnindent));
  // A column block may reach past the line ends unless the caret is kept in the text.
  editor.SendScintilla(QsciScintillaBase::SCI_SETVIRTUALSPACEOPTIONS,
                       static_cast<long>(HasOption(opt, soKeepCaretInText) ? 0 : 1 /* SCVS_RECTANGULARSELECTION */));
  editor.setCaretLineVisible(HasOption(opt, soDrawCurLineFocus));
  editor.SendScintilla(QsciScintillaBase::SCI_SETENDATLASTLINE, static_cast<long>(!HasOption(opt, soScrollLastLine)));
  editor.SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING,
                       static_cast<long>(HasOption(opt, soVariableHorzScrollBar)));
}

}  // namespace zarvo
