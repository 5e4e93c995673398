/*
 * Presents the registered projects as book pages, with a tab strip above a stack of lists.
 * PageChanged keeps the tab, the visible list and the dialog's ProjListBox on the same page. Every
 * command acts on the selection in ProjListBox and on registry keys built from the dialog's
 * current page and the project name. A drag records its source page and list in the dialog, and
 * hovering over a tab records the drop page. DropProject then moves the registry key, rewrites it
 * in the open slots and the reopen history, and reloads.
 */
#include "ui/projects/ProjectLoadPage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/common/Text.h"
#include "core/settings/IdeConfiguration.h"
#include "ui/projects/BookTabs.h"
#include "ui/projects/CmtEdit.h"
#include "ui/projects/ColumnList.h"
#include "ui/projects/ImportRefusal.h"
#include "ui/projects/ProjectAdmin.h"
#include "ui/projects/ProjectEditPage.h"
#include "ui/projects/ProjectSlots.h"
#include "ui/projects/TabNameDlg.h"
#include "ui/shared/FileDialogs.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"

namespace zarvo {

// The tab strip's callbacks and each list's drag callbacks all feed the same drag state kept in
// the admin dialog, so a drop on a tab and a drop on a list both end in DropProject.
TProjectLoadPage::TProjectLoadPage(TProjectAdmin& admin, TProjectEditPage& editPage)
    : TProjectAdminPage(admin), FEditPage(editPage) {
  auto* layout = new QVBoxLayout(this);
  TabControl = new TBookTabs(this);
  TabControl->OnSelect = [this](int index) { PageChanged(index); };
  TabControl->OnDragOver = [this](QPoint at) { return DragOverTabs(at); };
  TabControl->OnDrop = [this] { DropProject(); };
  auto* tabMenu = new QMenu(this);
  tabMenu->addAction(QStringLiteral("Edit TAB Caption"), this, [this] { EditTabCaption(); });
  connect(TabControl, &QWidget::customContextMenuRequested, this,
          [this, tabMenu](const QPoint& at) { tabMenu->popup(TabControl->mapToGlobal(at)); });
  layout->addWidget(TabControl);

  // One menu serves every list; its actions read ProjListBox, the active page's list, not the list
  // the menu was opened on.
  auto* listMenu = new QMenu(this);
  listMenu->addAction(QStringLiteral("&Show comment"), this, [this] { HandleComment(false); });
  listMenu->addAction(QStringLiteral("&Edit comment"), this, [this] { HandleComment(true); });
  listMenu->addAction(QStringLiteral("show project path"), this, [this] { FAdmin.InfoClick(); });
  FPageStack = new QStackedWidget(this);
  for (int i = 0; i < kBookPageCount; ++i) {
    // Each tab caption comes from the configuration, where EditTabCaption writes it back.
    TabControl->SetCaption(i, Q(ReadBookPageCaption(Config(), i)));
    auto* list = new TColumnList(FPageStack);
    list->setObjectName(QStringLiteral("ProjList%1").arg(i));
    list->setDragEnabled(true);
    list->setAcceptDrops(true);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->OnStartDrag = [this, list] { return StartDrag(list); };
    list->OnDragOver = [this] { return DropAccepted(); };
    list->OnDrop = [this] { DropProject(); };
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this,
            [list, listMenu](const QPoint& at) { listMenu->popup(list->viewport()->mapToGlobal(at)); });
    connect(list, &QListWidget::itemClicked, this, [this] { ProjectClick(); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this] { LoadClick(); });
    // A page's index is the same in BookLists, in the tab strip and in the stack, and PageChanged
    // relies on that.
    BookLists[i] = list;
    FPageStack->addWidget(list);
  }
  // Page 0 is shown first, so ProjListBox starts on its list until PageChanged moves it.
  FAdmin.ProjListBox = BookLists[0];
  layout->addWidget(FPageStack);

  auto* buttons = new QHBoxLayout;
  QPushButton* import = Button(QStringLiteral("Import"), QStringLiteral("ImportBtn"), this);
  connect(import, &QPushButton::clicked, this, [this] { ImportClick(); });
  buttons->addWidget(import);
  // Named with the LoadPage number, following the "InfoBtn<which>" naming of the list pages.
  InfoButton = Button(QStringLiteral("Info"), QStringLiteral("InfoBtn%1").arg(int(TProjectAdmin::LoadPage)), this);
  buttons->addWidget(InfoButton);
  QPushButton* remove = Button(QStringLiteral("Delete"), QStringLiteral("DeleteBtn"), this);
  connect(remove, &QPushButton::clicked, this, [this] { DeleteClick(); });
  buttons->addWidget(remove);
  buttons->addStretch();
  QPushButton* load = Button(QStringLiteral("Load"), QStringLiteral("LoadBtn"), this);
  connect(load, &QPushButton::clicked, this, [this] { LoadClick(); });
  buttons->addWidget(load);
  layout->addLayout(buttons);
}

