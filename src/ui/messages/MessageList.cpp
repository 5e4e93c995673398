// Compiler messages of the current project: the error file (and the unused-identifier
// file) read after a tool run, each accepted message listed, marked in its editor and
// stepped through with the list's numbered buttons.
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>

#include "ui/shared/MessageDlg.h"
#include "ui/app/ZarvoMainForm.h"
#include "ui/editor/SyntMemo.h"
#include "core/toolchain/CompilerMessages.h"
#include "ui/messages/PickBox.h"

namespace zarvo {
namespace {

// Local conversion from the core's std::string values.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The project slot's three show flags, in the order TMessageFilters takes them; HandleErrorLine
// uses them to drop hidden messages.
TMessageFilters FiltersOf(const tProjRec& slot) { return {slot.ShowUnused, slot.ShowUnusedP, slot.ShowWarnings}; }

}  // namespace

void TZarvoMainForm::ShowError() {
  // An already visible panel keeps the user's current split.
  if (ErrorPanel->isVisible()) return;
  ErrorPanel->show();
  // The panel keeps its own height and the editors get the rest; std::max keeps the first size
  // from going negative in a short splitter.
  SplitterV->setSizes({std::max(0, SplitterV->height() - ErrorPanel->height()), ErrorPanel->height()});
}

void TZarvoMainForm::HideError() {
  if (!ErrorPanel->isVisible()) return;
  ErrorPanel->hide();
  ErrorBox->clear();
  UpdateStatusLine();
}

// Clears the marks, the list and the counters of the current project before a check.
void TZarvoMainForm::ResetMessages() {
  for (int i = 0; i < EditorsPageCtrl()->count(); ++i)
    if (TSyntMemo* editor = GetEditor(i)) {
      editor->ClearAllErrors();
      editor->ClearAllWarnings();
    }
  tProjRec& slot = Slot();
  // Entries are emptied so that GetNextError ignores indexes without a message.
  slot.ErrorList.fill({});
  ErrorBox->clear();
  // -1 means no message yet, so the first accepted one gets index 0.
  slot.CurError = slot.Warnings = slot.lastError = -1;
}

bool TZarvoMainForm::AcceptMessage(const TCompilerMessage& message, bool JumpTo) {
  tProjRec& slot = Slot();
  // Messages that find no page still take a place; the list has room for so many only.
  if (slot.CurError + 1 >= static_cast<int>(slot.ErrorList.size())) return false;
  ++slot.CurError;
  QString file = Q(message.fName);
  // A pcu message opens no file and sets no mark; it is only listed, under the name it came with.
  if (!message.pcu) {
    if (QFileInfo::exists(file)) {
      file = QFileInfo(file).absoluteFilePath();
      OpenAFile(file, false, slot.ReadOnly);
    } else if (HaveEditor()) {
      file = CurEditor()->FileName();
    }
    if (!HaveEditor()) return false;
    TSyntMemo* editor = CurEditor();
    editor->setCursorPosition(message.Line, message.Column);
    editor->SendScintilla(QsciScintillaBase::SCI_VERTICALCENTRECARET);
    if (message.countsAsWarning()) ++slot.Warnings;
    // The mark carries the message's index, which GotoErrorMark later uses to find it again.
    editor->SetError(slot.CurError, message.soft());
    if (JumpTo) {
      editor->setFirstVisibleLine(std::max(1, message.Line - 4));
      editor->setCursorPosition(message.Line, message.Column);
    }
  }
  slot.ErrStr = Q(ListRowText(message));
  ErrorBox->AddRow(slot.ErrStr);
  // The panel is sized to show every row: the row count times the row height, plus one, plus the
  // frame on both sides.
  ErrorPanel->setFixedHeight(ErrorBox->count() * TPickBox::kRowHeight + 1 + ErrorBox->frameWidth() * 2);
  // The entry's index matches the row the message got in ErrorBox.
  slot.ErrorList[static_cast<std::size_t>(slot.CurError)] = {file, message.Line, message.Column, slot.CurError};
  ShowError();
  return true;
}

bool TZarvoMainForm::CheckForErrors(const QString& cmdParam, bool JumpTo) {
  tProjRec& slot = Slot();
  ResetMessages();
  slot.CompError = false;
  const std::string errorFile = ExtendFName(slot.ErrorFile.toStdString(), MacroValues());
  TMessageFileReader reader(errorFile);
  const auto noErrorsBox = [&] {
    // With -1 for both counts, the report tells whether a "no errors" box is due under the current
    // options.
    const TCheckReport report = CheckReport(cmdParam.toStdString(), -1, -1, slot.ShowWarnings, ErrorPopupOption);
    if (report.box == TCheckBox::NoErrors) MessageDlgC(Q(report.text), TMsgDlgType::Information, QMessageBox::Ok);
  };
  if (reader.State() != TMessageFileState::Readable) {
    HideError();
    // Any other unreadable state just hides the panel, without the box.
    if (reader.State() == TMessageFileState::Missing) noErrorsBox();
    return false;
  }
  RefreshFiles(true);
  // The file yields at most ten lines; a line that is not a message still uses one up.
  for (int index = 0; index < kMaxMessages; ++index) {
    const auto line = reader.NextLine();
    if (!line) break;
    if (const auto message = HandleErrorLine(*line, Control.errorDelimiters, FiltersOf(slot)))
      AcceptMessage(*message, JumpTo);
  }
  if (ErrorBox->count() == 0) {
    HideError();
    noErrorsBox();
    return false;
  }
  if (JumpTo && Options.MsgBeep) QApplication::beep();
  slot.CompError = true;
  // lastError keeps the index of the last message accepted; GetNextError(0) then jumps to the
  // first.
  slot.lastError = slot.CurError;
  GetNextError(0);
  SetMainCaption(ProjName(), CurEditor() ? CurEditor()->FileName() : QString());
  activateWindow();
  const TCheckReport report =
      CheckReport(cmdParam.toStdString(), slot.lastError, slot.Warnings, slot.ShowWarnings, ErrorPopupOption);
  switch (report.box) {
    case TCheckBox::Warnings:
      // After a warnings box, the result is true only when the user picks Abort; Ignore gives
      // false.
      return MessageDlgC(Q(report.text), TMsgDlgType::Warning, QMessageBox::Abort | QMessageBox::Ignore) ==
             QMessageBox::Abort;
    case TCheckBox::Errors:
      MessageDlgC(Q(report.text), TMsgDlgType::Error, QMessageBox::Ok);
      return true;
    default:
      return true;
  }
}

bool TZarvoMainForm::CheckForUnused(bool JumpTo) {
  tProjRec& slot = Slot();
  ResetMessages();
  const std::string errorFile = ExtendFName(slot.ErrorFile.toStdString(), MacroValues());
  // The unused-identifier file's name is derived from the expanded error file name.
  TMessageFileReader reader(UnusedFileName(errorFile));
  if (reader.State() == TMessageFileState::Missing) {
    HideError();
    return false;
  }
  // A nearly empty file returns without touching the panel, after ResetMessages has already
  // emptied the list.
  if (reader.State() == TMessageFileState::NearlyEmpty) return false;
  RefreshFiles(true);
  // Hidden lines do not count here: reading goes on until ten messages were taken.
  while (ErrorBox->count() < kMaxMessages) {
    const auto line = reader.NextLine();
    if (!line) break;
    if (const auto message = HandleErrorLine(*line, Control.errorDelimiters, FiltersOf(slot)))
      AcceptMessage(*message, JumpTo);
  }
  if (ErrorBox->count() == 0) return false;
  slot.lastError = slot.CurError;
  GetNextError(0);
  SetMainCaption(ProjName(), CurEditor() ? CurEditor()->FileName() : QString());
  activateWindow();
  return true;
}

void TZarvoMainForm::GetNextError(int i) {
  tProjRec& slot = Slot();
  // Indexes outside the list, empty entries and entries naming no existing file, such as pcu
  // messages, are ignored.
  if (i < 0 || i >= static_cast<int>(slot.ErrorList.size())) return;
  const QString file = slot.ErrorList[static_cast<std::size_t>(i)].fName;
  if (file.isEmpty() || !QFileInfo::exists(file)) return;
  OpenAFile(file, false, slot.ReadOnly);
  if (HaveEditor()) CurEditor()->GotoErrorMark(i);
  slot.ErrStr = ErrorBox->RowText(i);
  slot.CurError = i;
  ErrorBox->setCurrentRow(i);
}

}  // namespace zarvo

