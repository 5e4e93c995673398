#include "ui/sysadmin/SysAdminPage.h"

#include <QPushButton>

#include "ui/sysadmin/SysAdmin.h"

namespace zarvo {

// Built with the dialog as parent; the tab widget takes the page over.
TSysAdminPage::TSysAdminPage(TSysAdmin& admin, const QString& homePath)
    : QWidget(&admin), FAdmin(admin), FHomePath(homePath) {}

QPushButton* TSysAdminPage::Button(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace zarvo
