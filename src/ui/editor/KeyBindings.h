#pragma once
// Key bindings of the lexer library applied to an editor's commands.
#include <QString>

namespace zarvo {

class TLexerLibrary;
class TSyntMemo;

// Category of the editor's own commands in the lexer library.
inline constexpr const char* kEditorCategory = "Editor";

// Binds the library's keys to the editor's commands (a binding the editor does not know
// is left to the window that owns that command).
void ApplyKeyBindings(TSyntMemo& editor, const TLexerLibrary& library);

// A key in the library's portable text ("Ctrl+Shift+B") and back; 0 / "" for none.
int KeyCodeOf(const QString& keys);
QString KeyTextOf(int keyCode);

}  // namespace zarvo
