/*
 * Builds the Project Options dialog and moves a TProjectOptions into and out of its widgets. Load
 * records the project folder that Choose resolves field folders against, fills the lists and
 * fields, and sets the two PCU check boxes. The check boxes' toggle handlers keep at most one of
 * them checked and enable the PCU path only for "another directory". The "..." buttons go through
 * ChooseFolder and write a non-empty result into their field. Options reads everything back, and
 * leaving both boxes unchecked gives NoCopy.
 */
#include "ui/projectoptions/CompOpt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/projects/ProjectPaths.h"
#include "ui/projectoptions/FolderChooser.h"
#include "ui/projectoptions/OptionListBox.h"
#include "ui/shared/QtText.h"

namespace zarvo {

namespace {

// Shared by the three "..." buttons; the fixed width stops the layouts from stretching the button.
QPushButton* ChooserButton(QWidget* parent, const QString& objectName) {
  auto* button = new QPushButton(QStringLiteral("..."), parent);
  button->setObjectName(objectName);
  button->setFixedWidth(32);
  return button;
}

}  // namespace

TCompOpt::TCompOpt(QWidget* parent, bool beep) : QDialog(parent), FBeep(beep) {
  setObjectName(QStringLiteral("CompOpt"));
  auto* layout = new QVBoxLayout(this);

  auto* symbols = new QGroupBox(QStringLiteral("Conditional defines  {$DEFINE ...}"), this);
  auto* symbolRow = new QHBoxLayout(symbols);
  // Symbols are matched ignoring case, while unit paths below are matched with the file-system
  // rule.
  CondBox = new TOptionListBox(QStringLiteral("CondBox"), TItemMatch::IgnoreCase, 0, symbols);
  symbolRow->addWidget(CondBox);
  layout->addWidget(symbols);

  auto* units = new QGroupBox(QStringLiteral("Unit Paths"), this);
  auto* unitRow = new QHBoxLayout(units);
  UnitPathBox = new TOptionListBox(QStringLiteral("UnitPathBox"), TItemMatch::FileSystem, 0, units);
  unitRow->addWidget(UnitPathBox);
  UnitPathBtn = ChooserButton(units, QStringLiteral("UnitPathBtn"));
  unitRow->addWidget(UnitPathBtn);
  layout->addWidget(units);

  auto* hex = new QGroupBox(QStringLiteral("Hex Output"), this);
  auto* hexRow = new QHBoxLayout(hex);
  HexPathBox = new QLabel(hex);
  HexPathBox->setObjectName(QStringLiteral("HexPathBox"));
  HexPathBox->setFrameShape(QFrame::Panel);
  HexPathBox->setFrameShadow(QFrame::Sunken);
  // Stretch factor 1 gives the label all spare width, so the two buttons keep their natural size.
  hexRow->addWidget(HexPathBox, 1);
  HexPathBtn = ChooserButton(hex, QStringLiteral("HexPathBtn"));
  hexRow->addWidget(HexPathBtn);
  HexDeleteBtn = new QPushButton(QStringLiteral("Delete"), hex);
  HexDeleteBtn->setObjectName(QStringLiteral("HexDeleteBtn"));
  hexRow->addWidget(HexDeleteBtn);
  layout->addWidget(hex);

  auto* pcu = new QGroupBox(QStringLiteral("PCU Output"), this);
  auto* pcuGrid = new QGridLayout(pcu);
  PCUsysChk = new QCheckBox(QStringLiteral("Brisko System directory"), pcu);
  PCUsysChk->setObjectName(QStringLiteral("PCUsysChk"));
  // Spanning both columns places each check box above the path field and its button.
  pcuGrid->addWidget(PCUsysChk, 0, 0, 1, 2);
  PCUotherChk = new QCheckBox(QStringLiteral("another directory"), pcu);
  PCUotherChk->setObjectName(QStringLiteral("PCUotherChk"));
  pcuGrid->addWidget(PCUotherChk, 1, 0, 1, 2);
  PCUPathBox = new QLineEdit(pcu);
  PCUPathBox->setObjectName(QStringLiteral("PCUPathBox"));
  // Read-only, so the PCU path changes only through the chooser button or Load.
  PCUPathBox->setReadOnly(true);
  pcuGrid->addWidget(PCUPathBox, 2, 0);
  PCUPathBtn = ChooserButton(pcu, QStringLiteral("PCUPathBtn"));
  pcuGrid->addWidget(PCUPathBtn, 2, 1);
  layout->addWidget(pcu);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  connect(UnitPathBtn, &QPushButton::clicked, this, [this] {
    const QString folder = Choose(QStringLiteral("Unit Paths"), QStringLiteral("Units"), QStringLiteral("*.pas;*.pcu"),
                                  UnitPathBox->Box->currentText());
    // The chosen folder only replaces the field's text; it joins the list when Add is pressed.
    if (!folder.isEmpty()) UnitPathBox->SetField(folder);
  });
  connect(HexPathBtn, &QPushButton::clicked, this, [this] {
    const QString folder = Choose(QStringLiteral("Hex Paths"), QStringLiteral("Hex Output"),
                                  QStringLiteral("*.pas;*.hex"), HexPathBox->text());
    if (!folder.isEmpty()) HexPathBox->setText(folder);
  });
  // Stored with the other options on OK, so a cancelled dialog keeps the old folder.
  connect(HexDeleteBtn, &QPushButton::clicked, HexPathBox, &QLabel::clear);
  connect(PCUPathBtn, &QPushButton::clicked, this, [this] {
    const QString folder =
        Choose(QStringLiteral("PCU Paths"), QStringLiteral("Units"), QStringLiteral("*.ppro"), PCUPathBox->text());
    if (!folder.isEmpty()) PCUPathBox->setText(folder);
  });
  // Unchecking is allowed here, so both boxes can end up unchecked.
  connect(PCUsysChk, &QCheckBox::toggled, this, [this](bool checked) {
    if (checked) PCUotherChk->setChecked(false);
  });
  // Checking "another directory" unchecks the system box through OtherDirectoryChosen, so the two
  // toggles together keep at most one box checked.
  connect(PCUotherChk, &QCheckBox::toggled, this, &TCompOpt::OtherDirectoryChosen);
}

void TCompOpt::OtherDirectoryChosen(bool chosen) {
  if (chosen) PCUsysChk->setChecked(false);
  // The path field and its button are usable only while "another directory" is checked.
  PCUPathBox->setEnabled(chosen);
  PCUPathBtn->setEnabled(chosen);
}

void TCompOpt::Load(const TProjectOptions& options, const QString& projectName, const QString& projectFolder) {
  FProjectFolder = projectFolder;
  setWindowTitle(QStringLiteral("Project Options [") + projectName + QStringLiteral("]"));
  CondBox->Show(options.conditionals);
  UnitPathBox->Show(options.unitPaths);
  HexPathBox->setText(Q(options.hexPath));
  PCUPathBox->setText(Q(options.pcuPath));
  PCUsysChk->setChecked(options.pcuPathMode == TPcuPathMode::SystemDirectory);
  PCUotherChk->setChecked(options.pcuPathMode == TPcuPathMode::OtherDirectory);
  // Called directly because setChecked emits toggled only on a change. An already unchecked box
  // would otherwise leave the path field enabled.
  OtherDirectoryChosen(PCUotherChk->isChecked());
}

TProjectOptions TCompOpt::Options() {
  TProjectOptions options;
  // The symbol typed in the field is moved to the front of the list, and the box is refilled to
  // show that order.
  options.conditionals = CondBox->ItemsFieldFirst();
  options.unitPaths = UnitPathBox->Items();
  options.hexPath = S(HexPathBox->text());
  options.pcuPath = S(PCUPathBox->text());
  // The system directory is tested first, so it wins should both boxes be checked.
  options.pcuPathMode = PCUsysChk->isChecked()     ? TPcuPathMode::SystemDirectory
                        : PCUotherChk->isChecked() ? TPcuPathMode::OtherDirectory
                                                   : TPcuPathMode::NoCopy;
  return options;
}

QString TCompOpt::Choose(const QString& caption, const QString& name, const QString& mask, const QString& field) {
  // An empty field starts the chooser at the project folder; otherwise the field is expanded
  // against the project folder.
  const QString start = field.isEmpty() ? FProjectFolder : Q(ExpandProjectPath(S(field), S(FProjectFolder)));
  // FBeep is passed along so that a start folder the chooser cannot show beeps only when wished.
  return ChooseFolder(this, {caption, name, mask, start, FBeep});
}

}  // namespace zarvo
