#pragma once
// TProjNameDlg: asks for the name of a new project made from the current one. "OK" keeps
// the dialog open, with the field focused, until the name is fit for the book page.
#include <QDialog>

#include "core/settings/IniEditor.h"

class QLineEdit;

namespace zarvo {

class TProjNameDlg : public QDialog {
  Q_OBJECT

 public:
  // `config` holds the registry the name must not be taken in, on `page`.
  TProjNameDlg(QWidget* parent, const TIniEditor& config, char page);

  QLineEdit* NameEdit;
  // The accepted name.
  QString ProjName;

  void accept() override;

 private:
  const TIniEditor& FConfig;
  char FPage;
};

}  // namespace zarvo
