#pragma once
// TSysAdminPage: what the pages of the system administration share: the dialog whose state
// they change and the home folder the control and language files are found from.
#include <QString>
#include <QWidget>

class QPushButton;

namespace zarvo {

class TSysAdmin;

class TSysAdminPage : public QWidget {
 protected:
  TSysAdminPage(TSysAdmin& admin, const QString& homePath);

  // A button that never becomes the default: Return belongs to the pages' line edits.
  static QPushButton* Button(QWidget* parent, const char* name, const QString& caption);

  TSysAdmin& FAdmin;
  QString FHomePath;
};

}  // namespace zarvo
