/*
 * A two-tab dialog of editor options. Each time it is shown, it reloads its controls from the
 * running options and copies them into FValues, a working copy; accept writes the controls back
 * into FValues and the option bits straight into FConfig. The hint, save-confirm and autosave
 * controls act at once, even when the dialog is cancelled. FLoading keeps their handlers quiet
 * while LoadFromOptions sets the controls.
 */
#include "ui/options/OptionDlg.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/settings/OptionLimits.h"
#include "ui/editor/EditorFont.h"
#include "ui/options/FontDlg.h"
#include "ui/shared/Colours.h"
#include "ui/shared/PaletteColours.h"
#include "ui/shared/QtText.h"
#include "ui/workspace/IdeConfig.h"

namespace zarvo {

TOptionDlg::TOptionDlg(TIdeConfig& config, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      FConfig(config) {
  setObjectName(QStringLiteral("OptionDlg"));
  setWindowTitle(QStringLiteral("Editor General Options"));
  TimerAutoSave = new QTimer(this);
  FontDlg = new TFontDlg(this);

  PageControl = new QTabWidget(this);
  PageControl->addTab(BuildGeneralPage(), QStringLiteral("General"));
  PageControl->addTab(BuildOptionsPage(), QStringLiteral("Options"));
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl);
  layout->addWidget(buttons);
  // The dialog takes the size its layout asks for and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The controls that act while the dialog is open, cancelled or not.
  connect(ShowHintsBox, &QCheckBox::toggled, this, [this](bool show) {
    if (!FLoading) emit ShowHintsChanged(show);
  });
  connect(SaveConfirmBox, &QCheckBox::toggled, this, [this](bool confirm) {
    if (!FLoading) FConfig.Options.SaveConfirm = confirm;
  });
  connect(AutoSaveBox, &QCheckBox::toggled, this, [this] {
    if (!FLoading) ArmAutoSave();
  });
  connect(MinutesSpin, &QSpinBox::valueChanged, this, [this] {
    if (!FLoading) ArmAutoSave();
  });
  connect(FuncsAtCaret, &QCheckBox::toggled, this, [this](bool on) {
    // The two "functions" boxes exclude each other, but both may be off.
    if (on) FuncsAtMouse->setChecked(false);
  });
  connect(FuncsAtMouse, &QCheckBox::toggled, this, [this](bool on) {
    if (on) FuncsAtCaret->setChecked(false);
  });
  // Controls that change only the working state.
  connect(FontButton, &QPushButton::clicked, this, &TOptionDlg::ChooseFont);
  connect(BackgroundButton, &QPushButton::clicked, this, &TOptionDlg::ChooseBackground);
  // The tab position goes into FValues on each click; accept does not read it again.
  connect(TabsOnTop, &QRadioButton::clicked, this, [this] { FValues.TabPosition = 0; });
  connect(TabsOnBottom, &QRadioButton::clicked, this, [this] { FValues.TabPosition = 1; });
}

void TOptionDlg::showEvent(QShowEvent* event) {
  // Reloading on every show drops whatever an earlier, cancelled session left in the controls.
  LoadFromOptions();
  QDialog::showEvent(event);
}

void TOptionDlg::LoadFromOptions() {
  FLoading = true;
  const TEditorOptions& running = FConfig.Options;
  PageControl->setCurrentIndex(0);
  // The Options tab is enabled again on every load.
  PageControl->widget(1)->setEnabled(true);

  FValues = running;
  // FValues keeps the font and tab sizes in the form the dialog shows, not the running ones.
  FValues.FontSize = DialogFontSize(running.FontSize);
  FValues.TabSize = DialogTabSize(running.TabSize);
  Opt = running.EditorOpt;

  // The running switches, which the dialog itself may have changed since the start.
  MsgBeepBox->setChecked(running.MsgBeep);
  ShowHintsBox->setChecked(running.ShowHints);
  // "C" ticks the caret box and "M" the mouse box; any other stored value leaves both off.
  const std::string funcs = FConfig.MainIni.ReadStr("Diverse", "ShowFuncs", "C");
  FuncsAtCaret->setChecked(funcs == "C");
  FuncsAtMouse->setChecked(funcs == "M");

  ShowFontButton();
  ShowBackgroundButton();
  NumberingCombo->setCurrentIndex(std::clamp(running.NumberingStyle, 0, kNumberingStyles - 1));
  LineNumerationBox->setChecked(running.LineNumbersVisible);
  // A bit without a box keeps its value in Opt but is not shown.
  for (int bit = 0; bit < kEditorOptBitCount; ++bit)
    if (QCheckBox* box = OptionBoxes[static_cast<std::size_t>(bit)])
      box->setChecked(HasOption(Opt, TEditorOptBit(bit)));
  AutoProtectBox->setChecked(running.AutoProtect);
  AutoCompleteBox->setChecked(running.AutoComplete);
  TabsOnBottom->setChecked(running.TabPosition == 1);
  TabsOnTop->setChecked(running.TabPosition != 1);
  TabStopsSpin->setValue(FValues.TabSize);
  RightEdgeSpin->setValue(running.RightEdge);
  BackupExtEdit->setText(Q(running.BackupExtens));
  AlwaysProtectBox->setChecked(running.AlwaysProtect);
  CreateBackupBox->setChecked(running.CreateBackup);
  AutoSaveBox->setChecked(running.AutoSave);
  SaveBeforeBox->setChecked(running.SaveBefore);
  SaveConfirmBox->setChecked(running.SaveConfirm);
  FoldingBox->setChecked(running.CodeFolding);
  SysHintsBox->setChecked(running.SysHints);
  MinutesSpin->setValue(running.SaveMinutes);
  // FLoading is cleared first so that the hint state and the timer are applied once, after all the
  // controls are set, rather than on every change.
  FLoading = false;

  emit ShowHintsChanged(ShowHintsBox->isChecked());
  ArmAutoSave();
}

void TOptionDlg::ArmAutoSave() {
  // The minutes box works only while autosave is on; QTimer::start restarts a running timer, so a
  // new number of minutes starts a fresh countdown.
  MinutesSpin->setEnabled(AutoSaveBox->isChecked());
  if (AutoSaveBox->isChecked())
    TimerAutoSave->start(AutoSaveIntervalMs(MinutesSpin->value()));
  else
    TimerAutoSave->stop();
}

void TOptionDlg::SetEditorFont(const QFont& font) {
  FValues.FontName = S(font.family());
  FValues.FontSize = DialogFontSize(font.pointSize());
  FValues.FontStyle = FontStyleOf(font);
  ShowFontButton();
}

void TOptionDlg::ShowFontButton() {
  FontButton->setText(QStringLiteral("Font ") + Q(FValues.FontName));
  FontButton->setFont(EditorFont(FValues.FontName, FValues.FontSize, FValues.FontStyle));
  QPalette palette = FontButton->palette();
  palette.setColor(QPalette::ButtonText, TextColour(FromColorRef(FValues.TextColor), QPalette::Button));
  FontButton->setPalette(palette);
}

void TOptionDlg::ShowBackgroundButton() {
  QPixmap swatch(32, 14);
  swatch.fill(FromColorRef(FValues.TextBack));
  // The outline is drawn one pixel in from the right and bottom so that it fits inside the 32 by
  // 14 swatch.
  QPainter(&swatch).drawRect(swatch.rect().adjusted(0, 0, -1, -1));
  BackgroundButton->setIcon(QIcon(swatch));
  BackgroundButton->setIconSize(swatch.size());
}

void TOptionDlg::ChooseFont() {
  // The font dialog opens at the font button's font, which ShowFontButton took from FValues.
  FontDlg->SetChosenFont(FontButton->font());
  if (FontDlg->exec() == QDialog::Accepted) SetEditorFont(FontDlg->ChosenFont());
}

void TOptionDlg::ChooseBackground() {
  const QColor chosen = QColorDialog::getColor(FromColorRef(FValues.TextBack), this);
  // A cancelled colour dialog returns an invalid colour, and TextBack stays as it was.
  if (!chosen.isValid()) return;
  FValues.TextBack = ToColorRef(chosen);
  ShowBackgroundButton();
}

// The option bits reach FConfig here, while the other values go only into FValues for the caller
// to take over; font, background and tab position are already in FValues.
void TOptionDlg::accept() {
  std::array<bool, kEditorOptBitCount> boxes{};
  for (int bit = 0; bit < kEditorOptBitCount; ++bit) {
    const QCheckBox* box = OptionBoxes[static_cast<std::size_t>(bit)];
    boxes[static_cast<std::size_t>(bit)] = box && box->isChecked();
  }
  Opt = EditorOptFromBoxes(Opt, boxes);
  FConfig.Options.EditorOpt = Opt;

  FValues.EditorOpt = Opt;
  FValues.RightEdge = RightEdgeSpin->value();
  FValues.TabSize = TabStopsSpin->value();
  FValues.NumberingStyle = NumberingCombo->currentIndex();
  FValues.LineNumbersVisible = LineNumerationBox->isChecked();
  FValues.AutoProtect = AutoProtectBox->isChecked();
  FValues.AutoComplete = AutoCompleteBox->isChecked();
  FValues.AlwaysProtect = AlwaysProtectBox->isChecked();
  FValues.CreateBackup = CreateBackupBox->isChecked();
  FValues.BackupExtens = S(BackupExtEdit->text());
  FValues.MsgBeep = MsgBeepBox->isChecked();
  FValues.SysHints = SysHintsBox->isChecked();
  FValues.ShowHints = ShowHintsBox->isChecked();
  FValues.SaveBefore = SaveBeforeBox->isChecked();
  FValues.SaveConfirm = SaveConfirmBox->isChecked();
  FValues.AutoSave = AutoSaveBox->isChecked();
  FValues.CodeFolding = FoldingBox->isChecked();
  FValues.SaveMinutes = MinutesSpin->value();
  // The base accept comes last, so exec reports Accepted only once FValues is complete.
  QDialog::accept();
}

}  // namespace zarvo
