#pragma once
// TOptionDlg ("Editor General Options"): the editor options in one modal dialog. It loads
// its controls from the running options each time it shows and keeps what the user
// changes in its working state until OK; a few controls act at once (tool tips, the
// confirmation before a project closes, the autosave timer, which lives here).
#include <QDialog>
#include <array>

#include "core/settings/EditorOptBits.h"
#include "core/settings/EditorOptions.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimer;

namespace zarvo {

struct TIdeConfig;
class TFontDlg;

class TOptionDlg : public QDialog {
  Q_OBJECT

 public:
  // config holds the running options and the configuration file; the dialog changes the
  // running options only where a control acts at once.
  TOptionDlg(TIdeConfig& config, QWidget* parent);

  // Every control from the running options; arms or stops the autosave timer.
  void LoadFromOptions();
  // The working state as confirmed: what UpdateEdOptions takes over.
  const TEditorOptions& Values() const { return FValues; }
  // What a confirmed font choice does: the font button takes the font, the working state
  // its name, size and style.
  void SetEditorFont(const QFont& font);
  // OK: the option bits from their boxes (at once into the running options) and the
  // working state from the controls.
  void accept() override;

  QTabWidget* PageControl;
  // "General"
  QCheckBox* ShowHintsBox;
  QCheckBox* FuncsAtMouse;
  QCheckBox* FuncsAtCaret;
  QCheckBox* AutoProtectBox;
  QCheckBox* MsgBeepBox;
  QCheckBox* SysHintsBox;
  QCheckBox* AutoCompleteBox;
  QCheckBox* FoldingBox;
  QCheckBox* AlwaysProtectBox;
  QCheckBox* SaveBeforeBox;
  QCheckBox* CreateBackupBox;
  QLineEdit* BackupExtEdit;
  QCheckBox* AutoSaveBox;
  QSpinBox* MinutesSpin;
  QCheckBox* SaveConfirmBox;
  QRadioButton* TabsOnTop;
  QRadioButton* TabsOnBottom;
  QPushButton* FontButton;
  QCheckBox* LineNumerationBox;
  QPushButton* BackgroundButton;
  QComboBox* NumberingCombo;
  QSpinBox* RightEdgeSpin;
  // "Options"
  QSpinBox* TabStopsSpin;
  std::array<QCheckBox*, kEditorOptBitCount> OptionBoxes{};  // none for the bit without a box
  QPushButton* SetupButton;

  QTimer* TimerAutoSave;
  TFontDlg* FontDlg;

 signals:
  // The "show Hints" box changed, by the user or by loading.
  void ShowHintsChanged(bool show);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildGeneralPage();
  QWidget* BuildOptionsPage();
  void ChooseFont();
  void ChooseBackground();
  void ShowFontButton();
  void ShowBackgroundButton();
  // The autosave box and the minutes spin: the timer runs with the spin's minutes while
  // the box is checked.
  void ArmAutoSave();

  TIdeConfig& FConfig;
  TEditorOptions FValues;
  uint32_t Opt = 0;
  bool FLoading = false;
};

}  // namespace zarvo
