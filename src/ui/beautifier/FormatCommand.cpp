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

std::vector<std::string> LinesOf(const QString& text) {
  std::vector<std::string> lines;
  for (QStringView line : QStringView(text).split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    lines.push_back(line.toUtf8().toStdString());
  }
  return lines;
}

QString TextOf(const std::vector<std::string>& lines, const QString& lineEnd) {
  QStringList list;
  for (const std::string& line : lines) list << QString::fromStdString(line);
  return list.join(lineEnd);
}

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
  FWork.Commands.Enable(CommandId::FormatBtn, extension == ".PAS" || extension == ".PPAS");
}

void TFormatCommand::EditorCommand(int command) {
  if (command == kBeautifierCommand) RunGuarded(FWork.Window, [this] { FormatBtnClick(); });
}

void TFormatCommand::FormatBtnClick() {
  if (!FPages.HaveEditor() || !FWork.Commands[CommandId::FormatBtn]->isEnabled() || FPages.CurEditor()->isReadOnly()) {
    QApplication::beep();
    return;
  }
  TSyntMemo* editor = FPages.CurEditor();
  if (IsTooShortToFormat(editor->text().toStdString())) return;
  FPages.SaveEditor(editor);
  if (FMessages.ErrorShown() || editor->isModified()) {
    QApplication::beep();
    if (MessageDlgC(QString::fromLatin1(kUnsureStateWarning), TMsgDlgType::Warning,
                    QMessageBox::Cancel | QMessageBox::Ignore) == QMessageBox::Cancel)
      return;
  }

  editor->selectAll(false);
  std::vector<std::string> lines = LinesOf(editor->text());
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
  if (!engine.Execute(lines)) {
    TwoBeeps();
    return;
  }

  // One replacement, one undo step: Ctrl+Z brings the text back as it was.
  editor->beginUndoAction();
  editor->selectAll(true);
  editor->replaceSelectedText(
      TextOf(lines, editor->eolMode() == QsciScintilla::EolWindows ? QStringLiteral("\r\n") : QStringLiteral("\n")));
  editor->endUndoAction();
  editor->ClearAllErrors();
  editor->setCursorPosition(std::min(caretLine, editor->lines() - 1), caretColumn);
  editor->setFirstVisibleLine(topLine);
  FPages.UpdateStatusLine();
  QApplication::beep();
}

}  // namespace zarvo
