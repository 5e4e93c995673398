/*
 * Builds a small form for the error file name and the two delimiter pairs that surround the line
 * number and the message text in the compiler's error lines. The caller fills the five line edits
 * with SetValues before exec and, after Accepted, reads them back through ErrorFile and
 * Delimiters, which convert between std::string and QString each way. OK and Cancel only accept or
 * reject the dialog; no field is checked.
 */
#include "ui/sysadmin/ErrDefDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zarvo {
namespace {

// Each edit is owned by the dialog and gets an object name, so it can be found by name later.
QLineEdit* Field(QWidget* parent, const char* name) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QLatin1String(name));
  return field;
}

// A left and a right delimiter side by side.
QHBoxLayout* Pair(QLineEdit* left, QLineEdit* right) {
  auto* row = new QHBoxLayout;
  row->addWidget(left);
  row->addWidget(right);
  return row;
}

}  // namespace

TErrDefDlg::TErrDefDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ErrDefDlg"));
  setWindowTitle(QStringLiteral("Error Definitions"));

  // The line edits are created before the form, because the form rows and the public members both
  // refer to them.
  ErrFileEdit = Field(this, "ErrFileEdit");
  NLeftEdit = Field(this, "NLeftEdit");
  NRightEdit = Field(this, "NRightEdit");
  TLeftEdit = Field(this, "TLeftEdit");
  TRightEdit = Field(this, "TRightEdit");
  ErrFileEdit->setMinimumWidth(320);
  for (QLineEdit* left : {NLeftEdit, TLeftEdit}) left->setPlaceholderText(QStringLiteral("left"));
  for (QLineEdit* right : {NRightEdit, TRightEdit}) right->setPlaceholderText(QStringLiteral("right"));

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Name of ErrorFile"), ErrFileEdit);
  form->addRow(QStringLiteral("Line number Delimiter"), Pair(NLeftEdit, NRightEdit));
  form->addRow(QStringLiteral("Errortext Delimiter"), Pair(TLeftEdit, TRightEdit));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TErrDefDlg::SetValues(const QString& errorFile, const TErrorDelimiters& delimiters) {
  ErrFileEdit->setText(errorFile);
  // fromStdString reads the stored delimiter bytes as UTF-8.
  NLeftEdit->setText(QString::fromStdString(delimiters.NLeftDelim));
  NRightEdit->setText(QString::fromStdString(delimiters.NRightDelim));
  TLeftEdit->setText(QString::fromStdString(delimiters.TLeftDelim));
  TRightEdit->setText(QString::fromStdString(delimiters.TRightDelim));
}

QString TErrDefDlg::ErrorFile() const { return ErrFileEdit->text(); }

// Each call builds a new struct from the current field texts, so an emptied field gives an empty
// delimiter.
TErrorDelimiters TErrDefDlg::Delimiters() const {
  TErrorDelimiters d;
  d.NLeftDelim = NLeftEdit->text().toStdString();
  d.NRightDelim = NRightEdit->text().toStdString();
  d.TLeftDelim = TLeftEdit->text().toStdString();
  d.TRightDelim = TRightEdit->text().toStdString();
  return d;
}

}  // namespace zarvo