void TProjectLoadPage::PageChanged(int page) {
  TabControl->SetCurrentIndex(page);
  FPageStack->setCurrentIndex(page);
  FAdmin.ProjListBox = BookLists[page];
}

void TProjectLoadPage::ReloadLists() {
  for (TColumnList* list : BookLists) list->clear();
  std::array<QStringList, kBookPageCount> names;
  // holdsCurrent marks every page whose registry entries include the dialog's current project;
  // lastHolder is the last such page in registry order.
  std::array<bool, kBookPageCount> holdsCurrent{};
  int lastHolder = -1;
  for (const TRegisteredProject& project : ReadRegistry(Config())) {
    const QString name = Q(project.name);
    names[project.page] << name;
    if (name == FAdmin.curProjN) {
      holdsCurrent[project.page] = true;
      lastHolder = project.page;
    }
  }
  const auto noCase = [](const QString& a, const QString& b) { return CompareNoCase(S(a), S(b)) < 0; };
  for (int page = 0; page < kBookPageCount; ++page) {
    std::sort(names[page].begin(), names[page].end(), noCase);
    BookLists[page]->addItems(names[page]);
    if (!holdsCurrent[page]) continue;
    // findItems cannot come back empty here, because holdsCurrent is set only for a page that had
    // this exact name added to it.
    const QList<QListWidgetItem*> found =
        BookLists[page]->findItems(FAdmin.curProjN, Qt::MatchExactly | Qt::MatchCaseSensitive);
    BookLists[page]->setCurrentItem(found.front());
    BookLists[page]->scrollToItem(found.front());
  }
  // A name on several pages: the page the project was taken from wins.
  const int active = TabControl->CurrentIndex();
  // For example, with the current project on pages 2 and 5 and page 5 active, page 5 stays. With
  // page 0 active, the page of the last registry entry is shown. Nothing switches when no page
  // holds the project.
  if (lastHolder >= 0) PageChanged(holdsCurrent[active] ? active : lastHolder);
}

// ---- Commands

void TProjectLoadPage::ProjectClick() {
  // The current parameters go to SaveProjParams before GetProjParams refills the page. Changed is
  // cleared last, so whatever the refill set does not stay pending as an edit.
  FAdmin.sample = false;
  FAdmin.SaveProjParams(true);
  FAdmin.GetProjParams({}, {});
  FAdmin.Changed = false;
}

void TProjectLoadPage::LoadClick() {
  const QString name = SelectedName(FAdmin.ProjListBox);
  // With no selection the dialog still closes as Accepted, but curProjN, sample and NewProj keep
  // their earlier values.
  if (!name.isEmpty()) {
    FAdmin.curProjN = name;
    FAdmin.sample = false;
    FAdmin.NewProj = true;
  }
  FAdmin.done(QDialog::Accepted);
}

void TProjectLoadPage::ImportClick() {
  const QString filter = QStringLiteral("projects (*.ppro)");
  const QStringList chosen =
      ChooseOpenFiles(this, QStringLiteral("Import an existing project"), QString(), filter, filter, false);
  if (chosen.isEmpty()) return;
  const std::string file = S(chosen.front());
  // The file is checked against the current page's letter, and any refusal text stops the import
  // before anything is written.
  const TImportCheck check = CheckImport(Config(), file, FAdmin.CurPage().toLatin1());
  const QString refusal = ImportRefusal(check);
  if (!refusal.isEmpty()) {
    QApplication::beep();
    MessageDlgC(refusal, TMsgDlgType::Error, QMessageBox::Cancel);
    return;
  }
  const QString name = Q(check.name);
  // The imported file's own build counter and times are kept.
  FEditPage.ShowProjectFile(file);
  FEditPage.NameEdit->setText(name);
  Config().WriteStr(kProjectsSection, S(KeyOf(FAdmin.CurPage(), name)), file);
  FAdmin.Changed = true;
  FAdmin.SaveProjParams(false);
  FAdmin.curProjN = name;
  // Reloading with the imported name selects the new entry in the lists.
  FAdmin.ReloadAll(name);
}

