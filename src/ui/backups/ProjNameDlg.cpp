/*
 * Builds the name dialog and checks the typed name on OK against the registry on the given page. A
 * refused name shows the verdict's message and leaves the dialog open; an accepted one is stored
 * in ProjName before the dialog closes.
 */
#include "ui/backups/ProjNameDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/backups/ProjectNames.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"

namespace zarvo {

TProjNameDlg::TProjNameDlg(QWidget* parent, const TIniEditor& config, char page)
    : QDialog(parent), NameEdit(new QLineEdit(this)), FConfig(config), FPage(page) {
  setObjectName(QStringLiteral("ProjNameDlg"));
  setWindowTitle(QStringLiteral("Project Name"));
  NameEdit->setObjectName(QStringLiteral("NameEdit"));
  auto* buttons = new QDialogButtonBox(this);
  // OK is the default button, so Enter also goes through the check in accept.
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &TProjNameDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TProjNameDlg::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Enter new Project Name:"), this));
  layout->addWidget(NameEdit);
  layout->addWidget(buttons);
}

void TProjNameDlg::accept() {
  const QString name = NameEdit->text();
  const TProjectNameVerdict verdict = CheckNewProjectName(FConfig, FPage, S(name));
  // Every verdict except Accepted blocks here, and ProjName is left untouched.
  if (verdict != TProjectNameVerdict::Accepted) {
    MessageDlgC(Q(ProjectNameMessage(verdict, S(name))), TMsgDlgType::Error, QMessageBox::Retry);
    NameEdit->setFocus();
    return;
  }
  ProjName = name;
  QDialog::accept();
}

}  // namespace zarvo
