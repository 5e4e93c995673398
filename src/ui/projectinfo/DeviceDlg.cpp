/*
 * Shows the device names in a read-only four-column table inside a dialog. The dialog's position
 * and size are read from one snapshot of the IDE configuration, with defaults passed for each
 * value. The constructor sizes the table to hold every name and fills it column by column. A
 * right-click menu calls PrintItemClick, which hands the stored name list to PrintListLines.
 */
#include "ui/projectinfo/DeviceDlg.h"

#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/settings/IdeConfiguration.h"
#include "core/settings/IniEditor.h"
#include "ui/projects/ListDialog.h"

namespace zarvo {
namespace {

constexpr int kColumns = 4;

}  // namespace

TDeviceDlg::TDeviceDlg(QWidget* parent, const QStringList& devices, const TIniEditor& configuration)
    : QDialog(parent), FDevices(devices) {
  setObjectName(QStringLiteral("DeviceDlg"));
  setWindowTitle(QStringLiteral("Brisko Supported Devices"));
  const TIniSnapshot config = configuration.Snapshot();
  setGeometry(config.ReadInt(kDiverse, "DevicesLeft", 100), config.ReadInt(kDiverse, "DevicesTop", 100),
              config.ReadInt(kDiverse, "DevicesWidth", 480), config.ReadInt(kDiverse, "DevicesHeight", 400));
  auto* layout = new QVBoxLayout(this);
  // Rows round up: ten names give (10 + 3) / 4 = 3 rows. No names give zero rows, and the fill
  // loop below does not run.
  const int rows = (static_cast<int>(devices.size()) + kColumns - 1) / kColumns;
  DeviceList = new QTableWidget(rows, kColumns, this);
  DeviceList->setObjectName(QStringLiteral("DeviceList"));
  DeviceList->horizontalHeader()->hide();
  DeviceList->verticalHeader()->hide();
  DeviceList->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  DeviceList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DeviceList->setShowGrid(false);
  // The names run down the first column, then the next.
  for (int i = 0; i < devices.size(); ++i) DeviceList->setItem(i % rows, i / rows, new QTableWidgetItem(devices[i]));
  DeviceList->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu opens at the clicked point mapped from the viewport to the screen and lives only
  // while exec runs.
  connect(DeviceList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("print"), this, [this] { PrintItemClick(); });
    menu.exec(DeviceList->viewport()->mapToGlobal(at));
  });
  layout->addWidget(DeviceList);
}

void TDeviceDlg::PrintItemClick() { PrintListLines(this, FDevices, QStringLiteral("Brisko supported devices")); }

}  // namespace zarvo
