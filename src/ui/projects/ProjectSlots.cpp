// The four project slots: loading a project into the current slot, saving and closing it,
// switching between slots and reordering them.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

#include "ui/shared/MessageDlg.h"
#include "ui/shared/ZarvoApplication.h"
#include "ui/app/ZarvoMainForm.h"
#include "core/common/Paths.h"
#include "ui/editor/SameFile.h"
#include "ui/editor/SyntMemo.h"
#include "ui/projects/ProjectAdmin.h"
#include "core/projects/ProjectFile.h"
#include "core/projects/ProjectPaths.h"
#include "core/projects/ProjectRegistry.h"
#include "core/settings/IdeConfiguration.h"
#include "core/settings/ReopenHistory.h"

namespace zarvo {
namespace {

const QColor kMaroon(0x80, 0x00, 0x00);

std::string S(const QString& s) { return s.toStdString(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void TZarvoMainForm::PutKeyFirstInHistory(QString key) {
  HistList.removeAll(key);
  HistList.prepend(key);
  RebuildReopenMenu();
}

void TZarvoMainForm::LoadProject(const QString& name, QChar page, bool sample) {
  tProjRec& slot = Slot();
  Enable("JumpBackBtnAction", false);
  Enable("JumpToBtnAction", false);
  // Step 1: examples are found under their sample key.
  const QString sampleKey = Q(ProjectKey(kExamplePrefix, S(name)));
  slot.ProjName = name;
  if (name.isEmpty()) return;

  QApplication::setOverrideCursor(Qt::WaitCursor);
  ProjPageControl->tabBar()->setVisible(false);
  const auto restore = qScopeGuard([this] {
    ProjPageControl->tabBar()->setVisible(true);
    QApplication::restoreOverrideCursor();
  });
  QDir::setCurrent(HomePath);

  // The project file: from the sample list, else from the registry.
  TIniEditor sampleList;
  sampleList.SetFileLocation(TFileLocation::PathInFileName);
  sampleList.SetFileName(SampleFilePath(S(HomePath)));
  std::string path =
      SampleProjectFile(sampleList, S(name), MainIni.ReadStr(kDiverse, "Samples", ""), S(HomePath));
  const bool isSample = sample || !path.empty();
  const QString key = isSample ? sampleKey : Q(ProjectKey(S(QString(page)), S(name)));
  if (path.empty() && !sample) path = ResolveHomeRelative(RegisteredPath(MainIni, S(key)), S(HomePath));
  if (path.empty()) {
    MessageDlgC(QStringLiteral("Project \r%1\rnot found").arg(name), TMsgDlgType::Error, QMessageBox::Abort);
    Enable("AddUnitBtnAction", false);
    Enable("SCCSBtnAction", false);
    slot.ProjName.clear();
    return;
  }

  const QString projectFile = QFileInfo(Q(NativePath(path))).absoluteFilePath();
  slot.ProjStartToday = Now();
  setWindowTitle(QStringLiteral("Norvik Zarvo32 [%1]").arg(name));
  ProjPageControl->setTabText(CurrentSlot, name);
  slot.ProjPath = Q(WithTrailingSeparator(FolderOf(S(projectFile))));
  slot.ProjIniF = projectFile;
  TIniEditor& project = *slot.ProjectIni;
  project.SetFileLocation(TFileLocation::PathInFileName);
  project.SetFileName(S(projectFile));
  slot.ProjSearch = key;

  slot.sample = IsExampleProjectPath(S(projectFile));
  if (slot.sample && QFileInfo::exists(projectFile)) project.WriteBool(kMainParams, "ReadOnly", true);
  PutKeyFirstInHistory(key);

  if (!QFileInfo::exists(projectFile)) {
    if (Options.MsgBeep) QApplication::beep();
    MessageDlgC(QStringLiteral("Project file %1\rnot found!").arg(projectFile), TMsgDlgType::Information,
                QMessageBox::Ok);
    if (ProjectAdmin) ProjectAdmin->curProjN.clear();
    project.SetFileName("");
    slot.EnumIni->SetFileName("");
    slot.ProjIniF.clear();
    return;
  }

  // The project file's own settings.
  slot.CurAccount = project.ReadReal(kMainParams, "CurAccount", 0);
  slot.TotAccount = project.ReadReal(kMainParams, "TotAccount", 0);
  slot.ShowUnused = project.ReadBool(kMainParams, "UnusedVarsX", false);
  slot.ShowUnusedP = project.ReadBool(kMainParams, "UnusedProcsX", false);
  slot.ShowWarnings = project.ReadBool(kMainParams, "WarningsX", false);
  slot.CPUname = Q(project.ReadStr(kMainParams, "CPUname", "AVR"));
  slot.ErrorFile = Q(Control.FErrorFile);
  if (!Control.Language.empty()) LangDict.LoadFile(LanguageFileName(S(HomePath), Control.Language));
  TIniBatch copy;
  for (const char* old : {"UnusedVars", "UnusedProcs", "Warnings"}) copy.EraseEntry(kMainParams, old);
  CopyControlSettings(ControlIni, copy);
  project.Apply(copy);
  FuncList.clear();
  InsertInterrupts();

  if (!QFileInfo(slot.ProjPath).isDir()) {
    RunGuarded(this, [this] { LoadSymbols(); });
    MessageDlgC(QStringLiteral("Directory %1\rnot found!").arg(slot.ProjPath), TMsgDlgType::Information,
                QMessageBox::Ok);
    return;
  }

  QDir::setCurrent(slot.ProjPath);
  slot.ProjMainFile = Q(ExpandProjectPath(project.ReadStr(kMainParams, "MainFile", ""), S(slot.ProjPath)));
  slot.ReadOnly = project.ReadBool(kMainParams, "ReadOnly", false);
  slot.EnumIni->SetFileLocation(TFileLocation::PathInFileName);
  slot.EnumIni->SetFileName(S(QFileInfo(slot.ProjMainFile).path() + QLatin1Char('/') +
                              QFileInfo(slot.ProjMainFile).completeBaseName() + QStringLiteral(".enu")));

  // The pages of the last session, with caret, top line and bookmarks.
  for (const TProjectPage& page : ReadProjectPages(project, S(slot.ProjPath))) {
    const bool readOnly = page.readOnly || Options.AutoProtect || slot.ReadOnly;
    if (!OpenAFile(Q(page.file), false, readOnly) || ErrorPanel->isVisible()) continue;
    TSyntMemo* editor = CurEditor();
    editor->setFirstVisibleLine(page.topLine);
    editor->setCursorPosition(page.caretY, 0);
    for (const TPageBookmark& mark : page.bookmarks)
      editor->SetBookmark(mark.number, static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                                              static_cast<unsigned long>(mark.position))));
  }

  // A table that refuses a name ends the symbol load, not the project load.
  RunGuarded(this, [this] { LoadSymbols(); });
  RefreshUnitTree(0);
  CheckForErrors(QString(), false);
  if (!ErrorPanel->isVisible()) {
    if (slot.ShowUnused || slot.ShowUnusedP || slot.ShowWarnings) CheckForUnused(false);
    const QString active = Q(ActiveProjectFile(project, S(slot.ProjPath), S(slot.ProjMainFile)));
    for (int i = 0; i < EditorsPageCtrl()->count(); ++i) {
      TSyntMemo* editor = GetEditor(i);
      if (editor && SameFile(editor->FileName(), active)) {
        EditorsPageCtrl()->setCurrentIndex(i);
        editor->setFocus();
      }
    }
    slot.IsOpen = true;
    HaveEditor();
    SetMainCaption(name, EditorsPageCtrl()->count() > 0 ? EditorsPageCtrl()->tabText(EditorsPageCtrl()->currentIndex())
                                                        : QString());
    UpdateButtons();
  }
  ProjPageControl->tabBar()->setTabTextColor(CurrentSlot, slot.ReadOnly ? kMaroon : QColor(Qt::black));
}

void TZarvoMainForm::SaveProject() {
  tProjRec& slot = Slot();
  if (slot.ProjName.isEmpty() || slot.ProjIniF.isEmpty()) return;
  WriteHistory(MainIni, [this] {
    TStringList keys;
    for (const QString& key : HistList) keys.push_back(S(key));
    return keys;
  }());

  std::vector<TProjectPage> pages;
  for (int i = 0; i < EditorsPageCtrl()->count(); ++i) {
    TSyntMemo* editor = GetEditor(i);
    if (!editor) continue;
    TProjectPage page;
    page.file = S(editor->FileName());
    page.topLine = editor->firstVisibleLine();
    page.caretY = editor->CaretLine();
    page.readOnly = editor->isReadOnly() || slot.ReadOnly || Options.AutoProtect;
    for (int b = 0; b < TSyntMemo::kMaxMarks; ++b)
      if (const int line = editor->BookmarkLine(b); line >= 0)
        page.bookmarks.push_back({b, static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                                                            static_cast<unsigned long>(line)))});
    pages.push_back(std::move(page));
  }
  TSyntMemo* active = GetEditor(EditorsPageCtrl()->currentIndex());
  const TDateTime now = Now();
  slot.CurAccount = AccountAfterSession(slot.CurAccount, slot.ProjStartToday, now);
  slot.ProjStartToday = now;

