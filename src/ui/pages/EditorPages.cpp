// Editor pages of the main window: creating, opening, saving and closing pages, the check
// for files changed on disk, the caption and the status line.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/shared/Colours.h"
#include "ui/shared/FileDialogs.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/ZarvoApplication.h"
#include "ui/app/ZarvoMainForm.h"
#include "core/common/Paths.h"
#include "ui/editor/EditorBehaviour.h"
#include "ui/editor/EditorLexers.h"
#include "ui/editor/KeyBindings.h"
#include "ui/editor/KeyMappingDlg.h"
#include "ui/editor/SameFile.h"
#include "core/editor/ShortenPath.h"
#include "core/editor/TabExpansion.h"
#include "ui/editor/SyntMemo.h"

namespace zarvo {
namespace {

const QString kFileFilters = QStringLiteral(
    "Text files (*.txt);;Source files (*.pas *.inc);;All files (*);;Output files (*.asm *.lst)");
const QString kSourceFilter = QStringLiteral("Source files (*.pas *.inc)");

QString NameOnly(const QString& path) { return QString::fromStdString(FileNameOf(path.toStdString())); }


// The tab caption of a file: its name, ".PAS" files without the extension.
QString TabCaption(const QString& fileName) {
  const QString name = NameOnly(fileName);
  return UpperExtension(fileName.toStdString()) == ".PAS" ? QFileInfo(name).completeBaseName() : name;
}

}  // namespace

QString TZarvoMainForm::ProjPath() {
  if (!Slot().ProjPath.isEmpty()) return Slot().ProjPath;
  return QString::fromStdString(WithTrailingSeparator(QDir::currentPath().toStdString()));
}

TSyntMemo* TZarvoMainForm::GetEditor(int index) {
  QTabWidget* pages = EditorsPageCtrl();
  if (index < 0 || index >= pages->count()) return nullptr;
  return pages->widget(index)->findChild<TSyntMemo*>();
}

bool TZarvoMainForm::HaveEditor() {
  if (EditorsPageCtrl()->count() == 0 || closing || ClosingAll) return false;
  SetCurEditor(GetEditor(EditorsPageCtrl()->currentIndex()));
  return CurEditor() != nullptr;
}

void TZarvoMainForm::SetCurEditor(TSyntMemo* editor) {
  Slot().CurEditor = editor;
  if (!editor) return;
  CurExt = QString::fromStdString(UpperExtension(editor->FileName().toStdString()));
  QDir::setCurrent(ProjPath());
}

TSyntMemo* TZarvoMainForm::CreateEditorPage(const QString& FName, bool isNew, int line, bool /*ReadOnly*/) {
  QTabWidget* pages = EditorsPageCtrl();
  auto* sheet = new QWidget(pages);
  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* editor = new TSyntMemo(sheet);
  layout->addWidget(editor);
  editor->SetFileName(FName);
  editor->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(editor, &QWidget::customContextMenuRequested, this,
          [this, editor](const QPoint& at) { EditPopup->popup(editor->mapToGlobal(at)); });
  connect(editor, &TSyntMemo::CaretOrTextChanged, this, [this, editor] {
    if (editor == CurEditor()) UpdateButtons();
  });
  connect(editor, &TSyntMemo::HelpRequested, this, [this](const QString&) { OpenHelpFile(); });
  connect(editor, &TSyntMemo::WindowCommand, this, [this](int command) {
    if (command == kBeautifierCommand) RunGuarded(this, [this] { FormatBtnClick(); });
  });
  connect(editor, &QObject::destroyed, this, [this, editor] {
    std::erase(EditorList, editor);
    for (tProjRec& rec : ProjRecs) {
      if (rec.CurEditor == editor) rec.CurEditor = nullptr;
      if (rec.MainEditor == editor) rec.MainEditor = nullptr;
    }
  });
  EditorList.push_back(editor);

  if (TZarvoLexer* lexer = LexerForFile(editor->FileClass(), LexerLibrary, Options, editor)) editor->setLexer(lexer);
  if (editor->FileClass() == TFileClass::PascalSource) ApplyKeyBindings(*editor, LexerLibrary);
  editor->setTabWidth(Options.TabSize);
  editor->setIndentationsUseTabs(false);
  editor->setTabIndents(Options.SmartTabs);
  editor->SetColumnMouseSelection(IsColumnSelectionMode());
  if (!ToggleFoldingItem->isChecked()) editor->setFolding(QsciScintilla::NoFoldStyle, TSyntMemo::BandFolding);

  if (!isNew) {
    TLoadError error = TLoadError::None;
    if (!editor->LoadFromFile(error)) {
      delete sheet;
      const QString why = error == TLoadError::NotText ? QStringLiteral("is not a text file")
                                                       : QStringLiteral("cannot be read");
      MessageDlgC(QStringLiteral("File \"%1\" %2").arg(QString::fromStdString(ShortenPath(FName.toStdString(), 60)), why),
                  TMsgDlgType::Error, QMessageBox::Ok);
      return nullptr;
    }
    IsReadOnlyFile(FName);
  }
  editor->setModified(false);
  editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);

