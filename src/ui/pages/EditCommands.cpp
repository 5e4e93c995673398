/*
 * Binds every in-page edit command to its handler once, at construction, so later code only fires
 * command ids. Most handlers go through OnEditor, which first calls HaveEditor to bring the
 * current page's editor up to date and does nothing when there is none. The other handlers are the
 * Click methods, which make the same check themselves where they need an editor. Print, preview
 * and page set-up all use one printer that lives for the whole run, so paper and margins chosen in
 * set-up carry into later prints and previews.
 */
#include "ui/pages/EditCommands.h"

#include <Qsci/qsciprinter.h>

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QTabWidget>

#include "core/editor/SourceFile.h"
#include "core/editor/TabExpansion.h"
#include "ui/editor/KeyBindings.h"
#include "ui/editor/KeyMappingDlg.h"
#include "ui/editor/SyntMemo.h"
#include "ui/pages/EditorPages.h"
#include "ui/pages/FileFilters.h"
#include "ui/shared/FileDialogs.h"
#include "ui/workspace/Commands.h"

namespace zarvo {
namespace {

// Print, preview and page set-up share one printer.
QsciPrinter& Printer() {
  // A function-local static: built on first use and kept until the program ends, so the settings
  // from one dialog are still there in the next.
  static QsciPrinter printer;
  return printer;
}

}  // namespace

// The window is the QObject parent, so the commands object is destroyed with the window.
TEditCommands::TEditCommands(const TWorkspace& work, TEditorPages& pages)
    : QObject(work.Window), FWork(work), FPages(pages) {
  using C = CommandId;
  // Several ids often name one action, such as a menu item and a toolbar button; each id gets its
  // own OnEditor wrapper around the same handler.
  const auto bind = [&](std::initializer_list<CommandId> ids, const std::function<void(TSyntMemo*)>& command) {
    for (CommandId id : ids) work.Commands.Bind(id, OnEditor(command));
  };
  bind({C::Undo1, C::UndoBtn}, [](TSyntMemo* e) { e->undo(); });
  bind({C::Redo1, C::RedoBtn}, [](TSyntMemo* e) { e->redo(); });
  bind({C::Cut1, C::CutBtn, C::EditCut}, [](TSyntMemo* e) { e->cut(); });
  bind({C::EditCopy}, [](TSyntMemo* e) { e->copy(); });
  bind({C::Paste1, C::EditPaste}, [](TSyntMemo* e) { e->paste(); });
  // SCI_CLEAR deletes the selection, or the character after the caret when nothing is selected.
  bind({C::Delete1}, [](TSyntMemo* e) { e->SendScintilla(QsciScintillaBase::SCI_CLEAR); });
  // SCI_TAB indents the selected lines or inserts at the caret, and SCI_BACKTAB below removes one
  // indent level; both follow the editor's tab settings.
  bind({C::Indent1}, [](TSyntMemo* e) { e->SendScintilla(QsciScintillaBase::SCI_TAB); });
  bind({C::Unindent1}, [](TSyntMemo* e) { e->SendScintilla(QsciScintillaBase::SCI_BACKTAB); });
  bind({C::SelectAll1}, [](TSyntMemo* e) { e->selectAll(); });
  bind({C::MoveUpBtn}, [](TSyntMemo* e) { e->SendScintilla(QsciScintillaBase::SCI_MOVESELECTEDLINESUP); });
  bind({C::MoveDownBtn}, [](TSyntMemo* e) { e->SendScintilla(QsciScintillaBase::SCI_MOVESELECTEDLINESDOWN); });
  bind({C::ToggleCollapse1}, [](TSyntMemo* e) { e->foldLine(e->CaretLine()); });
  // Both ids fold in the same way; ExpandInSelection1 below is the only one that unfolds within
  // the selection.
  bind({C::CollapseSelected1, C::CollapseInSelection1}, [](TSyntMemo* e) { e->FoldSelection(true); });
  bind({C::ExpandInSelection1}, [](TSyntMemo* e) { e->FoldSelection(false); });
  bind({C::FullExpand1}, [](TSyntMemo* e) { e->SetAllFolded(false); });
  bind({C::FullCollapse1}, [](TSyntMemo* e) { e->SetAllFolded(true); });
  bind({C::ShowNonPrinted1}, [](TSyntMemo* e) { e->ToggleNonPrinted(); });
  work.Commands.Bind(C::ToggleFolding1, [this] { ToggleFoldingClick(); });
  work.Commands.Bind(C::InsertFile1, [this] { InsertFileClick(); });
  for (CommandId id : {C::SaveBlock1, C::SaveBlockBtn}) work.Commands.Bind(id, [this] { SaveBlockClick(); });
  work.Commands.Bind(C::GotoLine1, [this] { GotoLineClick(); });
  work.Commands.Bind(C::ClearMarkers1, [this] { ClearMarkersClick(); });
  work.Commands.Bind(C::ReplaceTabs1, [this] { ReplaceTabsClick(); });
  work.Commands.Bind(C::KeyMapping1, [this] { KeyMappingClick(); });
  work.Commands.Bind(C::SelHorzBtn, [this] { SelectModeClick(false); });
  work.Commands.Bind(C::SelVertBtn, [this] { SelectModeClick(true); });
  // The pair acts like two radio buttons; normal selection is down at start.
  work.Commands.Check(C::SelHorzBtn, true);
  for (CommandId id : {C::Print1, C::PrintBtn}) work.Commands.Bind(id, [this] { PrintClick(); });
  for (CommandId id : {C::PrintPreview1, C::PreviewBtn}) work.Commands.Bind(id, [this] { PrintPreviewClick(); });
  for (CommandId id : {C::PrintSetup1, C::PageSetupBtn}) work.Commands.Bind(id, [this] { PrintSetupClick(); });
}

// The handler is moved into the closure, so each bound command owns its copy. HaveEditor is asked
// on every run, so the command always acts on the page that is current at that moment.
std::function<void()> TEditCommands::OnEditor(std::function<void(TSyntMemo*)> command) {
  return [this, command = std::move(command)] {
    if (FPages.HaveEditor()) command(FPages.CurEditor());
  };
}

void TEditCommands::InsertFileClick() {
  if (!FPages.HaveEditor()) return;
  // Only the first chosen file is used; the boolean argument is false here and true in the
  // open-file chooser.
  const QStringList files = ChooseOpenFiles(FWork.Window, QStringLiteral("Insert File to Editor"),
                                            FWork.Slots.ProjPath(), kFileFilters, kSourceFilter, false);
  if (files.isEmpty()) return;
  const QString& file = files.front();
  TLoadError error = TLoadError::None;
  const auto source = LoadSourceFile(file.toStdString(), error);
  // An unreadable or non-text file ends the command with an exception that names the file; the
  // editor is not touched in that case.
  if (!source) throw std::runtime_error("Cannot insert " + file.toStdString() + ": not a readable text file");
  TSyntMemo* editor = FPages.CurEditor();
  int line = 0, index = 0;
  editor->getCursorPosition(&line, &index);
  // One undo action, so a single undo takes away the inserted text and brings back a selection it
  // replaced.
  editor->beginUndoAction();
  editor->removeSelectedText();
  editor->insert(QString::fromStdString(source->text));
  editor->endUndoAction();
  // The caret goes back to the line and index it had before the insert.
  editor->setCursorPosition(line, index);
}

void TEditCommands::SaveBlockClick() {
  // Without a selection there is no block, so no chooser is shown.
  if (!FPages.HaveEditor() || !FPages.CurEditor()->hasSelectedText()) return;
  TSyntMemo* editor = FPages.CurEditor();
  const QString file =
      ChooseSaveFile(FWork.Window, QStringLiteral("Save Block As.."), FWork.Slots.ProjPath(), kFileFilters);
  if (file.isEmpty()) return;
  int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
  editor->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
  QString block;
  for (int line = lineFrom; line < lineTo; ++line) block += editor->text(line);
  // The block is written with the editor's own text format; a failed write ends the command with
  // an exception that names the file.
  if (!SaveSourceFile(file.toStdString(), block.toStdString(), editor->TextFormat()))
    throw std::runtime_error("Cannot write the block to " + file.toStdString());
}

void TEditCommands::GotoLineClick() {
  if (!FPages.HaveEditor()) return;
  TSyntMemo* editor = FPages.CurEditor();
  // AskText returns an empty optional on cancel; the prompt shows the line count of the current
  // page.
  const auto text = AskText(FWork.Window, QStringLiteral("Go to Line Number"),
                            QStringLiteral("Enter Line Number (1 to %1)").arg(editor->lines()), QStringLiteral("1"));
  if (!text) return;
  bool number = false;
  // Anything that is not a whole number, after surrounding blanks are trimmed, is ignored without
  // a message.
  const int line = text->trimmed().toInt(&number);
  if (!number) return;
  editor->setCursorPosition(std::clamp(line - 1, 0, std::max(0, editor->lines() - 1)), 0);
  // First bring the caret into view, then centre its line vertically.
  editor->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
  editor->SendScintilla(QsciScintillaBase::SCI_VERTICALCENTRECARET);
}

void TEditCommands::ClearMarkersClick() {
  if (FPages.HaveEditor()) FPages.CurEditor()->ClearAllMarks();
}

void TEditCommands::ReplaceTabsClick() {
  if (!FPages.HaveEditor()) return;
  TSyntMemo* editor = FPages.CurEditor();
  // The whole replacement is one undo step, whichever branch runs.
  editor->beginUndoAction();
  // Only an ordinary selection is expanded by itself; a rectangular selection or no selection
  // falls through to the whole text, which is rewritten only when it holds a tab.
  if (editor->hasSelectedText() && !editor->SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE)) {
    int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
    editor->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    // Scintilla turns the selection's start position into a display column, which goes to
    // ExpandTabs with the tab size from the running options.
    const int startColumn = static_cast<int>(editor->SendScintilla(
        QsciScintillaBase::SCI_GETCOLUMN, editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART)));
    editor->replaceSelectedText(QString::fromStdString(
        ExpandTabs(editor->selectedText().toStdString(), FWork.Config.Options.TabSize, startColumn)));
  } else if (editor->text().contains(QLatin1Char('\t'))) {
    int line = 0, index = 0;
    editor->getCursorPosition(&line, &index);
    const int top = editor->firstVisibleLine();
    // The whole text is selected and replaced so the change stays one undoable edit; caret and
    // scroll position are saved first and restored after, because the replacement moves both.
    editor->selectAll();
    editor->replaceSelectedText(
        QString::fromStdString(ExpandTabs(editor->text().toStdString(), FWork.Config.Options.TabSize)));
    editor->setCursorPosition(line, index);
    editor->setFirstVisibleLine(top);
  }
  editor->endUndoAction();
  // The beep comes after every run, whether or not any tab was replaced.
  QApplication::beep();
}

