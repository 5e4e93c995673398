/*
 * Opens, saves and closes projects in the main window's project slots. LoadProject looks a name up
 * in the sample list first and then in the registry, binds the slot's project and enumeration INI
 * files, restores the saved editor pages and loads the symbols. SaveProject writes the pages, the
 * accounting and the message filters back in one batch. CloseProjFiles saves the project, lets the
 * pages refuse to close, and then clears the slot. They all act on Slots.Slot(), which
 * CloseAllExceptActual and ProjPageControlChange select by setting CurrentSlot before calling.
 */
#include "ui/projects/ProjectSlots.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QWidgetAction>

#include "core/common/Paths.h"
#include "core/projects/ProjectFile.h"
#include "core/projects/ProjectPaths.h"
#include "core/projects/ProjectRegistry.h"
#include "core/settings/IdeConfiguration.h"
#include "core/settings/ReopenHistory.h"
#include "ui/editor/SameFile.h"
#include "ui/editor/SyntMemo.h"
#include "ui/projects/ProjectAdmin.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/PaletteColours.h"
#include "ui/shared/QtText.h"
#include "ui/shared/ZarvoApplication.h"
#include "ui/workspace/Commands.h"

namespace zarvo {
namespace {

const QColor kMaroon(0x80, 0x00, 0x00);

}  // namespace

void TProjectSlots::LoadProject(const QString& name, QChar page, bool sample) {
  tProjRec& slot = FWork.Slots.Slot();
  // The jump buttons are reset even when the name turns out to be empty.
  FSymbols.ResetJumpButtons();
  // Step 1: examples are found under their sample key.
  const QString sampleKey = Q(ProjectKey(kExamplePrefix, S(name)));
  // The name is stored before the empty check, so an empty name leaves the slot without a name and
  // returns at once.
  slot.ProjName = name;
  if (name.isEmpty()) return;

  QApplication::setOverrideCursor(Qt::WaitCursor);
  FProjPageControl->tabBar()->setVisible(false);
  // The guard shows the tab bar again and restores the cursor on every return below, including the
  // error returns.
  const auto restore = qScopeGuard([this] {
    FProjPageControl->tabBar()->setVisible(true);
    QApplication::restoreOverrideCursor();
  });
  // Relative paths in the sample list and the registry are resolved from the home folder.
  QDir::setCurrent(FWork.Config.HomePath);

  // The project file: from the sample list, else from the registry.
  TIniEditor sampleList;
  sampleList.SetFileLocation(TFileLocation::PathInFileName);
  sampleList.SetFileName(SampleFilePath(S(FWork.Config.HomePath)));
  std::string path = SampleProjectFile(sampleList, S(name), FWork.Config.MainIni.ReadStr(kDiverse, "Samples", ""),
                                       S(FWork.Config.HomePath));
  // A name found in the sample list is loaded as a sample even when `sample` is false, and it then
  // uses the sample key. The registry is searched only when the name is not in the sample list and
  // no sample was requested.
  const bool isSample = sample || !path.empty();
  const QString key = isSample ? sampleKey : Q(ProjectKey(S(QString(page)), S(name)));
  if (path.empty() && !sample)
    path = ResolveHomeRelative(RegisteredPath(FWork.Config.MainIni, S(key)), S(FWork.Config.HomePath));
  // On failure the unit and SCCS commands are disabled and the slot's name is cleared again.
  if (path.empty()) {
    MessageDlgC(QStringLiteral("Project \r%1\rnot found").arg(name), TMsgDlgType::Error, QMessageBox::Abort);
    FWork.Commands.Enable(CommandId::AddUnitBtn, false);
    FWork.Commands.Enable(CommandId::SCCSBtn, false);
    slot.ProjName.clear();
    return;
  }

  const QString projectFile = QFileInfo(Q(NativePath(path))).absoluteFilePath();
  slot.ProjStartToday = Now();
  FWork.Window->setWindowTitle(QStringLiteral("Norvik Zarvo32 [%1]").arg(name));
  FProjPageControl->setTabText(FWork.Slots.CurrentSlot, name);
  slot.ProjPath = Q(WithTrailingSeparator(FolderOf(S(projectFile))));
  slot.ProjIniF = projectFile;
  TIniEditor& project = *slot.ProjectIni;
  project.SetFileLocation(TFileLocation::PathInFileName);
  project.SetFileName(S(projectFile));
  // ProjSearch holds the key that DropProject matches when a project changes book page.
  slot.ProjSearch = key;

  slot.sample = IsExampleProjectPath(S(projectFile));
  // Examples get ReadOnly written into their own file, and that value is read back further down,
  // so a sample slot always opens read-only.
  if (slot.sample && QFileInfo::exists(projectFile)) project.WriteBool(kMainParams, "ReadOnly", true);
  // The key enters the history even if the project file turns out to be missing.
  PutKeyFirstInHistory(key);

  // For a missing file the INI files are unbound and ProjIniF is cleared, so SaveProject skips
  // this slot later; the name and key stay set.
  if (!QFileInfo::exists(projectFile)) {
    if (FWork.Config.Options.MsgBeep) QApplication::beep();
    MessageDlgC(QStringLiteral("Project file %1\rnot found!").arg(projectFile), TMsgDlgType::Information,
                QMessageBox::Ok);
    if (ProjectAdmin) ProjectAdmin->curProjN.clear();
    project.SetFileName("");
    slot.EnumIni->SetFileName("");
    slot.ProjIniF.clear();
    return;
  }
  // From here on, ProjectLoaded is emitted on every return, including the one for a missing
  // folder.
  const auto loaded = qScopeGuard([this] { emit ProjectLoaded(); });

  // The project file's own settings.
  slot.CurAccount = project.ReadReal(kMainParams, "CurAccount", 0);
  slot.TotAccount = project.ReadReal(kMainParams, "TotAccount", 0);
  TMessageFilters& filters = slot.Messages.Filters;
  filters.ShowUnused = project.ReadBool(kMainParams, "UnusedVarsX", false);
  filters.ShowUnusedP = project.ReadBool(kMainParams, "UnusedProcsX", false);
  filters.ShowWarnings = project.ReadBool(kMainParams, "WarningsX", false);
  slot.CPUname = Q(project.ReadStr(kMainParams, "CPUname", "AVR"));
  slot.ErrorFile = Q(FWork.Toolchain.Control.FErrorFile);
  if (!FWork.Toolchain.Control.Language.empty())
    FWork.Toolchain.LangDict.LoadFile(LanguageFileName(S(FWork.Config.HomePath), FWork.Toolchain.Control.Language));
  // One batch erases the older unsuffixed filter keys and copies the control settings, and it is
  // applied to the project file in a single step.
  TIniBatch copy;
  for (const char* old : {"UnusedVars", "UnusedProcs", "Warnings"}) copy.EraseEntry(kMainParams, old);
  CopyControlSettings(FWork.Toolchain.ControlIni, copy);
  project.Apply(copy);
  FSymbols.InsertInterrupts();

  // For a missing folder the symbols are still loaded, but no pages are opened, and IsOpen stays
  // unset, so FreeSlot may hand this slot out again.
  if (!QFileInfo(slot.ProjPath).isDir()) {
    RunGuarded(FWork.Window, [this] { FSymbols.LoadSymbols(); });
    MessageDlgC(QStringLiteral("Directory %1\rnot found!").arg(slot.ProjPath), TMsgDlgType::Information,
                QMessageBox::Ok);
    return;
  }

  // The current folder is changed before the main file is expanded, so that relative page paths
  // resolve against the project.
  QDir::setCurrent(slot.ProjPath);
  slot.ProjMainFile = Q(ExpandProjectPath(project.ReadStr(kMainParams, "MainFile", ""), S(slot.ProjPath)));
  slot.ReadOnly = project.ReadBool(kMainParams, "ReadOnly", false);
  slot.EnumIni->SetFileLocation(TFileLocation::PathInFileName);
  // The enumeration file sits next to the main file with its last suffix replaced. For example,
  // /p/app.main.src gives /p/app.main.enu.
  slot.EnumIni->SetFileName(S(QFileInfo(slot.ProjMainFile).path() + QLatin1Char('/') +
                              QFileInfo(slot.ProjMainFile).completeBaseName() + QStringLiteral(".enu")));

  // The pages of the last session, with caret, top line and bookmarks.
  for (const TProjectPage& saved : ReadProjectPages(project, S(slot.ProjPath))) {
    // A page opens read-only if it was saved that way, if AutoProtect is on, or if the whole
    // project is read-only.
    const bool readOnly = saved.readOnly || FWork.Config.Options.AutoProtect || slot.ReadOnly;
    if (!FPages.OpenAFile(Q(saved.file), false, readOnly) || FMessages.ErrorShown()) continue;
    TSyntMemo* editor = FPages.CurEditor();
    editor->setFirstVisibleLine(saved.topLine);
    editor->setCursorPosition(saved.caretY, 0);
    // Bookmarks are stored as character positions and are turned back into lines here.
    for (const TPageBookmark& mark : saved.bookmarks)
      editor->SetBookmark(mark.number,
                          static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                                 static_cast<unsigned long>(mark.position))));
  }

  // A table that refuses a name ends the symbol load, not the project load.
  RunGuarded(FWork.Window, [this] { FSymbols.LoadSymbols(); });
  FSymbols.RefreshUnitTree(0);
  FMessages.CheckForErrors(QString(), false);
  // The slot counts as open only if no error message was shown. The loop does not stop at the
  // first match, so the last tab showing the active file ends up current.
  if (!FMessages.ErrorShown()) {
    if (slot.Messages.AnyFilter()) FMessages.CheckForUnused(false);
    const QString active = Q(ActiveProjectFile(project, S(slot.ProjPath), S(slot.ProjMainFile)));
    for (int i = 0; i < FWork.Slots.EditorsPageCtrl()->count(); ++i) {
      TSyntMemo* editor = FPages.GetEditor(i);
      if (editor && SameFile(editor->FileName(), active)) {
        FWork.Slots.EditorsPageCtrl()->setCurrentIndex(i);
        editor->setFocus();
      }
    }
    slot.IsOpen = true;
    FPages.HaveEditor();
    FPages.ShowMainCaption();
    FPages.UpdateButtons();
  }
  // The project tab is coloured maroon for a read-only project and in the normal window text
  // colour otherwise.
  FProjPageControl->tabBar()->setTabTextColor(
      FWork.Slots.CurrentSlot,
      slot.ReadOnly ? TextColour(kMaroon, QPalette::Window) : FProjPageControl->palette().color(QPalette::WindowText));
}

