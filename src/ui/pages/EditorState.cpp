// What follows the editor pages: the check for files changed on disk, the toolbar and
// menu states, and the status line.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include "ui/shared/MessageDlg.h"
#include "ui/app/ZarvoMainForm.h"
#include "core/common/Paths.h"
#include "ui/editor/SyntMemo.h"
#include "ui/messages/PickBox.h"

namespace zarvo {

// Does the same disk check on the main form, with one difference: when autoReload is set, a
// changed file is reloaded without asking, whether or not the page has unsaved edits. The pages of
// all slots are visited by moving CurrentSlot, which is restored afterwards.
void TZarvoMainForm::RefreshFiles(bool autoReload) {
  if (isMinimized()) showNormal();
  const int current = CurrentSlot;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    CurrentSlot = slot;
    for (int i = 0; i < EditorsPageCtrl()->count(); ++i) {
      TSyntMemo* editor = GetEditor(i);
      // A page never saved has no file that could have changed.
      if (!editor || IsNoName(editor->FileName().toStdString())) continue;
      const std::string file = editor->FileName().toStdString();
      const int64_t onDisk = FileDateOf(file);
      // A deleted file reads -1: asked about once, then recorded like any declined change.
      if (onDisk == editor->RecordedFileTime()) continue;
      if (!autoReload) {
        const auto answer = MessageDlgC(
            QStringLiteral("File Date/Time\r%1\r+ has changed! Reload File?").arg(QString::fromStdString(FileNameOf(file))),
            TMsgDlgType::Confirmation, QMessageBox::Yes | QMessageBox::Cancel);
        if (answer != QMessageBox::Yes) {
          // Declining records the disk time so that the same change is not asked about again.
          editor->SetFileTime(onDisk);
          continue;
        }
      }
      // Cursor and scroll position are kept across the reload.
      int line = 0, index = 0;
      editor->getCursorPosition(&line, &index);
      const int top = editor->firstVisibleLine();
      TLoadError error = TLoadError::None;
      // Recording before the load means a failed load or a deleted file (-1) is not offered again.
      // With -1 the page keeps its text.
      editor->SetFileTime(onDisk);
      if (onDisk >= 0 && editor->LoadFromFile(error)) {
        editor->setModified(false);
        IsReadOnlyFile(editor->FileName());
        ApplyEditorLook(editor);
        editor->setCursorPosition(line, index);
        editor->setFirstVisibleLine(top);
      }
    }
  }
  CurrentSlot = current;
  // The caption is rebuilt from the restored slot's project name and its current editor's file, or
  // empty text when there is no editor.
  SetMainCaption(ProjName(), CurEditor() ? CurEditor()->FileName() : QString());
}

// Looks a command up by its object name; a name with no action is ignored.
void TZarvoMainForm::Enable(const char* name, bool enabled) {
  if (QAction* action = FindCommand(QString::fromLatin1(name))) action->setEnabled(enabled);
}

void TZarvoMainForm::UpdateButtons() {
  const bool editor = HaveEditor();
  TSyntMemo* ed = CurEditor();
  Enable("SaveBtnAction", EditorsPageCtrl()->count() > 0);
  Enable("WizzBtnAction", !Control.AppWizzard.empty());
  // A jump index of zero means the current slot holds no jump to go back to.
  Enable("JumpBackBtnAction", Slot().Jumps.JumpIdx != 0);
  // Only program and unit sources are formatted; an include file has no header to go by.
  Enable("FormatBtnAction", editor && (CurExt == QLatin1String(".PAS") || CurExt == QLatin1String(".PPAS")));
  Enable("InsertFile1", editor);
  Enable("GotoLine1", editor);
  Enable("UndoBtnAction", editor && ed->isUndoAvailable());
  Enable("RedoBtnAction", editor && ed->isRedoAvailable());
  Enable("CutBtnAction", editor && ed->hasSelectedText());
  Enable("SaveBlockBtnAction", editor && ed->hasSelectedText());
  Enable("SaveBlock1", editor && ed->hasSelectedText());
  for (const char* name : {"PrintBtnAction", "PreviewBtnAction", "PageSetupBtnAction", "MoveUpBtnAction",
                           "MoveDownBtnAction", "SelHorzBtnAction", "SelVertBtnAction"})
    Enable(name, editor);
  // A build button works with a page open and its tool defined; nothing without a compiler.
  static constexpr TTools kButtonTools[] = {TTools::Compiler, TTools::Make,     TTools::MakeOpt,  TTools::PostProc,
                                            TTools::Compiler, TTools::Simulator, TTools::Debugger, TTools::Assemble,
                                            TTools::RomSim,   TTools::Optimiser, TTools::OptimiserF};
  // Every build button needs a compiler name set, whatever tool the button itself runs.
  const bool compiler = !ToolOf(Control.Tools, TTools::Compiler).name.empty();
  // BuildButtons[i] runs kButtonTools[i], matched by position. Compiler is listed at both 0 and 4,
  // so two buttons follow the compiler entry. The loop stops at the shorter of the two, leaving
  // any further buttons untouched.
  for (std::size_t i = 0; i < BuildButtons.size() && i < std::size(kButtonTools); ++i)
    BuildButtons[i]->defaultAction()->setEnabled(editor && compiler && !ToolOf(Control.Tools, kButtonTools[i]).name.empty());
  UpdateStatusLine();
}

