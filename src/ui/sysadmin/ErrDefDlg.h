#pragma once
// TErrDefDlg: the error file of the toolchain and the line grammar its compiler writes:
// the texts around the line number and around the message text.
#include <QDialog>
#include <QString>

#include "core/toolchain/ControlDefinition.h"

class QLineEdit;

namespace zarvo {

class TErrDefDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TErrDefDlg(QWidget* parent);

  // Set before showing, read back after OK.
  void SetValues(const QString& errorFile, const TErrorDelimiters& delimiters);
  QString ErrorFile() const;
  TErrorDelimiters Delimiters() const;

  QLineEdit* ErrFileEdit = nullptr;
  QLineEdit* NLeftEdit = nullptr;
  QLineEdit* NRightEdit = nullptr;
  QLineEdit* TLeftEdit = nullptr;
  QLineEdit* TRightEdit = nullptr;
};

}  // namespace zarvo