  const int index = pages->addTab(sheet, TabCaption(FName));
  pages->setTabToolTip(index, FName);
  pages->setCurrentIndex(index);
  editor->setCursorPosition(std::max(0, line - 1), 0);
  editor->setFirstVisibleLine(std::max(0, line - 1));
  ApplyEditorLook(editor);
  return editor;
}

void TZarvoMainForm::FreeEditorPage(TSyntMemo* editor) {
  std::erase(EditorList, editor);
  QWidget* sheet = editor->TabSheet();
  SetCurEditor(nullptr);
  delete sheet;
}

void TZarvoMainForm::ApplyEditorLook(TSyntMemo* editor) {
  QFont font(QString::fromStdString(Options.FontName), Options.FontSize);
  font.setStyleHint(QFont::TypeWriter);
  font.setBold(Options.FontStyle & 1);
  font.setItalic(Options.FontStyle & 2);
  editor->setFont(font);
  ApplyEditorBehaviour(*editor, Options.EditorOpt);
  editor->setEdgeMode(QsciScintilla::EdgeLine);
  editor->setEdgeColumn(Options.RightEdge);
  editor->setEdgeColor(FromColorRef(Options.RightEdgeColor));
  auto* lexer = qobject_cast<TZarvoLexer*>(editor->lexer());
  if (lexer) {
    lexer->ApplyStyles(LexerLibrary, Options);
    editor->SetLineNumbering(Options.NumberingStyle, Options.LineNumbersVisible, Options.FontSize);
  } else {
    editor->setPaper(Qt::white);
    editor->setColor(Qt::black);
    editor->SetLineNumbering(TSyntMemo::NumberingDefault, true, Options.FontSize);
  }
  if (Slot().ReadOnly && editor->FileClass() != TFileClass::AssemblerOutput) {
    const QColor back = FromColorRef(Options.ReadOnlyColor), text = FromColorRef(Options.WrProtColor);
    if (lexer) {
      lexer->setDefaultPaper(back);
      lexer->setPaper(back, -1);
      lexer->setColor(text, -1);
    }
    editor->setPaper(back);
    editor->setColor(text);
  }
}

bool TZarvoMainForm::IsReadOnlyFile(const QString& fileName) {
  const bool readOnly = IsReadOnlyOnDisk(fileName.toStdString());
  if (readOnly && Options.MsgBeep) QApplication::beep();
  return readOnly;
}

bool TZarvoMainForm::OpenAFile(const QString& FName, bool create, bool ReadOnly) {
  if (UpperExtension(FName.toStdString()) == ".PCU") return false;
  for (int i = 0; i < EditorsPageCtrl()->count(); ++i) {
    TSyntMemo* editor = GetEditor(i);
    if (editor && SameFile(editor->FileName(), FName)) {
      EditorsPageCtrl()->setCurrentIndex(i);
      return true;
    }
  }
  if (!create && !QFileInfo::exists(FName)) {
    MessageDlgC(QStringLiteral("File \"%1\" not found").arg(QString::fromStdString(ShortenPath(FName.toStdString(), 60))),
                TMsgDlgType::Information, QMessageBox::Ok);
    return false;
  }
  TSyntMemo* editor = CreateEditorPage(FName, !QFileInfo::exists(FName), 1, ReadOnly);
  if (editor) {
    SetCurEditor(editor);
    if (!Slot().ProjMainFile.isEmpty() && SameFile(FName, Slot().ProjMainFile)) Slot().MainEditor = editor;
  }
  HaveEditor();
  return editor != nullptr;
}

