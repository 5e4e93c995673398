// What follows the editor pages: the check for files changed on disk, the states of the
// page commands, and the status line.
#include "ui/pages/EditorPages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include "core/common/Paths.h"
#include "ui/editor/SyntMemo.h"
#include "ui/shared/MessageDlg.h"
#include "ui/workspace/Commands.h"

namespace zarvo {

// The loop points CurrentSlot at each slot in turn before reading that slot's tabs, so the pages
// of all slots are checked. A page whose recorded time differs from its file's date is reloaded
// without a question only when autoReload is set and the page has no unsaved edits. Otherwise it
// is reloaded only after the user answers Yes.
void TEditorPages::RefreshFiles(bool autoReload) {
  // A minimized window is brought back before any reload question can appear.
  if (FWork.Window->isMinimized()) FWork.Window->showNormal();
  const int current = FWork.Slots.CurrentSlot;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    FWork.Slots.CurrentSlot = slot;
    for (int i = 0; i < FWork.Slots.EditorsPageCtrl()->count(); ++i) {
      TSyntMemo* editor = GetEditor(i);
      // A page never saved has no file that could have changed.
      if (!editor || IsNoName(editor->FileName().toStdString())) continue;
      const std::string file = editor->FileName().toStdString();
      const int64_t onDisk = FileDateOf(file);
      // A deleted file reads -1: asked about once, then recorded like any declined change.
      if (onDisk == editor->RecordedFileTime()) continue;
      // A page with unsaved edits is never reloaded without asking, whoever asks for the check.
      if (!autoReload || editor->isModified()) {
        const auto answer = MessageDlgC(QStringLiteral("File Date/Time\r%1\r+ has changed! Reload File?")
                                            .arg(QString::fromStdString(FileNameOf(file))),
                                        TMsgDlgType::Confirmation, QMessageBox::Yes | QMessageBox::Cancel);
        if (answer != QMessageBox::Yes) {
          // Declining records the disk time, so the same change is not asked about again on the
          // next check.
          editor->SetFileTime(onDisk);
          continue;
        }
      }
      // The cursor and the first visible line are kept so that the user stays at the same place in
      // the reloaded text.
      int line = 0, index = 0;
      editor->getCursorPosition(&line, &index);
      const int top = editor->firstVisibleLine();
      TLoadError error = TLoadError::None;
      // The new time is recorded before loading, so a failed load is not offered again. With
      // onDisk at -1 nothing is loaded and the page keeps its text.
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
  // The slot that was active on entry comes back before the caption is rebuilt from it.
  FWork.Slots.CurrentSlot = current;
  ShowMainCaption();
}

// Recomputes the page commands from the current editor. Save needs any tab in the current slot's
// tab control, undo and redo follow the editor's history, and cut and block saving need a
// selection. The remaining commands need only an editor.
void TEditorPages::UpdateButtons() {
  const bool editor = HaveEditor();
  // ed may be null. Each use below sits behind editor, so it is only dereferenced when HaveEditor
  // is true.
  TSyntMemo* ed = CurEditor();
  const bool selection = editor && ed->hasSelectedText();
  FWork.Commands.Enable(CommandId::SaveBtn, FWork.Slots.EditorsPageCtrl()->count() > 0);
  FWork.Commands.Enable(CommandId::UndoBtn, editor && ed->isUndoAvailable());
  FWork.Commands.Enable(CommandId::RedoBtn, editor && ed->isRedoAvailable());
  for (CommandId id : {CommandId::CutBtn, CommandId::SaveBlockBtn, CommandId::SaveBlock1})
    FWork.Commands.Enable(id, selection);
  for (CommandId id : {CommandId::InsertFile1, CommandId::GotoLine1, CommandId::PrintBtn, CommandId::PreviewBtn,
                       CommandId::PageSetupBtn, CommandId::MoveUpBtn, CommandId::MoveDownBtn, CommandId::SelHorzBtn,
                       CommandId::SelVertBtn})
    FWork.Commands.Enable(id, editor);
  // Shortcuts work without their menu ever opening: the menus' states follow at once.
  EnableFileMenu();
  EnableEditPopup();
  EnableTabPopup();
  // Listeners run after the page commands above already hold their new states.
  emit CommandsChanged();
  UpdateStatusLine();
}

// Panels 2 to 7 show, in order, the cursor position, the modified flag, the line count, the first
// visible line, the byte count and insert or overwrite mode. All six are cleared when there is no
// editor.
void TEditorPages::UpdateStatusLine() {
  TSyntMemo* ed = HaveEditor() ? CurEditor() : nullptr;
  if (!ed) {
    for (int i = 2; i <= 7; ++i) FPanels[i]->clear();
  } else {
    int line = 0, index = 0;
    ed->getCursorPosition(&line, &index);
    FPanels[2]->setText(QStringLiteral("%1:%2").arg(line + 1).arg(index + 1));
    FPanels[3]->setText(ed->isModified() ? QStringLiteral("Modified") : QString());
    FPanels[4]->setText(QStringLiteral("Lines: %1").arg(ed->lines()));
    FPanels[5]->setText(QStringLiteral("Top: %1").arg(ed->firstVisibleLine()));
    // Only Pascal source shows its byte length; any other file class shows dashes.
    FPanels[6]->setText(ed->FileClass() == TFileClass::PascalSource ? QStringLiteral("Bytes: %1").arg(ed->length())
                                                                    : QStringLiteral("Bytes: ---"));
    FPanels[7]->setText(ed->overwriteMode() ? QStringLiteral("Overwrite") : QStringLiteral("Insert"));
  }
}

// Print also needs a saved file, matching the print command's own check that skips never-saved
// pages. Preview and Save As need some text, and Save needs unsaved edits.
void TEditorPages::EnableFileMenu() {
  const bool editor = HaveEditor();
  TSyntMemo* ed = CurEditor();
  const bool hasText = editor && ed->length() > 0;
  FWork.Commands.Enable(CommandId::Print1, hasText && !IsNoName(ed->FileName().toStdString()));
  FWork.Commands.Enable(CommandId::PrintPreview1, hasText);
  FWork.Commands.Enable(CommandId::PrintSetup1, editor);
  FWork.Commands.Enable(CommandId::Save1, editor && ed->isModified());
  FWork.Commands.Enable(CommandId::SaveAs1, hasText);
  FWork.Commands.Enable(CommandId::CloseFile1, editor);
  FWork.Commands.Enable(CommandId::SaveBlock1, editor && ed->hasSelectedText());
}

void TEditorPages::EnableEditPopup() {
  const bool editor = HaveEditor();
  const bool selection = editor && CurEditor()->hasSelectedText();
  FWork.Commands.Enable(CommandId::EditSaveToFile, editor);
  FWork.Commands.Enable(CommandId::EditCloseFile, editor);
  // Paste follows FClipboardHasText here instead of reading the clipboard at this moment.
  FWork.Commands.Enable(CommandId::EditPaste, editor && FClipboardHasText);
  FWork.Commands.Enable(CommandId::EditCut, selection);
  FWork.Commands.Enable(CommandId::EditCopy, selection);
}

void TEditorPages::EnableTabPopup() {
  // Opening a file is possible with or without pages, so this item is enabled unconditionally.
  FWork.Commands.Enable(CommandId::PopupOpenFile, true);
  FWork.Commands.Enable(CommandId::PopupCloseFile, HaveEditor());
}

// Closes the current slot's pages from the last tab to the first. The loop ends once the tab
// widget counts zero.
void TEditorPages::DropAllPages() {
  QTabWidget* pages = FWork.Slots.EditorsPageCtrl();
  // Freeing a page's editor never stops the others from closing.
  while (pages->count() > 0) {
    // Taking the last index means no deletion shifts a page that is still to be visited.
    QWidget* sheet = pages->widget(pages->count() - 1);
    try {
      if (TSyntMemo* editor = EditorOfSheet(sheet)) editor->ClearAll();
    } catch (...) {
    }
    // Deleting the sheet widget takes its tab out of the tab widget, which is what makes count()
    // fall.
    delete sheet;
  }
}

}  // namespace zarvo