void TZarvoMainForm::UpdateStatusLine() {
  TSyntMemo* ed = HaveEditor() ? CurEditor() : nullptr;
  if (!ed) {
    for (int i = 2; i <= 7; ++i) Panels[i]->clear();
  } else {
    int line = 0, index = 0;
    ed->getCursorPosition(&line, &index);
    Panels[2]->setText(QStringLiteral("%1:%2").arg(line + 1).arg(index + 1));
    Panels[3]->setText(ed->isModified() ? QStringLiteral("Modified") : QString());
    Panels[4]->setText(QStringLiteral("Lines: %1").arg(ed->lines()));
    Panels[5]->setText(QStringLiteral("Top: %1").arg(ed->firstVisibleLine()));
    Panels[6]->setText(ed->FileClass() == TFileClass::PascalSource
                           ? QStringLiteral("Bytes: %1").arg(ed->length())
                           : QStringLiteral("Bytes: ---"));
    Panels[7]->setText(ed->overwriteMode() ? QStringLiteral("Overwrite") : QStringLiteral("Insert"));
  }
  // Also shows how many entries the error list holds: red while it holds any, black at zero.
  const int errors = ErrorBox->count();
  ErrorCount->setText(QStringLiteral("Errors: %1").arg(errors));
  ErrorCount->setStyleSheet(errors > 0 ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

void TZarvoMainForm::EnableFileMenu() {
  const bool editor = HaveEditor();
  TSyntMemo* ed = CurEditor();
  const bool hasText = editor && ed->length() > 0;
  // Print also needs a saved file, matching PrintClick, which skips never-saved pages.
  Enable("Print1", hasText && !IsNoName(ed->FileName().toStdString()));
  Enable("PrintPreview1", hasText);
  Enable("PrintSetup1", editor);
  Enable("Save1", editor && ed->isModified());
  Enable("SaveAs1", hasText);
  Enable("CloseFile1", editor);
  Enable("SaveBlock1", editor && ed->hasSelectedText());
}

void TZarvoMainForm::EnableEditPopup() {
  const bool editor = HaveEditor();
  TSyntMemo* ed = CurEditor();
  const bool selection = editor && ed->hasSelectedText();
  Enable("EditSavetofile", editor);
  Enable("EditClosefile", editor);
  // Reads the clipboard at this moment, so text copied in other programs enables Paste.
  Enable("EditPaste", editor && !QApplication::clipboard()->text().isEmpty());
  Enable("EditCut", selection);
  Enable("EditCopy", selection);
  Enable("EditSearchoverkeyword", editor);
  // The message filters work while the last check found no errors, ticked from the switches.
  const tProjRec& slot = Slot();
  const bool filters = editor && !slot.CompError;
  for (const char* name : {"EditshowallWarnings", "EdithideallWarningsCTRLH", "EditshowhidecommonWarningsCTRW",
                           "EditshowhideunusedVarsCTRLU", "EditshowhideunusedProcsCTRLP"})
    Enable(name, filters);
  // Ticks are cleared while the filters are disabled, so a disabled item never shows as ticked.
  // Otherwise they follow the slot's switches.
  FindCommand(QStringLiteral("EditshowhidecommonWarningsCTRW"))->setChecked(filters && slot.ShowWarnings);
  FindCommand(QStringLiteral("EditshowhideunusedVarsCTRLU"))->setChecked(filters && slot.ShowUnused);
  FindCommand(QStringLiteral("EditshowhideunusedProcsCTRLP"))->setChecked(filters && slot.ShowUnusedP);
}

void TZarvoMainForm::EnableTabPopup() {
  const bool editor = HaveEditor();
  // Opening a file is possible with or without pages.
  Enable("PopupOpenfile", true);
  Enable("Popupclosefile", editor);
}

}  // namespace zarvo