void TProjectSlots::SaveProject() {
  tProjRec& slot = FWork.Slots.Slot();
  // Slots that failed to load, with no name or no project file, are not written.
  if (slot.ProjName.isEmpty() || slot.ProjIniF.isEmpty()) return;
  WriteHistory(FWork.Config.MainIni, [this] {
    TStringList keys;
    for (const QString& key : HistList) keys.push_back(S(key));
    return keys;
  }());

  std::vector<TProjectPage> pages;
  for (int i = 0; i < FWork.Slots.EditorsPageCtrl()->count(); ++i) {
    TSyntMemo* editor = FPages.GetEditor(i);
    if (!editor) continue;
    TProjectPage page;
    page.file = S(editor->FileName());
    page.topLine = editor->firstVisibleLine();
    page.caretY = editor->CaretLine();
    page.readOnly = editor->isReadOnly() || slot.ReadOnly || FWork.Config.Options.AutoProtect;
    // Bookmark lines are stored as character positions, the inverse of the conversion done in
    // LoadProject.
    for (int b = 0; b < TSyntMemo::kMaxMarks; ++b)
      if (const int line = editor->BookmarkLine(b); line >= 0)
        page.bookmarks.push_back({b, static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                                                            static_cast<unsigned long>(line)))});
    pages.push_back(std::move(page));
  }
  // With no editor on the current tab, an empty active file name is written.
  TSyntMemo* active = FPages.GetEditor(FWork.Slots.EditorsPageCtrl()->currentIndex());
  const TDateTime now = Now();
  // CurAccount grows by the time since ProjStartToday, and the start is then reset to now, so the
  // next save counts only the time after this one. TotAccount is written back unchanged.
  slot.CurAccount = AccountAfterSession(slot.CurAccount, slot.ProjStartToday, now);
  slot.ProjStartToday = now;

  // One batch: the project file is rewritten once per save.
  TIniBatch batch;
  WriteProjectPages(batch, pages, active ? S(active->FileName()) : std::string(), S(slot.ProjPath));
  batch.WriteReal(kMainParams, "LastAccess", now);
  batch.WriteReal(kMainParams, "CurAccount", slot.CurAccount);
  batch.WriteReal(kMainParams, "TotAccount", slot.TotAccount);
  batch.WriteBool(kMainParams, "UnusedVarsX", slot.Messages.Filters.ShowUnused);
  batch.WriteBool(kMainParams, "UnusedProcsX", slot.Messages.Filters.ShowUnusedP);
  batch.WriteBool(kMainParams, "WarningsX", slot.Messages.Filters.ShowWarnings);
  batch.WriteBool(kMainParams, "FoldingToggle", false);
  batch.WriteBool(kMainParams, "ReadOnly", slot.ReadOnly);
  slot.ProjectIni->Apply(batch);
}

