/*
 * Runs the administration's Samples page, where every entry is a sample. FillList takes the names
 * SampleNames finds in the sample ini. ItemClick shows a sample's parameters under kExamplePrefix.
 * LoadClick sets the admin's name and sample flag, then accepts the dialog.
 */
#include "ui/projects/SampleProjectsPage.h"

#include <QLabel>
#include <algorithm>

#include "core/common/Text.h"
#include "core/projects/ProjectRegistry.h"
#include "core/settings/ReopenHistory.h"
#include "ui/projects/ColumnList.h"
#include "ui/projects/ProjectAdmin.h"
#include "ui/projects/ProjectSlots.h"
#include "ui/shared/Colours.h"

namespace zarvo {

TSampleProjectsPage::TSampleProjectsPage(TProjectAdmin& admin)
    : TProjectListPage(
          admin, TProjectAdmin::SamplesPage, QStringLiteral("SampleList"), QStringLiteral("SampleLoadBtn"),
          new QLabel(QStringLiteral("<b>Information!</b><br>Don't modify sample files. <br>Make a working copy !"))) {
  // Samples sit on the editor's read-only colour.
  const TColor back = FWork.Config.Options.ReadOnlyColor;
  QPalette palette = List->palette();
  // FromColorRef converts the configured colour, and the text is forced to black so it stays
  // readable on it.
  palette.setColor(QPalette::Base, FromColorRef(back));
  palette.setColor(QPalette::Text, Qt::black);
  List->setPalette(palette);
}

void TSampleProjectsPage::FillList(const TIniEditor& samples) {
  List->clear();
  QStringList names;
  for (const std::string& name : SampleNames(samples)) names << QString::fromStdString(name);
  std::sort(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return CompareNoCase(a.toStdString(), b.toStdString()) < 0; });
  List->addItems(names);
}

void TSampleProjectsPage::ItemClick() {
  if (SelectedName(List).isEmpty()) return;
  FAdmin.sample = true;
  FAdmin.SaveProjParams(true);
  // The parameters are looked up under the example prefix, not under a book page.
  FAdmin.GetProjParams(SelectedName(List), QLatin1String(kExamplePrefix));
  FAdmin.Changed = false;
}

void TSampleProjectsPage::LoadClick() {
  const QString name = SelectedName(List);
  if (!name.isEmpty()) {
    FAdmin.curProjN = name;
    FAdmin.NewProj = true;
    FAdmin.sample = true;
  }
  // The dialog is accepted even with nothing selected, which leaves curProjN and sample as they
  // were.
  FAdmin.done(QDialog::Accepted);
}

}  // namespace zarvo
