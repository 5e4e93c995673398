/*
 * Keeps the editor pages of the current project slot's tab control: it creates pages for new and
 * opened files, saves them one by one, all together or before a close, closes them, and applies
 * the running options to their look. FEditorList holds every editor of every slot. A page's
 * destroyed signal removes it from that list and from each slot record, so deleting a sheet is
 * enough to drop an editor. HaveEditor must run before most work, because it reads the current tab
 * and stores its editor as the slot's current one. Each tab keeps its plain caption as tab data
 * and shows a "*" after it while the page is modified.
 */
#include "ui/pages/EditorPages.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/common/Paths.h"
#include "core/editor/ShortenPath.h"
#include "core/projects/ProjectRegistry.h"
#include "core/settings/OptionLimits.h"
#include "ui/editor/EditorBehaviour.h"
#include "ui/editor/EditorColours.h"
#include "ui/editor/EditorFont.h"
#include "ui/editor/KeyBindings.h"
#include "ui/editor/SameFile.h"
#include "ui/editor/SyntMemo.h"
#include "ui/editor/ZarvoLexer.h"
#include "ui/pages/FileFilters.h"
#include "ui/shared/Colours.h"
#include "ui/shared/FileDialogs.h"
#include "ui/shared/MessageDlg.h"
#include "ui/workspace/Commands.h"

namespace zarvo {
namespace {

QString NameOnly(const QString& path) { return QString::fromStdString(FileNameOf(path.toStdString())); }

// The tab caption of a file: its name, ".PAS" files without the extension.
QString TabCaption(const QString& fileName) {
  const QString name = NameOnly(fileName);
  // The comparison is against the result of UpperExtension: "Main.PAS" gives "Main", "a.b.pas"
  // gives "a.b" because completeBaseName strips only the last suffix, and "notes.txt" stays
  // "notes.txt".
  return UpperExtension(fileName.toStdString()) == ".PAS" ? QFileInfo(name).completeBaseName() : name;
}

// The tab of an editor's page, and the page control holding it.
std::pair<QTabWidget*, int> TabOf(const TSyntMemo* editor) {
  // The sheet's direct parent is the tab widget's internal stack, so the walk climbs until it
  // reaches a QTabWidget; with no sheet or no such ancestor the result is null and -1.
  QWidget* sheet = editor->TabSheet();
  for (QWidget* parent = sheet ? sheet->parentWidget() : nullptr; parent; parent = parent->parentWidget())
    if (auto* pages = qobject_cast<QTabWidget*>(parent)) return {pages, pages->indexOf(sheet)};
  return {nullptr, -1};
}

// A tab shows its page's caption, and a "*" after it while the page has unsaved changes;
// the caption itself is kept as the tab's data.
void ShowTabCaption(const TSyntMemo* editor) {
  const auto [pages, index] = TabOf(editor);
  if (!pages || index < 0) return;
  // The caption is read from the tab data, not the shown text, so the star never doubles: data
  // "Main" shows "Main*" while modified and "Main" after a save.
  const QString caption = pages->tabBar()->tabData(index).toString();
  pages->setTabText(index, editor->isModified() ? caption + QLatin1Char('*') : caption);
}

// The chooser's filter for saving a page: its own kind of file.
QString SaveFilterOf(const TSyntMemo* editor) {
  // Each kind of file gets its own filter; only TFileClass::Other falls through to the extension
  // check below.
  switch (editor->FileClass()) {
    case TFileClass::PascalSource: return kSourceFilter;
    case TFileClass::AssemblerOutput: return kOutputFilter;
    case TFileClass::Other: break;
  }
  // A ".TXT" extension picks the text filter; any other extension picks the catch-all filter.
  return UpperExtension(editor->FileName().toStdString()) == ".TXT" ? kTextFilter : kAllFilter;
}

void SetTabCaption(const TSyntMemo* editor, const QString& caption) {
  const auto [pages, index] = TabOf(editor);
  if (!pages || index < 0) return;
  // The data is set first, so the text shown next uses the new caption and keeps the star if the
  // page is still modified.
  pages->tabBar()->setTabData(index, caption);
  ShowTabCaption(editor);
}

}  // namespace

TEditorPages::TEditorPages(const TWorkspace& work, QMenu* editPopup, const std::array<QLabel*, 10>& panels)
    : QObject(work.Window), FWork(work), FEditPopup(editPopup), FPanels(panels) {
  // Each file command is bound once here; menu, toolbar and popup ids that share an action share a
  // handler.
  work.Commands.Bind(CommandId::NewFile1, [this] { NewFileClick(); });
  for (CommandId id : {CommandId::Open1, CommandId::OpenBtn, CommandId::PopupOpenFile})
    work.Commands.Bind(id, [this] { OpenClick(); });
  for (CommandId id : {CommandId::Save1, CommandId::SaveBtn}) work.Commands.Bind(id, [this] { SaveClick(); });
  for (CommandId id : {CommandId::SaveAs1, CommandId::EditSaveToFile})
    work.Commands.Bind(id, [this] { SaveAsClick(); });
  work.Commands.Bind(CommandId::SaveProject1, [this] { SaveEditorFiles(false, true); });
  work.Commands.Bind(CommandId::SaveAllProjects1, [this] { SaveAllProjects(false); });
  for (CommandId id : {CommandId::CloseFile1, CommandId::PopupCloseFile, CommandId::EditCloseFile})
    work.Commands.Bind(id, [this] { CloseFileClick(); });
  connect(editPopup, &QMenu::aboutToShow, this, [this] { EnableEditPopup(); });
  // Asking the clipboard may wait for the program that owns it: it is asked when it
  // changes, never on a caret move.
  FClipboardHasText = !QApplication::clipboard()->text().isEmpty();
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
    FClipboardHasText = !QApplication::clipboard()->text().isEmpty();
    EnableEditPopup();
  });
}

