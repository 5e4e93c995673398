/*
 * Asks for a book-page caption in a dialog with one line edit. Its done() checks the caption
 * whenever the dialog is accepted, and on every close if it was opened with an empty caption. An
 * empty or forbidden caption beeps or shows an error, then keeps the dialog open with focus back
 * in the edit.
 */
#include "ui/projects/TabNameDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/projects/ProjectRegistry.h"
#include "ui/shared/MessageDlg.h"

namespace zarvo {

TTabNameDlg::TTabNameDlg(QWidget* parent, const QString& caption)
    : QDialog(parent), FStartedEmpty(caption.trimmed().isEmpty()) {
  setObjectName(QStringLiteral("TabNameDlg"));
  setWindowTitle(QStringLiteral("TAB Name"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Enter Project Group Name:"), this));
  Edit = new QLineEdit(caption, this);
  Edit->setObjectName(QStringLiteral("Edit"));
  layout->addWidget(Edit);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

QString TTabNameDlg::Caption() const { return Edit->text(); }

void TTabNameDlg::done(int result) {
  // When it started empty, even Cancel or Escape runs the checks, and a valid caption turns the
  // result into Accepted. For example, opened with "", typed "Tools", then Cancel gives Accepted.
  if (result == Accepted || FStartedEmpty) {
    // Whitespace alone counts as empty, so "   " is refused.
    if (Caption().trimmed().isEmpty()) {
      QApplication::beep();
      MessageDlgC(QStringLiteral("Caption too short!"), TMsgDlgType::Error, QMessageBox::Retry);
      Edit->setFocus();
      return;
    }
    // ForbiddenNameCharacter decides which characters are refused, and ForbiddenNameMessage builds
    // the text for this caption.
    if (ForbiddenNameCharacter(Caption().toStdString())) {
      MessageDlgC(QString::fromStdString(ForbiddenNameMessage("book-page caption", Caption().toStdString())),
                  TMsgDlgType::Error, QMessageBox::Retry);
      Edit->setFocus();
      return;
    }
    result = Accepted;
  }
  QDialog::done(result);
}

}  // namespace zarvo
