// The project commands: the project administration opened to load, edit or create a
// project, the reopen menu with its history, and the projects of the previous run.
#include "ui/projects/ProjectSlots.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QWidgetAction>
#include <algorithm>

#include "core/projects/ProjectRegistry.h"
#include "core/settings/IdeConfiguration.h"
#include "core/settings/ReopenHistory.h"
#include "ui/editor/SyntMemo.h"
#include "ui/projects/ProjectAdmin.h"
#include "ui/shared/PaletteColours.h"
#include "ui/shared/QtText.h"
#include "ui/shared/ZarvoApplication.h"
#include "ui/workspace/Commands.h"

namespace zarvo {
namespace {

// Gives a key's page letter: the first character of its prefix when BookPageOfPrefix places that
// prefix on a book page, otherwise 'A'.
QChar PageLetterOf(const TProjectKey& key) {
  return QLatin1Char(BookPageOfPrefix(key.prefix) >= 0 ? key.prefix[0] : 'A');
}

}  // namespace

// Parented to the main window, which therefore owns it. Several menu and popup commands share each
// handler.
TProjectSlots::TProjectSlots(const TWorkspace& work, QTabWidget* projPageControl, QMenu* reopenMenu,
                             IEditorPages& pages, IMessages& messages, ISymbols& symbols)
    : QObject(work.Window),
      FWork(work),
      FProjPageControl(projPageControl),
      FReopenMenu(reopenMenu),
      FPages(pages),
      FMessages(messages),
      FSymbols(symbols) {
  using C = CommandId;
  for (CommandId id : {C::NewProject1, C::NewProject2}) work.Commands.Bind(id, [this] { NewProject1Click(); });
  work.Commands.Bind(C::OpenExample1, [this] { ClickOpenSampleProj(); });
  for (CommandId id : {C::LoadProject1, C::EditProject1, C::ProjBtn, C::PopupLoadProject})
    work.Commands.Bind(id, [this] { ProjBtnClick(); });
  for (CommandId id : {C::CloseAll1, C::PopupCloseProject, C::EditCloseProject})
    work.Commands.Bind(id, [this] { CloseProjFiles(); });
  for (CommandId id : {C::PopupCloseAllExceptActual, C::EditCloseAllExceptActual})
    work.Commands.Bind(id, [this] { CloseAllExceptActual(); });

  QTabBar* tabs = projPageControl->tabBar();
  connect(tabs, &QTabBar::tabMoved, this, [this](int from, int to) { MoveProjectSlot(from, to); });
  connect(projPageControl, &QTabWidget::currentChanged, this, [this] {
    // Tab changes made while the configuration loads or while slots close are ignored, so slot
    // switching runs only for other tab changes, wrapped in RunGuarded.
    if (!FWork.Config.isLoading && !FWork.Slots.ClosingAll && !FWork.Slots.closing)
      RunGuarded(FWork.Window, [this] { ProjPageControlChange(); });
  });
  tabs->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tabs, &QWidget::customContextMenuRequested, this, [this, tabs](const QPoint& at) {
    // The right button makes the slot current without the switching steps.
    const int tab = tabs->tabAt(at);
    if (tab < 0) return;
    // The blocker stops currentChanged from running ProjPageControlChange, so CurrentSlot is set
    // by hand to keep it in step with the tab.
    const QSignalBlocker quiet(FProjPageControl);
    FProjPageControl->setCurrentIndex(tab);
    FWork.Slots.CurrentSlot = tab;
  });
}

// ShowProjectAdmin, HistoryClick and LoadFiles use ProjectAdmin without a null check, so this must
// run before any of them.
void TProjectSlots::CreateProjectAdmin() {
  ProjectAdmin = new TProjectAdmin(FWork, *this);
  ProjectAdmin->ReloadAll({});
}

void TProjectSlots::ShowProjectAdmin(TAdminUse use) {
  TProjectAdmin& admin = *ProjectAdmin;
  // The current slot's name, key and sample state are taken before it is closed, so a failed
  // choice can restore that project.
  const QString lastName = FWork.Slots.Slot().ProjName;
  const TProjectKey lastKey = SplitProjectKey(S(FWork.Slots.Slot().ProjSearch));
  const bool lastSample = lastKey.prefix == kExamplePrefix;
  // A new project starts on the current project's page letter, or 'A' for an empty prefix. Load
  // and Samples open on the project's book page with its name preselected.
  if (use == TAdminUse::Create) {
    if (!lastName.isEmpty()) admin.SetCurPage(QLatin1Char(lastKey.prefix.empty() ? 'A' : lastKey.prefix[0]));
  } else {
    if (BookPageOfPrefix(lastKey.prefix) >= 0) admin.SetCurPage(PageLetterOf(lastKey));
    admin.curProjN = lastName;
  }
  QChar lastPage = admin.CurPage();
  FMessages.HideError();
  // When the current slot's files cannot be closed, the administration is not shown.
  if (!CloseProjFiles()) return;
  admin.Changed = false;
  admin.CreateProj = use == TAdminUse::Create;

  // The notebook page is remembered so that cancelling returns the notebook to it.
  const int mainPage = admin.NoteBook->currentIndex();
  const int page = use == TAdminUse::Load      ? TProjectAdmin::LoadPage
                   : use == TAdminUse::Samples ? TProjectAdmin::SamplesPage
                                               : TProjectAdmin::EditPage;
  if (admin.Execute(page) == QDialog::Accepted) {
    // An accepted dialog with no project name loads nothing.
    if (!admin.curProjN.isEmpty()) {
      LoadProject(admin.curProjN, admin.CurPage(), admin.sample);
      lastPage = admin.CurPage();
      emit ProjectChosen();
    }
  } else {
    admin.NoteBook->setCurrentIndex(mainPage);
  }
  // When curProjN ends empty although the slot held a project, the slot is closed again and the
  // earlier project reloaded with its old page and sample flag.
  if (admin.curProjN.isEmpty() && !lastName.isEmpty()) {
    // A project that could not be loaded leaves its name in the slot.
    CloseProjFiles();
    admin.curProjN = lastName;
    admin.SetCurPage(lastPage);
    admin.sample = lastSample;
    LoadProject(lastName, lastPage, lastSample);
  }
  // Focus returns to the editor, except after creating a project.
  if (use != TAdminUse::Create && FPages.HaveEditor()) FPages.CurEditor()->setFocus();
}