void TProjectLoadPage::DeleteClick() {
  const QString name = SelectedName(FAdmin.ProjListBox);
  if (name.isEmpty()) return;
  if (MessageDlgC(QStringLiteral("Delete Project\r%1?").arg(name), TMsgDlgType::Confirmation,
                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  // Only this page's registry entry is erased; this code leaves the project file itself untouched.
  Config().EraseEntry(kProjectsSection, S(KeyOf(FAdmin.CurPage(), name)));
  FAdmin.ReloadAll({});
}

void TProjectLoadPage::EditTabCaption() {
  const int page = TabControl->CurrentIndex();
  TTabNameDlg dialog(this, TabControl->Caption(page));
  // A cancelled dialog or an empty caption keeps the old caption and writes nothing.
  if (dialog.exec() != QDialog::Accepted || dialog.Caption().isEmpty()) return;
  TabControl->SetCaption(page, dialog.Caption());
  Config().WriteStr(kDiverse, BookPageCaptionEntry(page), S(dialog.Caption()));
}

void TProjectLoadPage::HandleComment(bool canEdit) {
  const QString name = SelectedName(FAdmin.ProjListBox);
  // No selection, or a key with no registered path, gives an empty path, and the user only gets a
  // beep.
  const std::string path = name.isEmpty() ? std::string() : RegisteredPath(Config(), S(KeyOf(FAdmin.CurPage(), name)));
  if (path.empty()) {
    QApplication::beep();
    return;
  }
  TCmtEdit editor(this, Q(CommentFilePath(path, Home())), canEdit);
  editor.exec();
}

// ---- Drag and drop between book pages

bool TProjectLoadPage::StartDrag(QListWidget* list) {
  // DragPage becomes -1 when the list is not a book list or has no selection, and returning false
  // then refuses the drag. DropPage is reset so that a hover left over from an earlier drag does
  // not count.
  FAdmin.DragListBox = list;
  const auto page = std::find(BookLists.begin(), BookLists.end(), list);
  FAdmin.DragPage = page == BookLists.end() || SelectedName(list).isEmpty() ? -1 : int(page - BookLists.begin());
  FAdmin.DropPage = -1;
  return FAdmin.DragPage >= 0;
}

bool TProjectLoadPage::DropAccepted() const {
  // Both pages must be known and must differ. For example, DragPage 1 with DropPage 1 is refused,
  // so a project cannot be dropped onto its own page.
  return FAdmin.DragPage >= 0 && FAdmin.DropPage >= 0 && FAdmin.DragPage != FAdmin.DropPage;
}

bool TProjectLoadPage::DragOverTabs(QPoint at) {
  // The page is switched only when the hovered tab changes, so the target's list becomes visible.
  // A list's own OnDragOver accepts only through this DropPage, so a drop on a list works only
  // after a tab has been hovered.
  const int page = TBookTabs::DropPageAt(at);
  if (page != FAdmin.DropPage) {
    FAdmin.DropPage = page;
    if (DropAccepted()) PageChanged(FAdmin.DropPage);
  }
  return DropAccepted();
}

void TProjectLoadPage::DropProject() {
  // The target and the verdict are taken before the drag state is reset. The reset happens even
  // for a refused drop, so the next drag starts clean.
  const int target = FAdmin.DropPage;
  const bool accepted = DropAccepted();
  // std::max keeps BookPageLetter's argument at 0 or above when no drag page is set; such a drop
  // is refused a few lines later anyway.
  const QString oldKey =
      KeyOf(QLatin1Char(BookPageLetter(std::max(FAdmin.DragPage, 0))), SelectedName(FAdmin.DragListBox));
  FAdmin.DragPage = FAdmin.DropPage = -1;
  if (!accepted) return;
  // An empty result means the key was not moved; the user gets a beep and nothing else changes.
  const auto moved = MoveRegistryKey(Config(), S(oldKey), target);
  if (!moved) {
    QApplication::beep();
    return;
  }
  const QString newKey = Q(*moved);
  // The key follows the project into the open slots and the history.
  for (tProjRec& slot : FWork.Slots.ProjRecs)
    if (slot.ProjSearch == oldKey) slot.ProjSearch = newKey;
  QStringList& history = FProjects.HistList;
  // For example, with oldKey at index 2 and newKey already at index 4, index 2 becomes newKey and
  // index 4 is removed, so the moved project keeps its place in the history.
  if (const qsizetype at = history.indexOf(oldKey); at >= 0) {
    history[at] = newKey;
    // The project it replaced on that page leaves the history.
    for (qsizetype i = history.size() - 1; i >= 0; --i)
      if (i != at && history[i] == newKey) history.removeAt(i);
    // Putting the first key first again rebuilds the reopen menu with the new pages (a
    // copy: the key must outlive its place in the list).
    const QString first = history.front();
    FProjects.PutKeyFirstInHistory(first);
  }
  // The lists are rebuilt first, and then the dialog ends on the page the project was dropped
  // onto.
  FAdmin.ReloadAll({});
  PageChanged(target);
}

}  // namespace zarvo