TMacroValues TEditorPages::MacroValues() {
  // Called for its side effect of refreshing the slot's current editor before the macro values are
  // read; its result is not needed here.
  HaveEditor();
  return FWork.Slots.MacroValues();
}

TSyntMemo* TEditorPages::EditorOfSheet(const QWidget* sheet) const {
  // A linear search over every editor of every slot; it gives null for a sheet without an editor.
  for (TSyntMemo* editor : FEditorList)
    if (editor->TabSheet() == sheet) return editor;
  return nullptr;
}

TSyntMemo* TEditorPages::GetEditor(int index) {
  QTabWidget* pages = FWork.Slots.EditorsPageCtrl();
  // An index of -1, as currentIndex gives for an empty tab control, or any index out of range,
  // returns null.
  if (index < 0 || index >= pages->count()) return nullptr;
  return EditorOfSheet(pages->widget(index));
}

bool TEditorPages::HaveEditor() {
  // While a page or all pages are being closed, no editor counts as current, so nothing works on a
  // page that is being torn down.
  if (FWork.Slots.EditorsPageCtrl()->count() == 0 || FWork.Slots.closing || FWork.Slots.ClosingAll) return false;
  SetCurEditor(GetEditor(FWork.Slots.EditorsPageCtrl()->currentIndex()));
  return CurEditor() != nullptr;
}

void TEditorPages::SetCurEditor(TSyntMemo* editor) {
  // The slot's current editor is set even to null; the extension and the process working directory
  // change only for a real editor.
  FWork.Slots.Slot().CurEditor = editor;
  if (!editor) return;
  FCurExt = QString::fromStdString(UpperExtension(editor->FileName().toStdString()));
  QDir::setCurrent(FWork.Slots.ProjPath());
}