// The key is removed first, so it appears only once. For example, [B, A, C] with key C becomes [C,
// B, A].
void TProjectSlots::PutKeyFirstInHistory(QString key) {
  HistList.removeAll(key);
  HistList.prepend(key);
  RebuildReopenMenu();
}

void TProjectSlots::RebuildReopenMenu() {
  FReopenMenu->clear();
  // Only ten entries are shown, while HistList keeps them all. Each action's data holds
  // BookPageOfPrefix of its key, and a negative value marks an example project.
  for (qsizetype i = 0; i < HistList.size() && i < 10; ++i) {
    const TProjectKey key = SplitProjectKey(S(HistList[i]));
    const QString caption = Q(key.name);
    // "&" in a name is shown as itself, not as an accelerator.
    const QString text = QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
    const int page = BookPageOfPrefix(key.prefix);
    QAction* item = nullptr;
    if (page >= 0) {
      item = FReopenMenu->addAction(text);
    } else {
      // Example projects are drawn by the menu itself: maroon and indented.
      auto* example = new QWidgetAction(FReopenMenu);
      auto* label = new QLabel(caption);
      label->setStyleSheet(QStringLiteral("QLabel { color: %1; padding: 3px 8px 3px 30px; }")
                               .arg(TextColour(QColor(0x80, 0x00, 0x00), QPalette::Window).name()));
      label->setAutoFillBackground(true);
      example->setDefaultWidget(label);
      example->setText(text);
      FReopenMenu->addAction(example);
      item = example;
    }
    item->setData(page);
    connect(item, &QAction::triggered, this, [this, item] { RunGuarded(item, [this, item] { HistoryClick(item); }); });
  }
  // An empty history disables the reopen menu.
  FReopenMenu->setEnabled(!HistList.isEmpty());
}

void TProjectSlots::ProjBtnClick() { ShowProjectAdmin(TAdminUse::Load); }

void TProjectSlots::ClickOpenSampleProj() { ShowProjectAdmin(TAdminUse::Samples); }

void TProjectSlots::NewProject1Click() { ShowProjectAdmin(TAdminUse::Create); }

void TProjectSlots::HistoryClick(QAction* item) {
  // Nothing is loaded when the current slot cannot be closed.
  if (!CloseProjFiles()) return;
  // The menu shows "&" doubled; a single one marks the accelerator.
  QString name = item->text();
  // "&&" is first turned into a placeholder so that removing single '&' leaves it, then the
  // placeholder becomes '&' again. For example, "R&&D" becomes "R&D".
  name.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
      .remove(QLatin1Char('&'))
      .replace(QLatin1Char('\x01'), QLatin1Char('&'));
  ProjectAdmin->Changed = false;
  const int page = item->data().toInt();
  // A negative page means an example project. Only a book page changes the admin's current page
  // letter; otherwise CurPage stays as it was.
  ProjectAdmin->sample = page < 0;
  if (page >= 0) ProjectAdmin->SetCurPage(QLatin1Char(BookPageLetter(page)));
  ProjectAdmin->curProjN = name;
  LoadProject(name, ProjectAdmin->CurPage(), ProjectAdmin->sample);
}

// Reads the saved keys and active slot from MainIni and uses at most kSlotCount keys. Slots fill
// from last to first, each made current before LoadProject so its project lands there. Window
// updates stay frozen until the scope guard re-enables them and repaints, on every exit.
void TProjectSlots::LoadFiles() {
  int openProj = 0;
  const TStringList keys = ReadProjectLoad(FWork.Config.MainIni, openProj);
  const int count = std::min(static_cast<int>(keys.size()), kSlotCount);
  if (count <= 0) return;
  FWork.Window->setUpdatesEnabled(false);
  const auto thaw = qScopeGuard([this] {
    FWork.Window->setUpdatesEnabled(true);
    FWork.Window->update();
  });
  for (int i = count - 1; i >= 0; --i) {
    FProjPageControl->setCurrentIndex(i);
    const TProjectKey key = SplitProjectKey(keys[i]);
    const QChar page = PageLetterOf(key);
    // Here any prefix of two or more characters counts as a sample.
    ProjectAdmin->sample = key.prefix.size() >= 2;
    ProjectAdmin->curProjN = Q(key.name);
    ProjectAdmin->SetCurPage(page);
    ProjectAdmin->Changed = false;
    ProjectAdmin->CreateProj = false;
    // A key with an empty name leaves its slot empty.
    if (!key.name.empty()) LoadProject(ProjectAdmin->curProjN, page, ProjectAdmin->sample);
  }
  // An openProj below 0 or at least kSlotCount falls back to slot 0. The loop ends on slot 0, so
  // with active 0 no tab change fires, and ProjPageControlChange is called directly.
  const int active = openProj >= 0 && openProj < kSlotCount ? openProj : 0;
  // Changing the tab refreshes the slot by itself.
  if (FProjPageControl->currentIndex() == active)
    ProjPageControlChange();
  else
    FProjPageControl->setCurrentIndex(active);
}

}  // namespace zarvo
