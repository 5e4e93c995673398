/*
 * Builds a window with one group box per Ethernet group and, for each tool in it, a label and a
 * "start" button named after the tool's configuration entry. StartButtons and FPaths are filled in
 * the same nested order of groups and tools, so a button's index also picks its path. Refresh
 * rebuilds FPaths and enables each button only when its path is an existing file. SetupClick runs
 * the locations dialog and then refreshes.
 */
#include "ui/utilities/Lansettools.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "core/toolchain/Utilities.h"
#include "ui/shared/QtText.h"
#include "ui/utilities/LocationsDlg.h"
#include "ui/utilities/StartProgram.h"

namespace zarvo {

TLansettools::TLansettools(QWidget* parent, TIniEditor& ini, const QString& homePath)
    : QDialog(parent), FIni(ini), FHomePath(homePath) {
  setObjectName(QStringLiteral("Lansettools"));
  setWindowTitle(QStringLiteral("Norvik Lanset tools"));
  auto* layout = new QVBoxLayout(this);
  for (const TEthernetGroup& group : EthernetGroups()) {
    auto* box = new QGroupBox(QString::fromLatin1(group.caption), this);
    auto* grid = new QGridLayout(box);
    for (TUtility tool : group.tools) {
      // The row is read before anything is added, so each tool lands on the next empty row of its
      // group's grid.
      const int row = grid->rowCount();
      grid->addWidget(new QLabel(QString::fromLatin1(UtilityInfo(tool).name), box), row, 0);
      auto* start = new QPushButton(QStringLiteral("start"), box);
      start->setObjectName(QString::fromLatin1(UtilityInfo(tool).entry));
      // The index is captured by value. It is the button's position in StartButtons, and after
      // Refresh it is also its path's position in FPaths.
      const int index = static_cast<int>(StartButtons.size());
      connect(start, &QPushButton::clicked, this, [this, index] { StartClick(index); });
      grid->addWidget(start, row, 1);
      StartButtons << start;
    }
    layout->addWidget(box);
  }
  auto* setup = new QPushButton(QStringLiteral("Setup"), this);
  connect(setup, &QPushButton::clicked, this, &TLansettools::SetupClick);
  layout->addWidget(setup, 0, Qt::AlignRight);
  Refresh();
}

void TLansettools::Refresh() {
  FPaths.clear();
  const std::string home = FHomePath.toStdString();
  for (const TEthernetGroup& group : EthernetGroups())
    for (TUtility tool : group.tools) FPaths << Q(ShownLocation(FIni, tool, home));
  // This relies on Refresh walking the groups in the same order as the constructor. A tool whose
  // file is missing keeps a disabled button.
  for (int i = 0; i < StartButtons.size(); ++i) StartButtons[i]->setEnabled(QFileInfo(FPaths[i]).isFile());
}

void TLansettools::SetupClick() {
  std::unique_ptr<TLocationsDlg> setup(TLansetlocs(this, FIni, FHomePath));
  setup->exec();
  Refresh();
}

void TLansettools::StartClick(int index) {
  const QString& path = FPaths[index];
  // The tool starts with no arguments, in its own file's folder. The window closes only on a
  // successful start; on failure StartProgram has already reported it and the window stays open.
  if (StartProgram(path, {}, QFileInfo(path).absolutePath())) accept();
}

}  // namespace zarvo
