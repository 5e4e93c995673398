/*
 * Plays keyboard macros in editor pages and keeps the macro dialog in step with the configured
 * language. An application-wide event filter watches key events on every TSyntMemo. When a
 * combination has a macro in the dialog's table, the filter claims the matching shortcut and types
 * the macro's text. LoadAll and MacroItemClick choose the macro file from the home path, the user
 * data folder and the language.
 */
#include "ui/macros/KeyMacros.h"

#include <QApplication>
#include <QKeyEvent>

#include "core/common/Paths.h"
#include "core/settings/MacroFile.h"
#include "ui/editor/SyntMemo.h"
#include "ui/macros/MacroEdit.h"
#include "ui/shared/QtText.h"
#include "ui/shared/ShortcutText.h"

namespace zarvo {
namespace {

// Only Shift, Ctrl and Alt are kept, so modifiers such as the keypad flag do not stop a
// combination from matching its stored key text.
QKeyCombination CombinationOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  return QKeyCombination(mods, Qt::Key(event.key()));
}

// Macros hold "\n" line breaks; this gives the break the editor's document uses.
QString LineBreakOf(const QsciScintilla& editor) {
  switch (editor.eolMode()) {
    case QsciScintilla::EolWindows: return QStringLiteral("\r\n");
    case QsciScintilla::EolMac: return QStringLiteral("\r");
    case QsciScintilla::EolUnix: break;
  }
  return QStringLiteral("\n");
}

}  // namespace

TKeyMacros::TKeyMacros(const TWorkspace& work) : QObject(work.Window), FWork(work) {
  FDialog = new TMacroEdit(work.Window);
  FWork.Commands.Bind(CommandId::EditMacros1, [this] { MacroItemClick(); });
  EnableCommands();
  // Installed on the application, the filter sees events for every object, not just this one's
  // children.
  qApp->installEventFilter(this);
}

QString TKeyMacros::Language() const { return Q(FWork.Toolchain.Control.Language); }

void TKeyMacros::EnableCommands() { FWork.Commands.Enable(CommandId::EditMacros1, !Language().isEmpty()); }

void TKeyMacros::LoadAll() {
  EnableCommands();
  if (Language().isEmpty()) {
    // Empty paths leave the dialog with an empty table and no file to save to.
    FDialog->LoadAll(QString(), QString());
    return;
  }
  const TMacroFilePaths paths = MacroFilePaths(S(FWork.Config.HomePath), UserDataFolder(), S(Language()));
  FDialog->LoadAll(Q(paths.read), Q(paths.write));
  FDialog->SetLanguage(Language());
}

void TKeyMacros::MacroItemClick() {
  if (Language().isEmpty()) return;
  // The language may have changed since the last project was loaded: the table must be
  // this language's before it is saved.
  const TMacroFilePaths paths = MacroFilePaths(S(FWork.Config.HomePath), UserDataFolder(), S(Language()));
  if (FDialog->MacroFile() != Q(paths.write)) LoadAll();
  FDialog->SetLanguage(Language());
  FDialog->exec();
}

// A read-only editor never receives macro text.
bool TKeyMacros::PlayMacro(TSyntMemo& editor, QKeyCombination key) {
  if (editor.isReadOnly()) return false;
  QString text = FDialog->MacroFor(ShortCutToText(key));
  if (text.isEmpty()) return false;
  // Wrapping the replacement in one undo action lets a single undo remove the whole macro.
  editor.beginUndoAction();
  // For example, "a\nb" becomes "a\r\nb" in an editor using Windows line ends.
  editor.replaceSelectedText(text.replace(QLatin1Char('\n'), LineBreakOf(editor)));
  editor.endUndoAction();
  return true;
}

bool TKeyMacros::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Returning false lets every other event through untouched.
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  auto* editor = qobject_cast<TSyntMemo*>(watched);
  if (!editor || editor->isReadOnly()) return false;
  const QKeyCombination key = CombinationOf(*static_cast<QKeyEvent*>(event));
  if (FDialog->MacroFor(ShortCutToText(key)).isEmpty()) return false;
  // A macro's key wins over a menu shortcut of the same combination while an editor has
  // the focus: the shortcut is overridden, and the key press then plays the macro.
  if (type == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  // A true result consumes the key press, so the editor does not also handle the key itself.
  return PlayMacro(*editor, key);
}

}  // namespace zarvo