TSyntMemo* TEditorPages::CreateEditorPage(const QString& FName, bool isNew, int line, bool /*ReadOnly*/) {
  QTabWidget* pages = FWork.Slots.EditorsPageCtrl();
  // The editor is a child of the sheet, so deleting the sheet also destroys the editor and fires
  // the destroyed handler below.
  auto* sheet = new QWidget(pages);
  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* editor = new TSyntMemo(sheet);
  layout->addWidget(editor);
  editor->SetFileName(FName);
  editor->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(editor, &QWidget::customContextMenuRequested, this,
          [this, editor](const QPoint& at) { FEditPopup->popup(editor->mapToGlobal(at)); });
  // The commands follow the page at once: a shortcut must agree with its menu item.
  const auto follow = [this, editor] {
    if (editor == CurEditor()) UpdateButtons();
  };
  connect(editor, &TSyntMemo::CaretOrTextChanged, this, follow);
  connect(editor, &QsciScintilla::modificationChanged, this, follow);
  connect(editor, &QsciScintilla::modificationChanged, this, [editor] { ShowTabCaption(editor); });
  connect(editor, &QsciScintilla::selectionChanged, this, follow);
  connect(editor, &TSyntMemo::HelpRequested, this, [this](const QString&) { emit HelpRequested(); });
  connect(editor, &TSyntMemo::WindowCommand, this, [this](int command) { emit EditorCommand(command); });
  connect(editor, &QObject::destroyed, this, [this, editor] {
    // Removing the editor here and clearing the CurEditor and MainEditor references in every slot
    // record means no record keeps a pointer to a deleted editor.
    std::erase(FEditorList, editor);
    for (tProjRec& rec : FWork.Slots.ProjRecs) {
      if (rec.CurEditor == editor) rec.CurEditor = nullptr;
      if (rec.MainEditor == editor) rec.MainEditor = nullptr;
    }
  });
  FEditorList.push_back(editor);

  // The lexer comes before the look, because ApplyEditorLook styles whatever lexer the editor has.
  ApplyFileClass(editor);
  editor->setIndentationsUseTabs(false);
  // A new page follows the selection mode and folding state of the command buttons, as set by
  // TEditCommands.
  editor->SetColumnMouseSelection(FWork.Commands[CommandId::SelVertBtn]->isChecked());
  if (!FWork.Commands[CommandId::ToggleFolding1]->isChecked())
    editor->setFolding(QsciScintilla::NoFoldStyle, TSyntMemo::BandFolding);

  if (!isNew) {
    TLoadError error = TLoadError::None;
    if (!editor->LoadFromFile(error)) {
      // Deleting the sheet destroys the editor, and the destroyed handler drops it from the list,
      // so a failed load leaves no page behind.
      delete sheet;
      const QString why =
          error == TLoadError::NotText ? QStringLiteral("is not a text file") : QStringLiteral("cannot be read");
      MessageDlgC(
          QStringLiteral("File \"%1\" %2").arg(QString::fromStdString(ShortenPath(FName.toStdString(), 60)), why),
          TMsgDlgType::Error, QMessageBox::Ok);
      return nullptr;
    }
    // The result is not used; the call is there for its beep when the options ask for one.
    IsReadOnlyFile(FName);
  }
  editor->setModified(false);
  // A fresh page starts unmodified and with no undo history, so undo cannot take away the loaded
  // text.
  editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);

  const int index = pages->addTab(sheet, TabCaption(FName));
  // The same caption is stored as tab data; ShowTabCaption and ShowMainCaption read it from there.
  pages->tabBar()->setTabData(index, TabCaption(FName));
  pages->setTabToolTip(index, FName);
  pages->setCurrentIndex(index);
  editor->setCursorPosition(std::max(0, line - 1), 0);
  editor->setFirstVisibleLine(std::max(0, line - 1));
  // This runs after addTab, because ApplyEditorLook asks SlotOf for the page's slot, which finds a
  // sheet only once it is in a tab control.
  ApplyEditorLook(editor);
  return editor;
}

void TEditorPages::FreeEditorPage(TSyntMemo* editor) {
  std::erase(FEditorList, editor);
  QWidget* sheet = editor->TabSheet();
  SetCurEditor(nullptr);
  delete sheet;
}

void TEditorPages::ApplyFileClass(TSyntMemo* editor) {
  QsciLexer* old = editor->lexer();
  // LexerForFile gets the editor as parent; the replaced lexer is deleted only after setLexer has
  // stopped using it.
  editor->setLexer(LexerForFile(editor->FileClass(), FWork.Config.LexerLibrary, FWork.Config.Options, editor));
  delete old;
  // Only Pascal source pages get the configured key bindings.
  if (editor->FileClass() == TFileClass::PascalSource) ApplyKeyBindings(*editor, FWork.Config.LexerLibrary);
}