  // One batch: the project file is rewritten once per save.
  TIniBatch batch;
  WriteProjectPages(batch, pages, active ? S(active->FileName()) : std::string(), S(slot.ProjPath));
  batch.WriteReal(kMainParams, "LastAccess", now);
  batch.WriteReal(kMainParams, "CurAccount", slot.CurAccount);
  batch.WriteReal(kMainParams, "TotAccount", slot.TotAccount);
  batch.WriteBool(kMainParams, "UnusedVarsX", slot.ShowUnused);
  batch.WriteBool(kMainParams, "UnusedProcsX", slot.ShowUnusedP);
  batch.WriteBool(kMainParams, "WarningsX", slot.ShowWarnings);
  batch.WriteBool(kMainParams, "FoldingToggle", false);
  batch.WriteBool(kMainParams, "ReadOnly", slot.ReadOnly);
  slot.ProjectIni->Apply(batch);
}

void TZarvoMainForm::CloseProjFiles() {
  tProjRec& slot = Slot();
  if (slot.ProjName.isEmpty()) return;
  SaveProject();
  SaveEditorFiles(Options.AutoVersion ? false : Options.SaveConfirm, true);
  closing = true;
  // Freeing a page's editor never stops the others from closing.
  while (EditorsPageCtrl()->count() > 0) {
    QWidget* sheet = EditorsPageCtrl()->widget(EditorsPageCtrl()->count() - 1);
    try {
      if (auto* editor = sheet->findChild<TSyntMemo*>()) editor->ClearAll();
    } catch (...) {
    }
    delete sheet;
  }
  slot.ResetIdentity();
  // No page of the project is left to ask its tables; they go with the trees.
  ClearSymbolTrees();
  FreeSymbolTables(*slot.Symbols);
  ProjPageControl->setTabText(ProjPageControl->currentIndex(), QStringLiteral(" ---"));
  ProjPageControl->tabBar()->setTabTextColor(CurrentSlot, Qt::black);
  setWindowTitle(QStringLiteral("Norvik Zarvo32 []"));
  closing = false;
  UpdateButtons();
}