// An empty slot counts as closed. Returning false means a page refused to close; the project was
// already saved and it stays open.
bool TProjectSlots::CloseProjFiles() {
  tProjRec& slot = FWork.Slots.Slot();
  if (slot.ProjName.isEmpty()) return true;
  SaveProject();
  // With AutoVersion on, the pages are closed without asking for confirmation.
  if (!FPages.SaveForClose(FWork.Config.Options.AutoVersion ? false : FWork.Config.Options.SaveConfirm)) return false;
  emit ProjectClosing();
  FWork.Slots.closing = true;
  FPages.DropAllPages();
  slot.ResetIdentity();
  // No page of the project is left to ask its tables; they go with the trees.
  FSymbols.ClearSymbols();
  // The tab text uses currentIndex and the colour uses CurrentSlot; CloseAllExceptActual sets both
  // to the same slot first.
  FProjPageControl->setTabText(FProjPageControl->currentIndex(), QStringLiteral(" ---"));
  FProjPageControl->tabBar()->setTabTextColor(FWork.Slots.CurrentSlot,
                                              FProjPageControl->palette().color(QPalette::WindowText));
  FWork.Window->setWindowTitle(QStringLiteral("Norvik Zarvo32 []"));
  FWork.Slots.closing = false;
  FPages.UpdateButtons();
  return true;
}

