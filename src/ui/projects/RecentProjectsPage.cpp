/*
 * Fills the recent-projects page of the administration from TProjectSlots::HistList and turns a
 * chosen row into admin state. RebuildList stores each row's position in HistList under
 * Qt::UserRole. ItemClick and LoadClick read that position back and split HistList's key again, so
 * a row is only valid for HistList as it was when the list was built. A click shows the project's
 * parameters; Load sets the name, sample flag and page, then accepts the dialog.
 */
#include "ui/projects/RecentProjectsPage.h"

#include "core/settings/ReopenHistory.h"
#include "ui/projects/ColumnList.h"
#include "ui/projects/ProjectAdmin.h"
#include "ui/projects/ProjectSlots.h"
#include "ui/shared/PaletteColours.h"
#include "ui/shared/QtText.h"

namespace zarvo {

TRecentProjectsPage::TRecentProjectsPage(TProjectAdmin& admin)
    : TProjectListPage(admin, TProjectAdmin::RecentPage, QStringLiteral("RecentList"), QStringLiteral("RecentLoadBtn"),
                       nullptr) {
  List->setStyleSheet(QStringLiteral("QListWidget::item { padding-left: 2px; }"));
}

void TRecentProjectsPage::RebuildList() {
  List->clear();
  const QStringList& history = FProjects.HistList;
  for (qsizetype i = 0; i < history.size(); ++i) {
    const TProjectKey key = SplitProjectKey(S(history[i]));
    auto* item = new QListWidgetItem(Q(key.name), List);
    // The row keeps the history index rather than the key, so the prefix is recovered from
    // HistList when needed.
    item->setData(Qt::UserRole, static_cast<int>(i));
    if (key.prefix.size() > 1) {
      QFont bold = item->font();
      bold.setBold(true);
      item->setFont(bold);
      item->setForeground(TextColour(QColor(0x80, 0x00, 0x00)));
    }
  }
}

void TRecentProjectsPage::ItemClick() {
  const QListWidgetItem* item = List->currentItem();
  if (!item) return;
  // QStringList::value gives an empty string for an index outside the list, so a stale row splits
  // an empty key.
  const TProjectKey key = SplitProjectKey(S(FProjects.HistList.value(item->data(Qt::UserRole).toInt())));
  // The parameters of the project shown so far are saved before the clicked one's are read.
  FAdmin.SaveProjParams(true);
  // A sample of the history is shown from the sample list.
  FAdmin.sample = key.prefix.size() > 1;
  FAdmin.GetProjParams(Q(key.name), Q(key.prefix));
  FAdmin.Changed = false;
}

void TRecentProjectsPage::LoadClick() {
  if (const QListWidgetItem* item = List->currentItem()) {
    const TProjectKey key = SplitProjectKey(S(FProjects.HistList.value(item->data(Qt::UserRole).toInt())));
    FAdmin.curProjN = Q(key.name);
    FAdmin.sample = key.prefix.size() > 1;
    if (!FAdmin.sample) FAdmin.SetCurPage(QLatin1Char(key.prefix.empty() ? 'A' : key.prefix[0]));
    FAdmin.NewProj = true;
  }
  // The dialog is accepted even with no row selected, which leaves curProjN as it was.
  FAdmin.done(QDialog::Accepted);
}

}  // namespace zarvo
