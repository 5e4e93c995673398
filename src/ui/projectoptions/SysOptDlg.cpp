/*
 * Builds the "System Options" dialog: three check boxes for tool switches, a list box of unit
 * folders with a "..." button that opens a folder chooser, and OK/Cancel. Callers construct it,
 * call Load with the current switches and folders, exec it, and on accept read Switches and
 * Folders. The widgets hold all state between these calls. The folder chooser only fills the list
 * box's field, so Folders returns what the list box's items hold.
 */
#include "ui/projectoptions/SysOptDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/projects/ProjectOptions.h"
#include "ui/projectoptions/FolderChooser.h"
#include "ui/projectoptions/OptionListBox.h"

namespace zarvo {

TSysOptDlg::TSysOptDlg(QWidget* parent, bool beep) : QDialog(parent), FBeep(beep) {
  setObjectName(QStringLiteral("SysOptDlg"));
  setWindowTitle(QStringLiteral("System Options"));
  auto* layout = new QVBoxLayout(this);

  auto* switches = new QGroupBox(QStringLiteral("Tools"), this);
  auto* switchColumn = new QVBoxLayout(switches);
  // Builds one check box inside the Tools group, names it and stacks it in the group's column; the
  // box is returned so each pointer member is set from it.
  const auto check = [switches, switchColumn](const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), switches);
    box->setObjectName(QString::fromLatin1(name));
    switchColumn->addWidget(box);
    return box;
  };
  ShowCompileChk = check("ShowCompileChk", "show Compiler");
  ShowAssembleChk = check("ShowAssembleChk", "show Assembler");
  ErrorPopupChk = check("ErrorPopupChk", "error popup");
  layout->addWidget(switches);

  auto* units = new QGroupBox(QStringLiteral("System Paths"), this);
  auto* unitRow = new QHBoxLayout(units);
  // Only the first ten folders are read back: no more can be added.
  UnitPathBox = new TOptionListBox(QStringLiteral("UnitPathBox"), TItemMatch::FileSystem, kSystemPathSlots, units);
  unitRow->addWidget(UnitPathBox);
  UnitPathBtn = new QPushButton(QStringLiteral("..."), units);
  UnitPathBtn->setObjectName(QStringLiteral("UnitPathBtn"));
  // The browse button is fixed at 32 pixels, so the list box takes the rest of the row.
  UnitPathBtn->setFixedWidth(32);
  unitRow->addWidget(UnitPathBtn);
  layout->addWidget(units);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // The chooser starts at the box's current text, filters on "*.pas;*.pcu" and passes FBeep
  // through.
  connect(UnitPathBtn, &QPushButton::clicked, this, [this] {
    const QString folder = ChooseFolder(this, {QStringLiteral("System Path"), QStringLiteral("System Paths"),
                                               QStringLiteral("*.pas;*.pcu"), UnitPathBox->Box->currentText(), FBeep});
    // An empty result, as from a cancelled chooser, leaves the field as it was; otherwise the
    // folder goes into the field only.
    if (!folder.isEmpty()) UnitPathBox->SetField(folder);
  });
}

void TSysOptDlg::Load(const TSystemSwitches& switches, const std::vector<std::string>& folders) {
  ShowCompileChk->setChecked(switches.showCompile);
  ShowAssembleChk->setChecked(switches.showAssemble);
  ErrorPopupChk->setChecked(switches.errorPopup);
  UnitPathBox->Show(folders);
}

TSystemSwitches TSysOptDlg::Switches() const {
  // The values keep the struct's order: showCompile, showAssemble, errorPopup.
  return {ShowCompileChk->isChecked(), ShowAssembleChk->isChecked(), ErrorPopupChk->isChecked()};
}

std::vector<std::string> TSysOptDlg::Folders() { return UnitPathBox->Items(); }

}  // namespace zarvo