void TZarvoMainForm::CloseAllExceptActual() {
  const int active = ProjPageControl->currentIndex();
  ClosingAll = true;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (slot == active) continue;
    ProjPageControl->setCurrentIndex(slot);
    CurrentSlot = slot;
    CloseProjFiles();
  }
  ProjPageControl->setCurrentIndex(active);
  CurrentSlot = active;
  ClosingAll = false;
  ProjPageControlChange();
  RefreshFiles(false);
}

void TZarvoMainForm::ProjPageControlChange() {
  RefreshFiles(true);
  for (QTreeView* tree : Slot().Trees) tree->hide();
  CurrentSlot = std::max(0, ProjPageControl->currentIndex());
  for (QTreeView* tree : Slot().Trees) tree->show();
  UpdateButtons();
  PageControlChange();
  if (!Slot().ProjPath.isEmpty() && QFileInfo(Slot().ProjPath).isDir()) QDir::setCurrent(Slot().ProjPath);
  // The message list shows this project's messages; the page and caret stay where they were.
  if (TSyntMemo* editor = CurEditor()) {
    QWidget* sheet = editor->TabSheet();
    int line = 0, index = 0;
    editor->getCursorPosition(&line, &index);
    const int top = editor->firstVisibleLine();
    const tProjRec& slot = Slot();
    if (slot.ShowUnused || slot.ShowUnusedP || slot.ShowWarnings) CheckForUnused(false);
    CheckForErrors(QString(), false);
    if (!isLoading && EditorsPageCtrl()->indexOf(sheet) >= 0) {
      EditorsPageCtrl()->setCurrentWidget(sheet);
      editor->setCursorPosition(line, index);
      editor->setFirstVisibleLine(top);
    }
  }
  if (TSyntMemo* editor = CurEditor()) editor->setFocus();
}

void TZarvoMainForm::MoveProjectSlot(int from, int to) {
  if (from == to || from < 0 || to < 0 || from >= kSlotCount || to >= kSlotCount) return;
  // The tab sheet has already moved; the records follow it, the ones between shift by one.
  tProjRec moving = ProjRecs[from];
  if (from < to)
    for (int i = from; i < to; ++i) ProjRecs[i] = ProjRecs[i + 1];
  else
    for (int i = from; i > to; --i) ProjRecs[i] = ProjRecs[i - 1];
  ProjRecs[to] = moving;
  CurrentSlot = ProjPageControl->currentIndex();
}

}  // namespace zarvo