void TEditCommands::KeyMappingClick() {
  // The commands are the editor's; without a page a scratch editor lists them.
  TSyntMemo scratch(nullptr);
  TSyntMemo* editor = FPages.HaveEditor() ? FPages.CurEditor() : &scratch;
  TKeyMappingDlg dialog(*editor, FWork.Config.LexerLibrary, FWork.Window);
  if (dialog.exec() != QDialog::Accepted) return;
  // Changes are stored only on OK and then reapplied to every open Pascal source page; other pages
  // keep their bindings, as in TEditorPages::ApplyFileClass.
  dialog.StoreChanges();
  for (TSyntMemo* page : FPages.Editors())
    if (page->FileClass() == TFileClass::PascalSource) ApplyKeyBindings(*page, FWork.Config.LexerLibrary);
}

void TEditCommands::SelectModeClick(bool columnMode) {
  // Exactly one of the two buttons ends up checked.
  FWork.Commands.Check(CommandId::SelHorzBtn, !columnMode);
  FWork.Commands.Check(CommandId::SelVertBtn, columnMode);
  // Goes over the tabs of the current page control only; GetEditor returns null for a sheet with
  // no known editor, and such tabs are skipped. New pages read the SelVertBtn state when they are
  // created.
  for (int i = 0; i < FWork.Slots.EditorsPageCtrl()->count(); ++i)
    if (TSyntMemo* editor = FPages.GetEditor(i)) editor->SetColumnMouseSelection(columnMode);
}

