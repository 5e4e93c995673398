/*
 * A font chooser whose family list offers only monospaced fonts and whose size list has one entry
 * per whole point size from kMinFontSize to kMaxFontSize, each carrying the size as item data.
 * SetChosenFont loads a font into the controls, every control change redraws the sample through
 * ShowSample, and ChosenFont builds the font back from the controls.
 */
#include "ui/options/FontDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "core/settings/OptionLimits.h"

namespace zarvo {

TFontDlg::TFontDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Font"));
  FamilyBox = new QFontComboBox(this);
  FamilyBox->setFontFilters(QFontComboBox::MonospacedFonts);
  FamilyBox->setEditable(false);
  SizeBox = new QComboBox(this);
  // An item's index is its size minus kMinFontSize, which SetChosenFont relies on when it picks
  // the index.
  for (int size = kMinFontSize; size <= kMaxFontSize; ++size) SizeBox->addItem(QString::number(size), size);
  BoldBox = new QCheckBox(QStringLiteral("&Bold"), this);
  ItalicBox = new QCheckBox(QStringLiteral("&Italic"), this);
  UnderlineBox = new QCheckBox(QStringLiteral("&Underline"), this);
  StrikeOutBox = new QCheckBox(QStringLiteral("Stri&keout"), this);
  Sample = new QLabel(QStringLiteral("AaBbYyZz 0123 begin end;"), this);
  Sample->setMinimumHeight(48);
  Sample->setFrameShape(QFrame::StyledPanel);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Font:"), FamilyBox);
  form->addRow(QStringLiteral("&Size:"), SizeBox);
  auto* effects = new QHBoxLayout;
  for (QCheckBox* box : {BoldBox, ItalicBox, UnderlineBox, StrikeOutBox}) effects->addWidget(box);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(effects);
  layout->addWidget(Sample);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(FamilyBox, &QFontComboBox::currentFontChanged, this, &TFontDlg::ShowSample);
  connect(SizeBox, &QComboBox::currentIndexChanged, this, &TFontDlg::ShowSample);
  for (QCheckBox* box : {BoldBox, ItalicBox, UnderlineBox, StrikeOutBox})
    connect(box, &QCheckBox::toggled, this, &TFontDlg::ShowSample);
}

void TFontDlg::SetChosenFont(const QFont& font) {
  FamilyBox->setCurrentFont(font);
  // A size above kMaxFontSize selects the last item; a font set in pixels reports pointSize() as
  // -1 and selects the first.
  SizeBox->setCurrentIndex(std::clamp(font.pointSize(), kMinFontSize, kMaxFontSize) - kMinFontSize);
  BoldBox->setChecked(font.bold());
  ItalicBox->setChecked(font.italic());
  UnderlineBox->setChecked(font.underline());
  StrikeOutBox->setChecked(font.strikeOut());
  // The sample is redrawn explicitly because the change signals do not fire for controls whose
  // value stays the same.
  ShowSample();
}

QFont TFontDlg::ChosenFont() const {
  // The size comes from the item data, not from the item text.
  QFont font(FamilyBox->currentFont().family(), SizeBox->currentData().toInt());
  font.setBold(BoldBox->isChecked());
  font.setItalic(ItalicBox->isChecked());
  font.setUnderline(UnderlineBox->isChecked());
  font.setStrikeOut(StrikeOutBox->isChecked());
  return font;
}

void TFontDlg::ShowSample() { Sample->setFont(ChosenFont()); }

}  // namespace zarvo
