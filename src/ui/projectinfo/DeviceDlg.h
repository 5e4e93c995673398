#pragma once
// TDeviceDlg: the controllers the compiler supports, one per device description file in its
// folder, in four columns; placed where the IDE configuration says, printable.
#include <QDialog>
#include <QStringList>

class QTableWidget;

namespace zarvo {

class TIniEditor;

class TDeviceDlg : public QDialog {
  Q_OBJECT

 public:
  TDeviceDlg(QWidget* parent, const QStringList& devices, const TIniEditor& configuration);

  QTableWidget* DeviceList = nullptr;

  void PrintItemClick();

 private:
  QStringList FDevices;
};

}  // namespace zarvo