void TEditCommands::ToggleFoldingClick() {
  // Reads the command's checked state and applies it to every editor in the list, in every slot;
  // new pages read the same state in CreateEditorPage.
  const bool folding = FWork.Commands[CommandId::ToggleFolding1]->isChecked();
  for (TSyntMemo* editor : FPages.Editors())
    editor->setFolding(folding ? QsciScintilla::BoxedTreeFoldStyle : QsciScintilla::NoFoldStyle,
                       TSyntMemo::BandFolding);
}

void TEditCommands::PrintClick() {
  // Pages never saved are not printed.
  if (!FPages.HaveEditor() || IsNoName(FPages.CurEditor()->FileName().toStdString())) return;
  QsciPrinter& printer = Printer();
  printer.setDocName(FPages.CurEditor()->FileName());
  QPrintDialog dialog(&printer, FWork.Window);
  // The editor is passed without a range, so QsciPrinter prints its whole text.
  if (dialog.exec() == QDialog::Accepted) printer.printRange(FPages.CurEditor());
}

void TEditCommands::PrintPreviewClick() {
  if (!FPages.HaveEditor()) return;
  TSyntMemo* editor = FPages.CurEditor();
  QsciPrinter& printer = Printer();
  printer.setDocName(editor->FileName());
  QPrintPreviewDialog preview(&printer, FWork.Window);
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [editor](QPrinter* target) { static_cast<QsciPrinter*>(target)->printRange(editor); });
  preview.exec();
}

void TEditCommands::PrintSetupClick() {
  // There is no result to check: whatever the user sets stays on the shared printer.
  QPageSetupDialog dialog(&Printer(), FWork.Window);
  dialog.exec();
}

}  // namespace zarvo
