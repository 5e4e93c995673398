#pragma once
// TInfoDlg: the project information of the last build: flash usage with its sections,
// registers, EEPROM, internal and external RAM with usage bars, the clocks, the UART baud
// rates or the XMEGA UARTs and DMA channels, and the project's history; its buttons list
// the routine sizes and the variables.
#include <QDialog>
#include <QString>
#include <array>

#include "core/projects/DateTimes.h"
#include "core/report/MemoryReport.h"
#include "core/settings/IniEditor.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace zarvo {

// What the dialog reports on: the slot's project and its last build.
struct TInfoSources {
  QString ProjName;
  QString CPUname;
  QString MainFile;     // the main source; ".rept", ".opt" and ".u" lie beside it
  QString ProjectFile;  // ".sym" lies beside it
  TFlashUse Flash;
  int PROJECTBUILD = 0;
  TDateTime FirstAccess = 0;
  TDateTime LastCompile = 0;
};

class TInfoDlg : public QDialog {
  Q_OBJECT

 public:
  TInfoDlg(QWidget* parent, TInfoSources sources);

  // The eight labels of one memory, named with its prefix.
  struct TUsageLabels {
    QLabel *AvailHex, *UsedHex, *FreeHex, *Avail, *Used, *Free, *UsedProz, *FreeProz;
    QProgressBar* Bar;
  };

  QGroupBox* FlashBox = nullptr;
  QLabel *AvailLabel, *UsedLabel, *FreeLabel, *AvailKB, *UsedProz, *UsedKB, *FreeProz, *FreeKB;
  QProgressBar* FlashBar = nullptr;
  QTableWidget* StringGrid = nullptr;
  QTableWidget* FlashGrid = nullptr;
  QLabel *RegLowLabel, *RegHiLabel, *RegAvailLabel, *RegUsedLabel;
  TUsageLabels EEp{}, iData{}, xData{};
  QGroupBox* xDataGroup = nullptr;
  QLabel *ClockLab, *PerClk2Lab, *PeriphClock2Lab, *PerClk4Lab, *PeriphClock4Lab;
  QGroupBox* UartGroup = nullptr;
  std::array<QLabel*, kClassicUarts> BaudLab{}, ErrLab{};
  QGroupBox* UartGroup_X = nullptr;
  std::array<QLabel*, kXMegaUarts> BaudLabX{};
  QGroupBox* DMAchanGroup = nullptr;
  std::array<QCheckBox*, kDmaChannels> DMAchanCheck{};
  QLabel *CreateLab, *CompileLab, *BuildLab;
  QPushButton *FuncBtn, *VarBtn, *BitBtn1;
  TIniEditor IniEditor;  // the report of the build
  QTimer* Timer = nullptr;

  void FuncBtnClick();
  void VarBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void Fill(const TInfoTexts& texts);
  // Shows a list of the report in the list dialog.
  void ShowList(const QString& caption, const std::vector<std::string>& lines);

  TInfoSources FSources;
  bool FShown = false;
};

}  // namespace zarvo
