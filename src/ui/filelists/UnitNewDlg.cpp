/*
 * Lets the user create a new unit from the toolchain's unit template. A typed name and a chosen
 * folder become a unit name and a file name. Run loads the template lines before the dialog is
 * shown. CheckName then recomputes and checks the names after each edit or change of folder, and
 * it is the only thing that enables OK and "add to Unit list". OK writes the file and opens it in
 * a page. The add button, which is available only when the dialog was opened with adding allowed,
 * also lists the file in the project after the list has accepted the name.
 */
#include "ui/filelists/UnitNewDlg.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/common/AtomicFile.h"
#include "core/common/Paths.h"
#include "core/projects/FileLists.h"
#include "core/projects/NewUnit.h"
#include "core/projects/ProjectPaths.h"
#include "core/toolchain/ToolCommand.h"
#include "ui/filelists/FileLists.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"

namespace zarvo {
namespace {

// The project file section whose values are the unit folders offered in the folder box.
constexpr const char* kUnitPathsSection = "Unit Paths";

template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace

TUnitNewDlg::TUnitNewDlg(const TWorkspace& work, TFileLists& lists, IEditorPages& pages, bool mayAdd, QWidget* parent)
    : QDialog(parent ? parent : work.Window), canAdd(mayAdd), FWork(work), FLists(lists), FPages(pages) {
  setObjectName(QStringLiteral("UnitNewDlg"));
  setWindowTitle(QStringLiteral("Create a new Unit"));
  FNameEdit = Named(new QLineEdit(this), "FNameEdit");
  CheckBtn = Named(new QPushButton(QStringLiteral("check"), this), "CheckBtn");
  UnitPathChk = Named(new QRadioButton(QStringLiteral("use existing Unit paths"), this), "UnitPathChk");
  ProjPathChk = Named(new QRadioButton(QStringLiteral("use current project's path"), this), "ProjPathChk");
  HomePathChk = Named(new QRadioButton(QStringLiteral("use Compiler's home path"), this), "HomePathChk");
  UnitPathBox = Named(new QComboBox(this), "UnitPathBox");
  UnitPathBox->setToolTip(QStringLiteral("select a path from existing Unit paths"));
  NewPathBtn = Named(new QPushButton(QStringLiteral("Add a new Unit path"), this), "NewPathBtn");
  FNameBev = Named(new QLabel(this), "FNameBev");
  FNameBev->setFrameShape(QFrame::StyledPanel);
  OkBtn = Named(new QPushButton(QStringLiteral("OK"), this), "OkBtn");
  AbortBtn = Named(new QPushButton(QStringLiteral("Abort"), this), "AbortBtn");
  AddBtn = Named(new QPushButton(QStringLiteral("add to Unit list"), this), "AddBtn");

  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("edit Unitname and Filename"), this), 0, 0, 1, 3);
  layout->addWidget(FNameEdit, 1, 0, 1, 2);
  layout->addWidget(CheckBtn, 1, 2);
  layout->addWidget(UnitPathChk, 2, 0, 1, 3);
  layout->addWidget(ProjPathChk, 3, 0, 1, 3);
  layout->addWidget(HomePathChk, 4, 0, 1, 3);
  layout->addWidget(UnitPathBox, 5, 0, 1, 2);
  layout->addWidget(NewPathBtn, 5, 2);
  layout->addWidget(FNameBev, 6, 0, 1, 3);
  layout->addWidget(OkBtn, 7, 0);
  layout->addWidget(AbortBtn, 7, 1);
  layout->addWidget(AddBtn, 7, 2);
  resize(480, 260);

  // The project's folder is the default choice. The folder box and the new-path button stay off
  // until "use existing Unit paths" is chosen.
  ProjPathChk->setChecked(true);
  UnitPathBox->setEnabled(false);
  NewPathBtn->setEnabled(false);
  // Both actions stay disabled until CheckName has accepted a name.
  OkBtn->setEnabled(false);
  AddBtn->setEnabled(false);
  LoadUnitPaths();