void TProjectSlots::CloseAllExceptActual() {
  const int active = FProjPageControl->currentIndex();
  FWork.Slots.ClosingAll = true;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (slot == active) continue;
    // Both the tab control and CurrentSlot are moved to each slot before it is closed, because
    // CloseProjFiles acts on the current slot.
    FProjPageControl->setCurrentIndex(slot);
    FWork.Slots.CurrentSlot = slot;
    // A page the user keeps open keeps its project and the rest open too.
    if (!CloseProjFiles()) break;
  }
  // The active slot is restored whether or not the loop broke, and ProjPageControlChange then
  // syncs the trees, the pages and the current folder with it.
  FProjPageControl->setCurrentIndex(active);
  FWork.Slots.CurrentSlot = active;
  FWork.Slots.ClosingAll = false;
  ProjPageControlChange();
  FPages.RefreshFiles(false);
}

// The current slot is preferred when it is not open. Otherwise the first slot that is not open is
// returned, and -1 when every slot is open. For example, with slots 0 and 2 open, slot 1 closed
// and slot 2 current, the result is 1.
int TProjectSlots::FreeSlot() const {
  if (!FWork.Slots.Slot().IsOpen) return FWork.Slots.CurrentSlot;
  for (std::size_t slot = 0; slot < FWork.Slots.ProjRecs.size(); ++slot)
    if (!FWork.Slots.ProjRecs[slot].IsOpen) return static_cast<int>(slot);
  return -1;
}

void TProjectSlots::ActivateSlot(int slot) {
  if (slot != FProjPageControl->currentIndex()) FProjPageControl->setCurrentIndex(slot);
}

void TProjectSlots::ProjPageControlChange() {
  FPages.RefreshFiles(true);
  // The old slot's trees are hidden before CurrentSlot changes, and the new slot's trees are shown
  // after it changes.
  for (QTreeView* tree : FWork.Slots.Slot().Trees) tree->hide();
  // The tab control's index is -1 when it has no tabs, and std::max keeps CurrentSlot at 0 in that
  // case.
  FWork.Slots.CurrentSlot = std::max(0, FProjPageControl->currentIndex());
  for (QTreeView* tree : FWork.Slots.Slot().Trees) tree->show();
  FPages.UpdateButtons();
  FPages.PageControlChange();
  if (!FWork.Slots.Slot().ProjPath.isEmpty() && QFileInfo(FWork.Slots.Slot().ProjPath).isDir())
    QDir::setCurrent(FWork.Slots.Slot().ProjPath);
  // The message list shows this project's messages; the page and caret stay where they were.
  if (TSyntMemo* editor = FPages.CurEditor()) {
    // The sheet, caret and top line are saved before the message checks, which may move them. They
    // are restored only when no configuration is loading and the sheet is still in the page
    // control.
    QWidget* sheet = editor->TabSheet();
    int line = 0, index = 0;
    editor->getCursorPosition(&line, &index);
    const int top = editor->firstVisibleLine();
    const tProjRec& slot = FWork.Slots.Slot();
    if (slot.Messages.AnyFilter()) FMessages.CheckForUnused(false);
    FMessages.CheckForErrors(QString(), false);
    if (!FWork.Config.isLoading && FWork.Slots.EditorsPageCtrl()->indexOf(sheet) >= 0) {
      FWork.Slots.EditorsPageCtrl()->setCurrentWidget(sheet);
      editor->setCursorPosition(line, index);
      editor->setFirstVisibleLine(top);
    }
  }
  if (TSyntMemo* editor = FPages.CurEditor()) editor->setFocus();
}

void TProjectSlots::MoveProjectSlot(int from, int to) {
  FWork.Slots.Move(from, to);
  // CurrentSlot is taken from the tab control after the move, so it names the slot under the
  // active tab.
  FWork.Slots.CurrentSlot = FProjPageControl->currentIndex();
}

}  // namespace zarvo