void TEditorPages::ApplyEditorLook(TSyntMemo* editor) {
  editor->setFont(
      EditorFont(FWork.Config.Options.FontName, FWork.Config.Options.FontSize, FWork.Config.Options.FontStyle));
  editor->setTabWidth(EditorTabWidth(FWork.Config.Options.TabSize));
  editor->setTabIndents(FWork.Config.Options.SmartTabs);
  ApplyEditorBehaviour(*editor, FWork.Config.Options.EditorOpt);
  editor->setEdgeMode(QsciScintilla::EdgeLine);
  editor->setEdgeColumn(FWork.Config.Options.RightEdge);
  editor->setEdgeColor(FromColorRef(FWork.Config.Options.RightEdgeColor));
  const TEditorColours colours = EditorColoursOf(FWork.Config.Options);
  // Lexer styles and the configured numbering apply only when the lexer is a TZarvoLexer; any
  // other lexer, or none, gets plain paper and text colours and default numbering that is always
  // visible.
  auto* lexer = qobject_cast<TZarvoLexer*>(editor->lexer());
  if (lexer) {
    lexer->ApplyStyles(FWork.Config.LexerLibrary, FWork.Config.Options);
    editor->SetLineNumbering(FWork.Config.Options.NumberingStyle, FWork.Config.Options.LineNumbersVisible,
                             FWork.Config.Options.FontSize);
  } else {
    editor->setPaper(colours.paper);
    editor->setColor(colours.text);
    editor->SetLineNumbering(TSyntMemo::NumberingDefault, true, FWork.Config.Options.FontSize);
  }
  editor->SetMarginColours(colours.margin, colours.marginText);
  editor->setCaretForegroundColor(colours.text);
  // The caret line colour is set only for dark colour sets.
  if (colours.dark) editor->setCaretLineBackgroundColor(colours.caretLine);
  // Pages of a read-only slot get the read-only paper and text colours, except assembler output
  // pages; on the lexer, style -1 sets every style at once.
  if (SlotOf(editor).ReadOnly && editor->FileClass() != TFileClass::AssemblerOutput) {
    const QColor back = FromColorRef(FWork.Config.Options.ReadOnlyColor),
                 text = FromColorRef(FWork.Config.Options.WrProtColor);
    if (lexer) {
      lexer->setDefaultPaper(back);
      lexer->setPaper(back, -1);
      lexer->setColor(text, -1);
    }
    editor->setPaper(back);
    editor->setColor(text);
  }
}

void TEditorPages::ApplyOptions() {
  for (TSyntMemo* editor : FEditorList) ApplyEditorLook(editor);
}

const tProjRec& TEditorPages::SlotOf(const TSyntMemo* editor) const {
  for (const tProjRec& rec : FWork.Slots.ProjRecs)
    if (rec.PageControl->indexOf(editor->TabSheet()) >= 0) return rec;
  return FWork.Slots.Slot();  // a page being created is not in its tabs yet
}

bool TEditorPages::KeepableFileName(const QString& fileName) {
  // A project records its pages one per line, and a name the file system gave in bytes that
  // are not text comes back as another name: such a page would be lost at the next start.
  const bool keepable = std::none_of(fileName.begin(), fileName.end(),
                                     [](QChar c) { return c.unicode() < 0x20 || c == QChar::ReplacementCharacter; });
  if (!keepable)
    MessageDlgC(QStringLiteral("File name \"%1\" cannot be used:\r\nit holds a line break, a control character or "
                               "bytes that are not text.")
                    .arg(QString(fileName)
                             .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
                             .replace(QLatin1Char('\r'), QStringLiteral("\\r"))),
                TMsgDlgType::Error, QMessageBox::Ok);
  return keepable;
}

bool TEditorPages::IsReadOnlyFile(const QString& fileName) {
  const bool readOnly = IsReadOnlyOnDisk(fileName.toStdString());
  // The beep sounds only when the message-beep option is on; the caller decides what read-only
  // means for it.
  if (readOnly && FWork.Config.Options.MsgBeep) QApplication::beep();
  return readOnly;
}

