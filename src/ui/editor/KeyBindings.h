#pragma once
// Key bindings of the lexer library applied to an editor's commands.
#include <QString>

namespace zarvo {

class TLexerLibrary;
class TSyntMemo;

// Category of the editor's own commands in the lexer library.
inline constexpr const char* kEditorCategory = "Editor";
// The window's own editor command: the beautifier (Ctrl+D unless the user maps it).
inline constexpr int kBeautifierCommand = 888;

// Binds the library's keys to the editor's commands; a command the editor does not know
// belongs to the window, and its key is handed to the window (TSyntMemo::WindowCommand).
void ApplyKeyBindings(TSyntMemo& editor, const TLexerLibrary& library);

// A key in the library's portable text ("Ctrl+Shift+B") and back; 0 / "" for none.
int KeyCodeOf(const QString& keys);
QString KeyTextOf(int keyCode);

}  // namespace zarvo
