// Compiler messages of the current project: the error file (and the unused-identifier
// file) read after a tool run, each accepted message listed, marked in its editor and
// stepped through with the list's numbered buttons.
#include "ui/messages/Messages.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

#include "core/toolchain/CompilerMessages.h"
#include "ui/editor/SyntMemo.h"
#include "ui/messages/PickBox.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"
#include "ui/shared/ZarvoApplication.h"
#include "ui/workspace/Commands.h"

namespace zarvo {

// Builds the error panel hidden inside splitterV and wires the list, its context menu and the
// filter commands, so every later method can assume ErrorPanel, ErrorBox, ErrorPopup and
// ErrorCount exist.
TMessages::TMessages(const TWorkspace& work, QSplitter* splitterV, IEditorPages& pages, QMenu* editPopup)
    : QObject(work.Window), FWork(work), FSplitterV(splitterV), FPages(pages) {
  ErrorPanel = new QWidget(splitterV);
  ErrorPanel->setObjectName(QStringLiteral("ErrorPanel"));
  auto* errorLayout = new QVBoxLayout(ErrorPanel);
  errorLayout->setContentsMargins(0, 0, 0, 0);
  ErrorBox = new TPickBox(ErrorPanel);
  ErrorBox->setObjectName(QStringLiteral("ErrorBox"));
  ErrorPopup = new QMenu(work.Window);
  ErrorPopup->setObjectName(QStringLiteral("ErrorPopup"));
  ErrorPopup->addAction(work.Commands[CommandId::RemoveWarnings1]);
  ErrorBox->setContextMenuPolicy(Qt::CustomContextMenu);
  // popup takes screen coordinates, so the point the list reports in its own coordinates is mapped
  // to global first.
  connect(ErrorBox, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ErrorPopup->popup(ErrorBox->mapToGlobal(at)); });
  connect(ErrorBox, &TPickBox::Picked, this,
          [this](int row) { RunGuarded(FWork.Window, [this, row] { GetNextError(row); }); });
  errorLayout->addWidget(ErrorBox);
  ErrorPanel->hide();
  // The height the user drags the list to is the one it opens with next time.
  connect(splitterV, &QSplitter::splitterMoved, this, [this] {
    // A move while the panel is hidden or squeezed to zero height leaves the stored height alone,
    // so the next ShowError does not open the panel at zero.
    if (ErrorPanel->isVisible() && ErrorPanel->height() > 0) FWork.Config.ErrorBoxHeight = ErrorPanel->height();
  });

  ErrorCount = new QLabel(QStringLiteral("Errors: 0"), work.Window);
  ErrorCount->setObjectName(QStringLiteral("ErrorCount"));
  ErrorCount->setFrameShape(QFrame::StyledPanel);

  // The list's popup entry and the editor menu's "hide all" run the same handler.
  work.Commands.Bind(CommandId::RemoveWarnings1, [this] { HideAllWarningsClick(); });
  work.Commands.Bind(CommandId::EditShowAllWarnings, [this] { ShowAllWarningsClick(); });
  work.Commands.Bind(CommandId::EditHideAllWarnings, [this] { HideAllWarningsClick(); });
  // Each toggle passes a pointer to the TMessageFilters member it flips, so one handler serves all
  // three switches.
  work.Commands.Bind(CommandId::EditToggleCommonWarnings,
                     [this] { ToggleFilterClick(&TMessageFilters::ShowWarnings); });
  work.Commands.Bind(CommandId::EditToggleUnusedVars, [this] { ToggleFilterClick(&TMessageFilters::ShowUnused); });
  work.Commands.Bind(CommandId::EditToggleUnusedProcs, [this] { ToggleFilterClick(&TMessageFilters::ShowUnusedP); });
  // The enabled and ticked states are set just before the editor popup opens, so they reflect the
  // list as it is at that moment.
  connect(editPopup, &QMenu::aboutToShow, this, [this] { EnableFilterCommands(); });
}

bool TMessages::ErrorShown() const { return ErrorPanel->isVisible(); }

void TMessages::ShowError() {
  if (ErrorPanel->isVisible()) return;
  ErrorPanel->show();
  // Example: with a stored height of 300 and a splitter 400 high, the height is min(300, 200) =
  // 200 and the sizes are {200, 200}; with a stored 100 they are {300, 100}. The max(0, ...) keeps
  // the first size from going negative.
  const int height = std::min(FWork.Config.ErrorBoxHeight, FSplitterV->height() / 2);
  FSplitterV->setSizes({std::max(0, FSplitterV->height() - height), height});
}

void TMessages::HideError() {
  // Hiding also empties the list and sets the count back to 0, so a hidden panel never keeps old
  // rows.
  if (!ErrorPanel->isVisible()) return;
  ErrorPanel->hide();
  ErrorBox->clear();
  UpdateErrorCount();
  FPages.UpdateStatusLine();
}