bool TEditorPages::OpenAFile(const QString& FName, bool create, bool ReadOnly) {
  // ".PCU" files are refused without a message.
  if (UpperExtension(FName.toStdString()) == ".PCU") return false;
  if (!KeepableFileName(FName)) return false;
  // A file that is already open in the current tab control is only brought to the front, and that
  // counts as success.
  for (int i = 0; i < FWork.Slots.EditorsPageCtrl()->count(); ++i) {
    TSyntMemo* editor = GetEditor(i);
    if (editor && SameFile(editor->FileName(), FName)) {
      FWork.Slots.EditorsPageCtrl()->setCurrentIndex(i);
      return true;
    }
  }
  // A missing file is an error only when create is false; with create true it becomes an empty new
  // page.
  if (!create && !QFileInfo::exists(FName)) {
    MessageDlgC(
        QStringLiteral("File \"%1\" not found").arg(QString::fromStdString(ShortenPath(FName.toStdString(), 60))),
        TMsgDlgType::Information, QMessageBox::Ok);
    return false;
  }
  TSyntMemo* editor = CreateEditorPage(FName, !QFileInfo::exists(FName), 1, ReadOnly);
  if (editor) {
    SetCurEditor(editor);
    // Opening the file named as the project's main file makes this page the slot's main editor.
    if (!FWork.Slots.Slot().ProjMainFile.isEmpty() && SameFile(FName, FWork.Slots.Slot().ProjMainFile))
      FWork.Slots.Slot().MainEditor = editor;
  }
  // Brings the current editor up to date from the tab control even when the page could not be
  // created.
  HaveEditor();
  return editor != nullptr;
}

void TEditorPages::SetMainCaption(const QString& projectName, const QString& text) {
  // The window title shows the text part only while the current tab control has pages.
  if (FWork.Slots.EditorsPageCtrl()->count() > 0)
    FWork.Window->setWindowTitle(QStringLiteral("Norvik Zarvo32  [%1]-[%2]").arg(projectName, text));
  else
    FWork.Window->setWindowTitle(QStringLiteral("Norvik Zarvo32  [%1]").arg(projectName));
}

void TEditorPages::ShowMainCaption() {
  const QTabWidget* tabs = FWork.Slots.EditorsPageCtrl();
  // The caption comes from the tab data, so the unsaved-changes star never reaches the window
  // title.
  SetMainCaption(FWork.Slots.ProjName(),
                 tabs->count() > 0 ? tabs->tabBar()->tabData(tabs->currentIndex()).toString() : QString());
}

void TEditorPages::PageControlChange() {
  // Runs on a tab change; this title uses the file name with its extension, while ShowMainCaption
  // uses the tab caption.
  TSyntMemo* editor = GetEditor(FWork.Slots.EditorsPageCtrl()->currentIndex());
  SetCurEditor(editor);
  if (editor)
    FWork.Window->setWindowTitle(
        QStringLiteral("Norvik Zarvo32 [%1]-[%2]").arg(FWork.Slots.ProjName(), NameOnly(editor->FileName())));
  else
    FWork.Window->setWindowTitle(QStringLiteral("Norvik Zarvo32 [%1]").arg(FWork.Slots.ProjName()));
  emit PageChanged();
  UpdateButtons();
}

void TEditorPages::NewFileClick() {
  // Take hands out a number for the untitled name; SaveEditorAs gives it back once the page gets a
  // real name, so the number can be used again.
  const int number = FNoNameSet.Take();
  TSyntMemo* editor =
      CreateEditorPage(QStringLiteral("%1%2").arg(QLatin1String(kNoNamePrefix)).arg(number), true, 1, false);
  SetCurEditor(editor);
  UpdateButtons();
}