void TZarvoMainForm::SetMainCaption(const QString& projectName, const QString& text) {
  if (EditorsPageCtrl()->count() > 0)
    setWindowTitle(QStringLiteral("Norvik Zarvo32  [%1]-[%2]").arg(projectName, text));
  else
    setWindowTitle(QStringLiteral("Norvik Zarvo32  [%1]").arg(projectName));
}

void TZarvoMainForm::PageControlChange() {
  TSyntMemo* editor = GetEditor(EditorsPageCtrl()->currentIndex());
  SetCurEditor(editor);
  if (editor)
    setWindowTitle(QStringLiteral("Norvik Zarvo32 [%1]-[%2]").arg(ProjName(), NameOnly(editor->FileName())));
  else
    setWindowTitle(QStringLiteral("Norvik Zarvo32 [%1]").arg(ProjName()));
  SymbolPageChange();
  UpdateButtons();
}

void TZarvoMainForm::NewFileClick() {
  const int number = NoNameSet.Take();
  TSyntMemo* editor = CreateEditorPage(QStringLiteral("%1%2").arg(QLatin1String(kNoNamePrefix)).arg(number), true, 1, false);
  SetCurEditor(editor);
  UpdateButtons();
}

void TZarvoMainForm::OpenClick() {
  const QStringList files =
      ChooseOpenFiles(this, QStringLiteral("Open File"), ProjPath(), kFileFilters, kSourceFilter, true);
  for (const QString& file : files) OpenAFile(file, false, Slot().ReadOnly);
  if (CurEditor()) SetMainCaption(ProjName(), CurEditor()->FileName());
  UpdateButtons();
  QDir::setCurrent(ProjPath());
}

void TZarvoMainForm::ReadOnlyFileError(const QString& fileName) {
  MessageDlgC(QStringLiteral("Destination of File %1\r\nis read-only !\r\ncan not save File").arg(NameOnly(fileName)),
              TMsgDlgType::Error, QMessageBox::Abort);
}

void TZarvoMainForm::WriteFailed(const QString& fileName) {
  MessageDlgC(QStringLiteral("File %1\r\ncould not be written: the folder refuses it or the disk is full.\r\n"
                             "The text stays in the editor.")
                  .arg(fileName),
              TMsgDlgType::Error, QMessageBox::Ok);
}

bool TZarvoMainForm::SaveEditor(TSyntMemo* editor) {
  if (IsNoName(editor->FileName().toStdString())) return SaveEditorAs(editor);
  if (IsReadOnlyOnDisk(editor->FileName().toStdString())) {
    ReadOnlyFileError(editor->FileName());
    return SaveEditorAs(editor);
  }
  if (!editor->SaveToFile()) {
    WriteFailed(editor->FileName());
    return false;
  }
  editor->setModified(false);
  editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
  RefreshFiles(true);
  return true;
}

bool TZarvoMainForm::SaveClick() { return HaveEditor() && SaveEditor(CurEditor()); }

