/*
 * Runs the beautifier on the current editor. FormatBtnClick checks that an editable source with an
 * enabled command is open, saves it, and warns when errors are shown or the editor is still
 * modified. It then splits the text into lines and lets TCodeFormatterEngine rewrite them, using
 * the settings read from Beauti.ini in the home path. The result goes back with the editor's own
 * line ending. EnableCommands sets the command's enabled state, which FormatBtnClick checks again.
 * Caret and first visible line are captured before formatting and restored afterwards.
 */
#include "ui/beautifier/FormatCommand.h"

#include <QApplication>
#include <QThread>

#include "core/beautifier/CodeFormatterEngine.h"
#include "core/beautifier/CodeFormatterSettings.h"
#include "core/editor/FileKinds.h"
#include "ui/editor/KeyBindings.h"
#include "ui/editor/SyntMemo.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/ZarvoApplication.h"
#include "ui/workspace/Commands.h"

namespace zarvo {
namespace {

constexpr const char* kUnsureStateWarning =
    "The current state of the system\r\neither source modified or compiler errors\r\ncan lead to unexpected  "
    "formatting "
    "results!";

// The lines the formatter works on: split at LF, a CR before it dropped.
std::vector<std::string> LinesOf(std::string_view text) {
  // For example, "a\r\nb\n" yields "a", "b" and a final empty line. That empty line lets a
  // trailing line end survive the round trip through TextOf.
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    // At the last line, end is npos, which substr takes as "to the end".
    std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

// Puts lineEnd only between lines. The empty last line from LinesOf therefore restores a final
// line end.
std::string TextOf(const std::vector<std::string>& lines, std::string_view lineEnd) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += lineEnd;
    text += lines[i];
  }
  return text;
}

// Two beeps mark a failed run, unlike the single beep on success.
void TwoBeeps() {
  QApplication::beep();
  QThread::msleep(150);
  QApplication::beep();
}

}  // namespace

TFormatCommand::TFormatCommand(const TWorkspace& work, IEditorPages& pages, IMessages& messages)
    : QObject(work.Window), FWork(work), FPages(pages), FMessages(messages) {
  work.Commands.Bind(CommandId::FormatBtn, [this] { FormatBtnClick(); });
}

void TFormatCommand::EnableCommands() {
  const bool editor = FPages.HaveEditor();
  const std::string extension = editor ? UpperExtension(FPages.CurEditor()->FileName().toStdString()) : std::string();
  // Only the extensions .PAS and .PPAS enable the command; no open editor gives an empty
  // extension.
  FWork.Commands.Enable(CommandId::FormatBtn, extension == ".PAS" || extension == ".PPAS");
}

void TFormatCommand::EditorCommand(int command) {
  if (command == kBeautifierCommand) RunGuarded(FWork.Window, [this] { FormatBtnClick(); });
}

void TFormatCommand::FormatBtnClick() {
  // Repeats the enabled check because the editor key command reaches this method without going
  // through the button.
  if (!FPages.HaveEditor() || !FWork.Commands[CommandId::FormatBtn]->isEnabled() || FPages.CurEditor()->isReadOnly()) {
    QApplication::beep();
    return;
  }
  TSyntMemo* editor = FPages.CurEditor();
  if (IsTooShortToFormat(editor->Utf8Text())) return;
  // isModified is checked after this save, so the warning below appears when the editor is still
  // modified afterwards.
  FPages.SaveEditor(editor);
  if (FMessages.ErrorShown() || editor->isModified()) {
    QApplication::beep();
    if (MessageDlgC(QString::fromLatin1(kUnsureStateWarning), TMsgDlgType::Warning,
                    QMessageBox::Cancel | QMessageBox::Ignore) == QMessageBox::Cancel)
      return;
  }

  // Clears the selection before the text is read and replaced.
  editor->selectAll(false);
  std::vector<std::string> lines = LinesOf(editor->Utf8Text());
  int caretLine = 0, caretColumn = 0;
  editor->getCursorPosition(&caretLine, &caretColumn);
  const int topLine = editor->firstVisibleLine();

  TCodeFormatterEngine engine;
  TCodeFormatterConfigHandler::ImportFromFile((FWork.Config.HomePath + QStringLiteral("Beauti.ini")).toStdString(),
                                              engine.Settings);
  engine.OnAskInclude = [] {
    return MessageDlgC(QString::fromLatin1(kNoHeaderQuestion.data(), qsizetype(kNoHeaderQuestion.size())),
                       TMsgDlgType::Confirmation, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
  engine.OnMessage = [](std::string_view message) {
    MessageDlgC(QString::fromUtf8(message.data(), qsizetype(message.size())), TMsgDlgType::Error, QMessageBox::Ok);
  };
  // On failure the formatted lines are discarded and the editor text stays as it was.
  if (!engine.Execute(lines)) {
    TwoBeeps();
    return;
  }

  // One replacement of the lines that changed, one undo step: Ctrl+Z brings the text back
  // as it was.
  editor->ReplaceText(TextOf(lines, editor->eolMode() == QsciScintilla::EolWindows ? "\r\n" : "\n"));
  // Error marks refer to lines of the old text.
  editor->ClearAllErrors();
  // The caret line is clamped to the new last line, since formatting can shorten the text.
  editor->setCursorPosition(std::min(caretLine, editor->lines() - 1), caretColumn);
  editor->setFirstVisibleLine(topLine);
  FPages.UpdateStatusLine();
  QApplication::beep();
}

}  // namespace zarvo