void TMessages::UpdateErrorCount() {
  const int errors = ErrorBox->count();
  ErrorCount->setText(QStringLiteral("Errors: %1").arg(errors));
  ErrorCount->setStyleSheet(errors > 0 ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

// Clears the marks, the list and the counters of the current project before a check.
void TMessages::ResetMessages() {
  // Pages are walked by index; a page for which GetEditor returns null is skipped.
  for (int i = 0; i < FWork.Slots.EditorsPageCtrl()->count(); ++i)
    if (TSyntMemo* editor = FPages.GetEditor(i)) {
      editor->ClearAllErrors();
      editor->ClearAllWarnings();
    }
  List().Reset();
  ErrorBox->clear();
  UpdateErrorCount();
}

// Returns false, and shows nothing, when TakePlace reports no room with a negative place, or when
// no editor is open for a message that is not pcu; otherwise the row is listed, recorded, counted
// and the panel shown.
bool TMessages::AcceptMessage(const TCompilerMessage& message, bool JumpTo) {
  TMessageList& list = List();
  const int place = list.TakePlace();
  if (place < 0) return false;
  const bool readOnly = FWork.Slots.Slot().ReadOnly;
  QString file = Q(message.fName);
  if (!message.pcu) {
    // An existing file is opened and recorded by its absolute path; a missing one falls back to
    // the current editor's file, so the mark still lands in an open page.
    if (QFileInfo::exists(file)) {
      file = QFileInfo(file).absoluteFilePath();
      FPages.OpenAFile(file, false, readOnly);
    } else if (FPages.HaveEditor()) {
      file = FPages.CurEditor()->FileName();
    }
    if (!FPages.HaveEditor()) return false;
    TSyntMemo* editor = FPages.CurEditor();
    // The numbers are the file's word: where they point past the text, the caret stops at
    // its end, and what a message costs never depends on them.
    const int line = std::clamp(message.Line, 0, std::max(0, editor->lines() - 1));
    const int column = std::clamp(message.Column, 0, editor->LineTextLength(line));
    editor->setCursorPosition(line, column);
    // Scintilla's SCI_VERTICALCENTRECARET scrolls the caret's line to the middle of the view.
    editor->SendScintilla(QsciScintillaBase::SCI_VERTICALCENTRECARET);
    if (message.countsAsWarning()) list.CountWarning();
    // The mark is keyed by place, the same number GetNextError later hands to GotoErrorMark.
    editor->SetError(place, message.soft());
    if (JumpTo) {
      editor->setFirstVisibleLine(std::max(1, line - 4));
      editor->setCursorPosition(line, column);
    }
  }
  // A pcu message skips the editor part and only gets its row and its record.
  const std::string row = ListRowText(message);
  ErrorBox->AddRow(Q(row));
  // The record keeps the message's own Line and Column, not the clamped ones.
  list.Record(place, S(file), message.Line, message.Column, row);
  UpdateErrorCount();
  ShowError();
  return true;
}

// Returns true when messages are listed, except when the warnings box is answered Ignore; returns
// false when the error file is not readable or no line is accepted.
bool TMessages::CheckForErrors(const QString& cmdParam, bool JumpTo) {
  ResetMessages();
  List().ClearCompError();
  const std::string errorFile = ExtendFName(FWork.Slots.Slot().ErrorFile.toStdString(), FPages.MacroValues());
  TMessageFileReader reader(errorFile);
  // The report is built with -1 for the last message and the warning count, and a box is shown
  // only when CheckReport chooses the "no errors" box.
  const auto noErrorsBox = [&] {
    const TCheckReport report =
        CheckReport(cmdParam.toStdString(), -1, -1, List().Filters.ShowWarnings, FWork.Config.ErrorPopupOption);
    if (report.box == TCheckBox::NoErrors) MessageDlgC(Q(report.text), TMsgDlgType::Information, QMessageBox::Ok);
  };
  // Only a missing file brings the "no errors" box; any other unreadable state hides the panel
  // silently.
  if (reader.State() != TMessageFileState::Readable) {
    HideError();
    if (reader.State() == TMessageFileState::Missing) noErrorsBox();
    return false;
  }
  FPages.RefreshFiles(true);
  // The file yields at most ten lines; a line that is not a message still uses one up.
  for (int index = 0; index < kMaxMessages; ++index) {
    const auto line = reader.NextLine();
    if (!line) break;
    if (const auto message = HandleErrorLine(*line, FWork.Toolchain.Control.errorDelimiters, List().Filters))
      AcceptMessage(*message, JumpTo);
  }
  // When every line was filtered out or rejected, the result is the same as for a missing file.
  if (ErrorBox->count() == 0) {
    HideError();
    noErrorsBox();
    return false;
  }
  if (JumpTo && FWork.Config.Options.MsgBeep) QApplication::beep();
  // Finish runs before GetNextError(0) opens the first message and selects its row.
  List().Finish(true);
  GetNextError(0);
  FPages.ShowMainCaption();
  FWork.Window->activateWindow();
  const TMessageList& list = List();
  const TCheckReport report = CheckReport(cmdParam.toStdString(), list.LastMessage(), list.Warnings(),
                                          list.Filters.ShowWarnings, FWork.Config.ErrorPopupOption);
  // Warnings box: Abort returns true and Ignore returns false. Errors box: true after OK. Any
  // other choice of box: true with nothing shown.
  switch (report.box) {
    case TCheckBox::Warnings:
      return MessageDlgC(Q(report.text), TMsgDlgType::Warning, QMessageBox::Abort | QMessageBox::Ignore) ==
             QMessageBox::Abort;
    case TCheckBox::Errors: MessageDlgC(Q(report.text), TMsgDlgType::Error, QMessageBox::Ok); return true;
    default: return true;
  }
}

// Reads the unused-identifier file named after the error file. A missing file hides the panel, and
// a nearly empty one returns false at once; unlike CheckForErrors there is no beep and no report
// box.
bool TMessages::CheckForUnused(bool JumpTo) {
  ResetMessages();
  const std::string errorFile = ExtendFName(FWork.Slots.Slot().ErrorFile.toStdString(), FPages.MacroValues());
  TMessageFileReader reader(UnusedFileName(errorFile));
  if (reader.State() == TMessageFileState::Missing) {
    HideError();
    return false;
  }
  if (reader.State() == TMessageFileState::NearlyEmpty) return false;
  FPages.RefreshFiles(true);
  // Hidden lines do not count here: reading goes on until ten messages were taken.
  while (ErrorBox->count() < kMaxMessages) {
    const auto line = reader.NextLine();
    if (!line) break;
    if (const auto message = HandleErrorLine(*line, FWork.Toolchain.Control.errorDelimiters, List().Filters))
      AcceptMessage(*message, JumpTo);
  }
  if (ErrorBox->count() == 0) return false;
  // Finish gets false here and true after an error check.
  List().Finish(false);
  GetNextError(0);
  FPages.ShowMainCaption();
  FWork.Window->activateWindow();
  return true;
}

// Does nothing when there is no place at i, or when its file name is empty or names no existing
// file.
void TMessages::GetNextError(int i) {
  const TMessageList::TPlace* place = List().Place(i);
  if (!place) return;
  const QString file = Q(place->fName);
  if (file.isEmpty() || !QFileInfo::exists(file)) return;
  FPages.OpenAFile(file, false, FWork.Slots.Slot().ReadOnly);
  if (FPages.HaveEditor()) FPages.CurEditor()->GotoErrorMark(i);
  // Select gets the row's text back from the list box, the same text ListRowText gave it.
  List().Select(i, S(ErrorBox->RowText(i)));
  ErrorBox->setCurrentRow(i);
}

void TMessages::ShowAllWarningsClick() {
  // All filters go on before the unused file is read again; ResetMessages inside CheckForUnused
  // clears the list as well.
  List().SetAllFilters(true);
  if (ErrorPanel->isVisible()) ErrorBox->clear();
  CheckForUnused(true);
}

void TMessages::HideAllWarningsClick() {
  // Works only while the panel is open; the filters are switched off before the error file is read
  // again, with an empty command parameter.
  if (!ErrorPanel->isVisible()) return;
  HideError();
  List().SetAllFilters(false);
  CheckForErrors(QString(), true);
}

void TMessages::ToggleFilterClick(bool TMessageFilters::*filter) {
  TMessageFilters& filters = List().Filters;
  // Switching a filter on reads the unused file again; switching it off goes through Refilter,
  // which reads the unused file while any filter is still on and the error file otherwise.
  filters.*filter = !(filters.*filter);
  if (filters.*filter)
    CheckForUnused(true);
  else
    Refilter();
}

void TMessages::Refilter() {
  if (List().AnyFilter()) {
    CheckForUnused(true);
    return;
  }
  HideError();
  CheckForErrors(QString(), true);
}

void TMessages::EnableFilterCommands() {
  // The message filters work while the last check found no errors, ticked from the switches.
  const TMessageList& list = List();
  // The commands are enabled only with an editor open and no compile error recorded; a switch is
  // ticked only while the commands are enabled.
  const bool filters = FPages.HaveEditor() && !list.CompError();
  for (CommandId id :
       {CommandId::EditShowAllWarnings, CommandId::EditHideAllWarnings, CommandId::EditToggleCommonWarnings,
        CommandId::EditToggleUnusedVars, CommandId::EditToggleUnusedProcs})
    FWork.Commands.Enable(id, filters);
  FWork.Commands.Check(CommandId::EditToggleCommonWarnings, filters && list.Filters.ShowWarnings);
  FWork.Commands.Check(CommandId::EditToggleUnusedVars, filters && list.Filters.ShowUnused);
  FWork.Commands.Check(CommandId::EditToggleUnusedProcs, filters && list.Filters.ShowUnusedP);
}

}  // namespace zarvo