bool TZarvoMainForm::SaveEditorAs(TSyntMemo* editor) {
  const QString old = editor->FileName();
  const bool noName = IsNoName(old.toStdString());
  const QString chosen =
      ChooseSaveFile(this, QStringLiteral("Save %1 As").arg(NameOnly(old)), noName ? ProjPath() : old, kFileFilters);
  if (chosen.isEmpty()) return false;
  if (IsReadOnlyOnDisk(chosen.toStdString())) {
    ReadOnlyFileError(chosen);
    return false;
  }
  if (!editor->SaveToFile(chosen)) {
    WriteFailed(chosen);
    return false;
  }
  const QWidget* sheet = editor->TabSheet();
  const int index = EditorsPageCtrl()->indexOf(const_cast<QWidget*>(sheet));
  const bool inProject = QFileInfo(chosen).absolutePath().compare(QDir(ProjPath()).absolutePath(), Qt::CaseInsensitive) == 0;
  EditorsPageCtrl()->setTabText(index, inProject ? TabCaption(chosen)
                                                 : TabCaption(QString::fromStdString(ShortenPath(chosen.toStdString(), 40))));
  EditorsPageCtrl()->setTabToolTip(index, chosen);
  editor->setModified(false);
  editor->SetFileName(chosen);
  if (noName && !IsNoName(chosen.toStdString())) NoNameSet.Release(TNoNameSet::NumberOf(old.toStdString()));
  SetMainCaption(ProjName(), chosen);
  UpdateButtons();
  RefreshFiles(true);
  QDir::setCurrent(ProjPath());
  return true;
}

bool TZarvoMainForm::SaveAsClick() { return HaveEditor() && SaveEditorAs(CurEditor()); }

void TZarvoMainForm::SaveEditorFiles(bool confirm, bool SaveAs) {
  TSyntMemo* previous = CurEditor();
  for (int i = 0; i < EditorsPageCtrl()->count(); ++i) {
    TSyntMemo* editor = GetEditor(i);
    if (!editor || !editor->isModified()) continue;
    if (confirm && MessageDlgC(QStringLiteral("Confirm save editor file:\r\n%1").arg(NameOnly(editor->FileName())),
                               TMsgDlgType::Confirmation, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
      continue;
    // One page that cannot be saved does not keep the others from being saved.
    try {
      if (IsNoName(editor->FileName().toStdString()) || IsReadOnlyOnDisk(editor->FileName().toStdString())) {
        if (!IsNoName(editor->FileName().toStdString())) ReadOnlyFileError(editor->FileName());
        if (SaveAs) {
          EditorsPageCtrl()->setCurrentIndex(i);
          SetCurEditor(editor);
          SaveEditorAs(editor);
        }
      } else if (editor->SaveToFile()) {
        editor->setModified(false);
      }
    } catch (...) {
    }
  }
  if (previous) {
    EditorsPageCtrl()->setCurrentWidget(previous->TabSheet());
    SetCurEditor(previous);
  }
}

void TZarvoMainForm::SaveAllProjects(bool confirm) {
  const int current = CurrentSlot;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (slot == current) continue;
    CurrentSlot = slot;
    SaveEditorFiles(confirm, true);
  }
  CurrentSlot = current;
  SaveEditorFiles(confirm, true);
}

void TZarvoMainForm::CloseFileClick() {
  if (!HaveEditor()) return;
  TSyntMemo* editor = CurEditor();
  if (editor->isModified()) {
    const auto answer = MessageDlgC(QStringLiteral("Confirm save editor file:\r\n%1").arg(NameOnly(editor->FileName())),
                                    TMsgDlgType::Confirmation, QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes && !SaveEditor(editor)) return;
    if (answer == QMessageBox::Yes && editor->isModified()) return;
  }
  closing = true;
  editor->ClearAll();
  FreeEditorPage(editor);
  closing = false;
  SetMainCaption(ProjName(), QString());
  if (EditorsPageCtrl()->count() > 0 && HaveEditor()) CurEditor()->setFocus();
  UpdateButtons();
}

void TZarvoMainForm::InsertFileClick() {
  if (!HaveEditor()) return;
  const QStringList files =
      ChooseOpenFiles(this, QStringLiteral("Insert File to Editor"), ProjPath(), kFileFilters, kSourceFilter, false);
  if (files.isEmpty()) return;
  const QString& file = files.front();
  TLoadError error = TLoadError::None;
  const auto source = LoadSourceFile(file.toStdString(), error);
  if (!source) throw std::runtime_error("Cannot insert " + file.toStdString() + ": not a readable text file");
  TSyntMemo* editor = CurEditor();
  int line = 0, index = 0;
  editor->getCursorPosition(&line, &index);
  editor->beginUndoAction();
  editor->removeSelectedText();
  editor->insert(QString::fromStdString(source->text));
  editor->endUndoAction();
  editor->setCursorPosition(line, index);
}

void TZarvoMainForm::SaveBlockClick() {
  if (!HaveEditor() || !CurEditor()->hasSelectedText()) return;
  TSyntMemo* editor = CurEditor();
  const QString file = ChooseSaveFile(this, QStringLiteral("Save Block As.."), ProjPath(), kFileFilters);
  if (file.isEmpty()) return;
  int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
  editor->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
  QString block;
  for (int line = lineFrom; line < lineTo; ++line) block += editor->text(line);
  if (!SaveSourceFile(file.toStdString(), block.toStdString(), editor->TextFormat()))
    throw std::runtime_error("Cannot write the block to " + file.toStdString());
}

void TZarvoMainForm::GotoLineClick() {
  if (!HaveEditor()) return;
  TSyntMemo* editor = CurEditor();
  const auto text = AskText(this, QStringLiteral("Go to Line Number"),
                            QStringLiteral("Enter Line Number (1 to %1)").arg(editor->lines()), QStringLiteral("1"));
  if (!text) return;
  bool number = false;
  const int line = text->trimmed().toInt(&number);
  if (!number) return;
  editor->setCursorPosition(std::clamp(line - 1, 0, std::max(0, editor->lines() - 1)), 0);
  editor->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
  editor->SendScintilla(QsciScintillaBase::SCI_VERTICALCENTRECARET);
}

void TZarvoMainForm::ClearMarkersClick() {
  if (HaveEditor()) CurEditor()->ClearAllMarks();
}

void TZarvoMainForm::ReplaceTabsClick() {
  if (!HaveEditor()) return;
  TSyntMemo* editor = CurEditor();
  editor->beginUndoAction();
  if (editor->hasSelectedText() && !editor->SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE)) {
    int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
    editor->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    const int startColumn = static_cast<int>(editor->SendScintilla(
        QsciScintillaBase::SCI_GETCOLUMN, editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART)));
    editor->replaceSelectedText(
        QString::fromStdString(ExpandTabs(editor->selectedText().toStdString(), Options.TabSize, startColumn)));
  } else if (editor->text().contains(QLatin1Char('\t'))) {
    int line = 0, index = 0;
    editor->getCursorPosition(&line, &index);
    const int top = editor->firstVisibleLine();
    editor->selectAll();
    editor->replaceSelectedText(QString::fromStdString(ExpandTabs(editor->text().toStdString(), Options.TabSize)));
    editor->setCursorPosition(line, index);
    editor->setFirstVisibleLine(top);
  }
  editor->endUndoAction();
  QApplication::beep();
}