namespace zarvo {

void TZarvoMainForm::ShowAllWarningsClick() {
  tProjRec& slot = Slot();
  // All three flags are turned on, then the unused-identifier file is read again.
  slot.ShowUnused = slot.ShowUnusedP = slot.ShowWarnings = true;
  if (ErrorPanel->isVisible()) ErrorBox->clear();
  CheckForUnused(true);
}

void TZarvoMainForm::HideAllWarningsClick() {
  // Does nothing unless messages are shown; otherwise turns all three flags off and reads the
  // error file again.
  if (!ErrorPanel->isVisible()) return;
  HideError();
  tProjRec& slot = Slot();
  slot.ShowUnused = slot.ShowUnusedP = slot.ShowWarnings = false;
  CheckForErrors(QString(), true);
}

// The member pointer picks the one flag to toggle: turning it on reads the unused-identifier file,
// and turning it off reapplies the remaining flags.
void TZarvoMainForm::ToggleFilterClick(bool tProjRec::*filter) {
  tProjRec& slot = Slot();
  slot.*filter = !(slot.*filter);
  if (slot.*filter)
    CheckForUnused(true);
  else
    Refilter();
}

void TZarvoMainForm::Refilter() {
  const tProjRec& slot = Slot();
  // While any flag is still on, messages come from the unused-identifier file; with all off, they
  // come from the error file.
  if (slot.ShowUnused || slot.ShowUnusedP || slot.ShowWarnings) {
    CheckForUnused(true);
    return;
  }
  HideError();
  CheckForErrors(QString(), true);
}

}  // namespace zarvo
