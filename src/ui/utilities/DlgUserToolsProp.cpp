/*
 * Builds and checks the form for editing one user tool: four line edits filled from the given
 * tool, two of them with a "..." button that opens a file or folder chooser starting at
 * StartFolder. Tool() reads the four fields back, each trimmed. done() steps in only on OK: an
 * empty title beeps, and any other fault CheckUserTool finds against the stored titles and the old
 * title is shown as an error. Either way the dialog stays open with focus on the title; Cancel
 * always closes it.
 */
#include "ui/utilities/DlgUserToolsProp.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

#include "ui/shared/FileDialogs.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"

namespace zarvo {
namespace {

#ifdef _WIN32
// On Windows the program chooser offers only .exe files; elsewhere programs have no extension, so
// every file is offered.
constexpr const char* kExecutables = "executables (*.exe)";
#else
constexpr const char* kExecutables = "executables (*)";
#endif

// Adds one labelled row to form and returns its edit, filled with value. With a browse button, the
// edit and the button share a horizontal layout and the button is narrowed to 32 pixels. Without
// one, the edit is the whole row.
QLineEdit* Field(QFormLayout* form, const char* label, const std::string& value, QPushButton* browse = nullptr) {
  auto* edit = new QLineEdit(Q(value));
  edit->setMinimumWidth(360);
  if (!browse) {
    form->addRow(QString::fromLatin1(label), edit);
    return edit;
  }
  auto* row = new QHBoxLayout;
  row->addWidget(edit);
  browse->setFixedWidth(32);
  row->addWidget(browse);
  form->addRow(QString::fromLatin1(label), row);
  return edit;
}

}  // namespace

TDlgUserToolsProp::TDlgUserToolsProp(QWidget* parent, const TUserTool& tool, TStringList titles, std::string oldTitle)
    : QDialog(parent), FTitles(std::move(titles)), FOldTitle(std::move(oldTitle)) {
  setObjectName(QStringLiteral("DlgUserToolsProp"));
  setWindowTitle(QStringLiteral("User Tool  Properties"));
  auto* form = new QFormLayout(this);
  auto* programBtn = new QPushButton(QStringLiteral("..."), this);
  auto* folderBtn = new QPushButton(QStringLiteral("..."), this);
  Title = Field(form, "Title", tool.ToolName);
  Program = Field(form, "Program", tool.Exe, programBtn);
  WorkingDir = Field(form, "Working Dir", tool.WorkDir, folderBtn);
  Parameters = Field(form, "Parameters", tool.Switches);
  // The buttons are created here rather than in Field so the constructor still holds them when
  // connecting their click handlers.
  connect(programBtn, &QPushButton::clicked, this, &TDlgUserToolsProp::ProgramBtnClick);
  connect(folderBtn, &QPushButton::clicked, this, &TDlgUserToolsProp::WorkingDirBtnClick);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

TUserTool TDlgUserToolsProp::Tool() const {
  return {S(Title->text().trimmed()), S(Program->text().trimmed()), S(WorkingDir->text().trimmed()),
          S(Parameters->text().trimmed())};
}

QString TDlgUserToolsProp::StartFolder() const {
  // With a program typed in, such as "C:/tools/x.exe", both choosers open in "C:/tools". A
  // relative name is resolved against the current directory.
  if (!Program->text().trimmed().isEmpty()) return QFileInfo(Program->text().trimmed()).absolutePath();
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

void TDlgUserToolsProp::ProgramBtnClick() {
  const QString filter = QString::fromLatin1(kExecutables);
  const QStringList chosen =
      ChooseOpenFiles(this, QStringLiteral("Path and EXE for ") + Title->text(), StartFolder(), filter, filter, false);
  // Only the first chosen file is used; cancelling the chooser leaves the field unchanged.
  if (!chosen.isEmpty()) Program->setText(chosen.front());
}

void TDlgUserToolsProp::WorkingDirBtnClick() {
  const QString chosen = ChooseFolder(this, QStringLiteral("Working Directory for ") + Title->text(), StartFolder());
  if (!chosen.isEmpty()) WorkingDir->setText(chosen);
}

// Checking in done rather than on the accepted signal lets an early return keep the dialog open.
// The title test comes first because an empty title gets only a beep, not a message.
void TDlgUserToolsProp::done(int result) {
  if (result == Accepted) {
    if (Title->text().trimmed().isEmpty()) {
      QApplication::beep();
      Title->setFocus();
      return;
    }
    const TUserTool tool = Tool();
    // The remaining faults come from CheckUserTool, given the titles stored now and the title of
    // the tool being edited. The text shown for a fault comes from UserToolFaultText for that
    // fault and tool.
    if (const TUserToolFault fault = CheckUserTool(tool, FTitles, FOldTitle); fault != TUserToolFault::None) {
      MessageDlgC(Q(UserToolFaultText(fault, tool)), TMsgDlgType::Error, QMessageBox::Ok);
      Title->setFocus();
      return;
    }
  }
  QDialog::done(result);
}

}  // namespace zarvo
