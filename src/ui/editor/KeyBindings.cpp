/*
 * Converts between portable key text and Qt's combined key code and binds the lexer library's keys
 * to an editor's command set.
 */
#include "ui/editor/KeyBindings.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QKeySequence>

#include "core/editor/LexerLibrary.h"
#include "ui/editor/SyntMemo.h"

namespace zarvo {

int KeyCodeOf(const QString& keys) {
  const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
  // Only the first key of a sequence is kept: "Ctrl+K, Ctrl+C" gives the code of Ctrl+K.
  return sequence.isEmpty() ? 0 : sequence[0].toCombined();
}

QString KeyTextOf(int keyCode) {
  return keyCode == 0 ? QString() : QKeySequence(keyCode).toString(QKeySequence::PortableText);
}

void ApplyKeyBindings(TSyntMemo& editor, const TLexerLibrary& library) {
  QsciCommandSet* commands = editor.standardCommands();
  for (const TKeyBinding& binding : library.KeyBindings()) {
    QsciCommand* command = commands->find(static_cast<QsciCommand::Command>(binding.command));
    const int key = KeyCodeOf(QString::fromStdString(binding.keys));
    // A command number the editor's set does not know goes to the window with its key.
    if (!command) {
      editor.SetWindowKey(binding.command, key);
      continue;
    }
    // A key of 0 clears the command's key; a non-zero key that validKey rejects is skipped,
    // leaving the key the command already had.
    if (key == 0 || QsciCommand::validKey(key)) command->setKey(key);
  }
}

}  // namespace zarvo
