// Printing the current editor: print, preview and page set-up share one printer.
#include <Qsci/qsciprinter.h>

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include "ui/app/ZarvoMainForm.h"
#include "ui/editor/SyntMemo.h"

namespace zarvo {
namespace {

// A single printer is created on first use and lives for the whole program. Page set-up chosen in
// PrintSetupClick therefore carries into later prints and previews.
QsciPrinter& Printer() {
  static QsciPrinter printer;
  return printer;
}

}  // namespace

void TZarvoMainForm::PrintClick() {
  // Pages never saved are not printed.
  if (!HaveEditor() || IsNoName(CurEditor()->FileName().toStdString())) return;
  QsciPrinter& printer = Printer();
  printer.setDocName(CurEditor()->FileName());
  QPrintDialog dialog(&printer, this);
  // Only an accepted dialog prints, and it prints the editor's whole text.
  if (dialog.exec() == QDialog::Accepted) printer.printRange(CurEditor());
}

void TZarvoMainForm::PrintPreviewClick() {
  if (!HaveEditor()) return;
  TSyntMemo* editor = CurEditor();
  QsciPrinter& printer = Printer();
  printer.setDocName(editor->FileName());
  QPrintPreviewDialog preview(&printer, this);
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [editor](QPrinter* target) { static_cast<QsciPrinter*>(target)->printRange(editor); });
  preview.exec();
}

void TZarvoMainForm::PrintSetupClick() {
  QPageSetupDialog dialog(&Printer(), this);
  dialog.exec();
}

void TZarvoMainForm::ToggleFoldingClick() {
  // Applies the item's check state to every open editor: boxed tree folding when checked, none
  // otherwise.
  const bool folding = ToggleFoldingItem->isChecked();
  for (TSyntMemo* editor : EditorList)
    editor->setFolding(folding ? QsciScintilla::BoxedTreeFoldStyle : QsciScintilla::NoFoldStyle,
                       TSyntMemo::BandFolding);
}

}  // namespace zarvo