void TZarvoMainForm::KeyMappingClick() {
  // The commands are the editor's; without a page a scratch editor lists them.
  TSyntMemo scratch(nullptr);
  TSyntMemo* editor = HaveEditor() ? CurEditor() : &scratch;
  TKeyMappingDlg dialog(*editor, LexerLibrary, this);
  if (dialog.exec() != QDialog::Accepted) return;
  dialog.StoreChanges();
  for (TSyntMemo* page : EditorList)
    if (page->FileClass() == TFileClass::PascalSource) ApplyKeyBindings(*page, LexerLibrary);
}

void TZarvoMainForm::SelectModeClick(bool columnMode) {
  auto* horizontal = findChild<QToolButton*>(QStringLiteral("SelHorzBtn"));
  auto* vertical = findChild<QToolButton*>(QStringLiteral("SelVertBtn"));
  horizontal->defaultAction()->setChecked(!columnMode);
  vertical->defaultAction()->setChecked(columnMode);
  for (int i = 0; i < EditorsPageCtrl()->count(); ++i)
    if (TSyntMemo* editor = GetEditor(i)) editor->SetColumnMouseSelection(columnMode);
}

bool TZarvoMainForm::IsColumnSelectionMode() const {
  const auto* horizontal = findChild<QToolButton*>(QStringLiteral("SelHorzBtn"));
  return !horizontal->defaultAction()->isChecked();
}

}  // namespace zarvo