  // Leaving the field checks it once after each change, not again at every focus change.
  connect(FNameEdit, &QLineEdit::editingFinished, this, [this] {
    if (FNameEdit->isModified()) CheckName();
  });
  connect(CheckBtn, &QPushButton::clicked, this, &TUnitNewDlg::CheckName);
  for (QRadioButton* choice : {UnitPathChk, ProjPathChk, HomePathChk})
    connect(choice, &QRadioButton::toggled, this, [this](bool on) {
      if (!on) return;
      UnitPathBox->setEnabled(UnitPathChk->isChecked());
      NewPathBtn->setEnabled(UnitPathChk->isChecked());
      CheckName();
    });
  connect(UnitPathBox, &QComboBox::currentTextChanged, this, &TUnitNewDlg::CheckName);
  connect(NewPathBtn, &QPushButton::clicked, this, [this] {
    // The project options keep the unit paths.
    QAction* options = FWork.Commands[CommandId::ProjectOptions1];
    if (options->isEnabled()) options->trigger();
    LoadUnitPaths();
  });
  connect(OkBtn, &QPushButton::clicked, this, &TUnitNewDlg::OkClick);
  connect(AddBtn, &QPushButton::clicked, this, &TUnitNewDlg::AddClick);
  connect(AbortBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TUnitNewDlg::LoadUnitPaths() {
  UnitPathBox->clear();
  TIniEditor* project = FLists.Project();
  if (!project) return;
  TStringList paths;
  project->ReadValues(kUnitPathsSection, paths);
  for (const std::string& path : paths)
    if (!path.empty()) UnitPathBox->addItem(Q(ExpandProjectPath(NativePath(path), FLists.ProjectFolder())));
  // The first folder is preselected. An empty box gets no current item.
  UnitPathBox->setCurrentIndex(UnitPathBox->count() > 0 ? 0 : -1);
}

int TUnitNewDlg::Run() {
  const std::string& unitTemplate = FWork.Toolchain.Control.Template;
  // Without a template, or with one that cannot be read, the dialog is never shown and Run returns
  // Rejected. Created then stays empty.
  if (unitTemplate.empty()) {
    MessageDlgC(QStringLiteral("No Unit template file defined"), TMsgDlgType::Error, QMessageBox::Abort);
    return Rejected;
  }
  auto lines = ReadTemplateLines(unitTemplate);
  if (!lines) {
    MessageDlgC(QStringLiteral("Unit Template file \r%1\rnot found").arg(Q(unitTemplate)), TMsgDlgType::Error,
                QMessageBox::Abort);
    return Rejected;
  }
  UnitStrings = std::move(*lines);
  return exec();
}

QString TUnitNewDlg::ChosenFolder() const {
  if (UnitPathChk->isChecked()) return UnitPathBox->currentText();
  if (HomePathChk->isChecked()) {
    const ToolRec& compiler = ToolOf(FWork.Toolchain.Control.Tools, TTools::Compiler);
    // The compiler's home is the folder of the program in the compiler's command line, with its
    // arguments split off.
    return Q(FolderOf(SplitCommandLine(compiler.name).program));
  }
  return FWork.Slots.Slot().ProjPath;
}

void TUnitNewDlg::Refuse(const QString& text) {
  MessageDlgC(text, TMsgDlgType::Error, QMessageBox::Retry);
  // The focus goes back to the name field for another try.
  FNameEdit->setFocus();
}

void TUnitNewDlg::CheckName() {
  // A box taking the focus ends the field's editing once more.
  if (FChecking) return;
  FChecking = true;
  // Clearing the modified flag stops the next focus change from checking the same text again.
  FNameEdit->setModified(false);
  const QString field = FNameEdit->text().trimmed();
  // Both results are reset first, so an empty field or a refused name leaves OK and Add disabled.
  FNameOk = UNameOk = false;
  FNameBev->clear();
  if (!field.isEmpty()) {
    const TNewUnitName name = NewUnitName(S(field), S(ChosenFolder()));
    UName = Q(name.unitName);
    FName = Q(name.fileName);
    // The computed file name is shown even when the name is then refused.
    FNameBev->setText(FName);
    if (const auto refusal = UnitNameRefusal(name.unitName)) {
      Refuse(Q(*refusal));
    } else {
      UNameOk = true;
      // The unit name is valid, but the file must not exist yet. Creation never overwrites a file.
      FNameOk = !QFileInfo::exists(FName);
      if (!FNameOk) Refuse(QStringLiteral("File already exists!"));
    }
  }
  OkBtn->setEnabled(FNameOk && UNameOk);
  // Add also needs the dialog to have been opened with adding allowed.
  AddBtn->setEnabled(FNameOk && UNameOk && canAdd);
  FChecking = false;
}

bool TUnitNewDlg::CreateUnit() {
  if (!WriteFileAtomically(S(FName), UnitText(S(UName), UnitStrings))) {
    MessageDlgC(QStringLiteral("Unit file\r%1\rcould not be written").arg(FName), TMsgDlgType::Error, QMessageBox::Ok);
    return false;
  }
  // Created is set only after the file was written. Callers use it to tell whether a unit exists.
  Created = FName;
  // The new unit opens in a page that is not read-only.
  FPages.OpenAFile(FName, false, false);
  return true;
}

void TUnitNewDlg::OkClick() {
  // The name is checked again when OK is clicked, because the file may have appeared since the
  // last check.
  CheckName();
  if (!FNameOk || !UNameOk || !CreateUnit()) return;
  accept();
}

void TUnitNewDlg::AddClick() {
  CheckName();
  TIniEditor* project = FLists.Project();
  if (!FNameOk || !UNameOk || !canAdd || !project) return;
  // A name the list refuses leaves no file behind; a file that could not be written is
  // not listed.
  if (const auto refusal = ListEntryRefusal(*project, S(UName), S(FName))) {
    MessageDlgC(Q(*refusal), TMsgDlgType::Error, QMessageBox::Abort);
    // The dialog closes without writing a file when the project's list refuses the name.
    return reject();
  }
  if (!CreateUnit()) return;
  // The file is listed only after it was written.
  FLists.AddUnit(FName);
  accept();
}

}  // namespace zarvo