void TEditorPages::OpenClick() {
  const QStringList files = ChooseOpenFiles(FWork.Window, QStringLiteral("Open File"), FWork.Slots.ProjPath(),
                                            kFileFilters, kSourceFilter, true);
  for (const QString& file : files) {
    // A project file is asked about first: Yes hands it on as a project and it is not opened as
    // text; No opens it as a text page.
    if (IsProjectFile(file.toStdString()) &&
        MessageDlgC(QStringLiteral("Load %1 as a project?").arg(NameOnly(file)), TMsgDlgType::Confirmation,
                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
      emit ProjectFileChosen(file);
      continue;
    }
    // Files open read-only or not according to the current slot's ReadOnly setting.
    OpenAFile(file, false, FWork.Slots.Slot().ReadOnly);
  }
  if (CurEditor()) ShowMainCaption();
  UpdateButtons();
  // The working directory is set back to the project folder after the whole batch.
  QDir::setCurrent(FWork.Slots.ProjPath());
}

void TEditorPages::ReadOnlyFileError(const QString& fileName) {
  MessageDlgC(QStringLiteral("Destination of File %1\r\nis read-only !\r\ncan not save File").arg(NameOnly(fileName)),
              TMsgDlgType::Error, QMessageBox::Abort);
}

void TEditorPages::WriteFailed(const QString& fileName) {
  MessageDlgC(QStringLiteral("File %1\r\ncould not be written: the folder refuses it or the disk is full.\r\n"
                             "The text stays in the editor.")
                  .arg(fileName),
              TMsgDlgType::Error, QMessageBox::Ok);
}

bool TEditorPages::SaveEditor(TSyntMemo* editor) {
  // An untitled page, and a file that is read-only on disk after its error message, both go to
  // Save As, and its result is returned.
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
  // A successful save also empties the undo history.
  editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
  RefreshFiles(true);
  return true;
}

bool TEditorPages::SaveClick() { return HaveEditor() && SaveEditor(CurEditor()); }

bool TEditorPages::SaveEditorAs(TSyntMemo* editor) {
  const QString old = editor->FileName();
  const bool noName = IsNoName(old.toStdString());
  const QString chosen = ChooseSaveFile(FWork.Window, QStringLiteral("Save %1 As").arg(NameOnly(old)),
                                        noName ? FWork.Slots.ProjPath() : old, kFileFilters, SaveFilterOf(editor));
  // Cancel or a refused name returns false with the page unchanged.
  if (chosen.isEmpty() || !KeepableFileName(chosen)) return false;
  if (IsReadOnlyOnDisk(chosen.toStdString())) {
    ReadOnlyFileError(chosen);
    return false;
  }
  if (!editor->SaveToFile(chosen)) {
    WriteFailed(chosen);
    return false;
  }
  const QWidget* sheet = editor->TabSheet();
  const int index = FWork.Slots.EditorsPageCtrl()->indexOf(const_cast<QWidget*>(sheet));
  // A file counts as inside the project when its folder equals the project folder, compared
  // without regard to case; outside it, the caption is made from the path shortened to 40
  // characters.
  const bool inProject =
      QFileInfo(chosen).absolutePath().compare(QDir(FWork.Slots.ProjPath()).absolutePath(), Qt::CaseInsensitive) == 0;
  FWork.Slots.EditorsPageCtrl()->setTabToolTip(index, chosen);
  editor->setModified(false);
  SetTabCaption(editor, inProject ? TabCaption(chosen)
                                  : TabCaption(QString::fromStdString(ShortenPath(chosen.toStdString(), 40))));
  const TFileClass before = editor->FileClass();
  editor->SetFileName(chosen);
  // When the new name belongs to another kind of file, the lexer is replaced and the look applied
  // again at once.
  if (editor->FileClass() != before) {
    // The new name's kind of file decides the highlighting at once.
    ApplyFileClass(editor);
    ApplyEditorLook(editor);
  }
  // The untitled number goes back to the set only when an untitled page gets a real name.
  if (noName && !IsNoName(chosen.toStdString())) FNoNameSet.Release(TNoNameSet::NumberOf(old.toStdString()));
  ShowMainCaption();
  UpdateButtons();
  RefreshFiles(true);
  QDir::setCurrent(FWork.Slots.ProjPath());
  return true;
}

bool TEditorPages::SaveAsClick() { return HaveEditor() && SaveEditorAs(CurEditor()); }

void TEditorPages::SaveEditorFiles(bool confirm, bool SaveAs) {
  TSyntMemo* previous = CurEditor();
  for (int i = 0; i < FWork.Slots.EditorsPageCtrl()->count(); ++i) {
    TSyntMemo* editor = GetEditor(i);
    // Only modified pages are visited; with confirm set, each one is asked about and "No" skips
    // it.
    if (!editor || !editor->isModified()) continue;
    if (confirm && MessageDlgC(QStringLiteral("Confirm save editor file:\r\n%1").arg(NameOnly(editor->FileName())),
                               TMsgDlgType::Confirmation, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
      continue;
    // One page that cannot be saved does not keep the others from being saved.
    try {
      // Untitled and read-only pages are saved only when SaveAs is set, after their tab is made
      // current so the user can see which page the chooser is for; otherwise they stay modified.
      if (IsNoName(editor->FileName().toStdString()) || IsReadOnlyOnDisk(editor->FileName().toStdString())) {
        if (!IsNoName(editor->FileName().toStdString())) ReadOnlyFileError(editor->FileName());
        if (SaveAs) {
          FWork.Slots.EditorsPageCtrl()->setCurrentIndex(i);
          SetCurEditor(editor);
          SaveEditorAs(editor);
        }
      } else if (editor->SaveToFile()) {
        editor->setModified(false);
      }
    } catch (...) {
    }
  }
  // The page that was current before the loop is brought back to the front.
  if (previous) {
    FWork.Slots.EditorsPageCtrl()->setCurrentWidget(previous->TabSheet());
    SetCurEditor(previous);
  }
}

// Returns false only when the user cancels closing; pages answered "No" or discarded are let go
// and the result is true.
bool TEditorPages::SaveForClose(bool confirm) {
  TSyntMemo* previous = CurEditor();
  QTabWidget* pages = FWork.Slots.EditorsPageCtrl();
  // The earlier page is restored only if it is still in the tabs.
  const auto restore = [&] {
    if (previous && pages->indexOf(previous->TabSheet()) >= 0) {
      pages->setCurrentWidget(previous->TabSheet());
      SetCurEditor(previous);
    }
  };
  for (int i = 0; i < pages->count(); ++i) {
    TSyntMemo* editor = GetEditor(i);
    if (!editor || !editor->isModified()) continue;
    // "No" to the question is the user's own choice to let the changes go.
    if (confirm && MessageDlgC(QStringLiteral("Confirm save editor file:\r\n%1").arg(NameOnly(editor->FileName())),
                               TMsgDlgType::Confirmation, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
      continue;
    pages->setCurrentIndex(i);
    SetCurEditor(editor);
    const std::string name = editor->FileName().toStdString();
    // Untitled and read-only pages go to Save As; any other page is written to its own file.
    bool saved = IsNoName(name) || IsReadOnlyOnDisk(name) ? SaveEditorAs(editor) : editor->SaveToFile();
    // A page is closed with its text unsaved only when the user says so.
    while (!saved) {
      // Asked again after each failure: Retry writes the same file again, Save goes through Save
      // As, Discard leaves the page modified and moves on, and Cancel stops the close.
      const auto answer = MessageDlgC(
          QStringLiteral("File %1\r\ncould not be saved.\r\nRetry, save it elsewhere, discard the changes, or cancel "
                         "closing?")
              .arg(editor->FileName()),
          TMsgDlgType::Warning, QMessageBox::Cancel | QMessageBox::Retry | QMessageBox::Save | QMessageBox::Discard);
      if (answer == QMessageBox::Discard) break;
      if (answer == QMessageBox::Retry)
        saved = editor->SaveToFile();
      else if (answer == QMessageBox::Save)
        saved = SaveEditorAs(editor);
      else {
        restore();
        return false;
      }
    }
    // A discarded page stays modified; the closing code decides what happens to it.
    if (saved) editor->setModified(false);
  }
  restore();
  return true;
}

void TEditorPages::SaveAllProjects(bool confirm) {
  const int current = FWork.Slots.CurrentSlot;
  // Every other slot is saved first, each with CurrentSlot set to it, and the current slot last,
  // so CurrentSlot ends as it began.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (slot == current) continue;
    FWork.Slots.CurrentSlot = slot;
    SaveEditorFiles(confirm, true);
  }
  FWork.Slots.CurrentSlot = current;
  SaveEditorFiles(confirm, true);
}

void TEditorPages::CloseFileClick() {
  if (!HaveEditor()) return;
  TSyntMemo* editor = CurEditor();
  if (editor->isModified()) {
    const auto answer = MessageDlgC(QStringLiteral("Confirm save editor file:\r\n%1").arg(NameOnly(editor->FileName())),
                                    TMsgDlgType::Confirmation, QMessageBox::Yes | QMessageBox::No);
    // "No" closes the page without saving; after "Yes" the page stays open when saving fails or it
    // is still modified afterwards.
    if (answer == QMessageBox::Yes && !SaveEditor(editor)) return;
    if (answer == QMessageBox::Yes && editor->isModified()) return;
  }
  // While the flag is set, HaveEditor returns false, so nothing treats the page being deleted as
  // current.
  FWork.Slots.closing = true;
  editor->ClearAll();
  FreeEditorPage(editor);
  FWork.Slots.closing = false;
  ShowMainCaption();
  // Focus goes to the page that is current after the close, if any page remains.
  if (FWork.Slots.EditorsPageCtrl()->count() > 0 && HaveEditor()) CurEditor()->setFocus();
  UpdateButtons();
}

}  // namespace zarvo
