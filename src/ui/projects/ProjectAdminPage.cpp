/*
 * Gives each administration page the dialog, the workspace's configuration and home folder, and
 * small helpers for buttons, list selections and registry keys.
 */
#include "ui/projects/ProjectAdminPage.h"

#include <QListWidget>
#include <QPushButton>

#include "core/projects/ProjectRegistry.h"
#include "ui/projects/ProjectAdmin.h"
#include "ui/projects/ProjectSlots.h"

namespace zarvo {

// Built with the dialog as parent; the notebook takes the page over.
TProjectAdminPage::TProjectAdminPage(TProjectAdmin& admin)
    : QWidget(&admin), FAdmin(admin), FWork(admin.Work()), FProjects(admin.Projects()) {}

TIniEditor& TProjectAdminPage::Config() const { return FWork.Config.MainIni; }

std::string TProjectAdminPage::Home() const { return FWork.Config.HomePath.toStdString(); }

QPushButton* TProjectAdminPage::Button(const QString& caption, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

QString TProjectAdminPage::SelectedName(const QListWidget* list) {
  const QListWidgetItem* item = list ? list->currentItem() : nullptr;
  // A current item that is not selected counts as no selection, as does a null list.
  return item && item->isSelected() ? item->text() : QString();
}

QString TProjectAdminPage::KeyOf(QChar page, const QString& name) {
  // The page letter becomes the key's prefix, e.g. page B and name "Motor" give ProjectKey("B",
  // "Motor").
  return QString::fromStdString(ProjectKey(QString(page).toStdString(), name.toStdString()));
}

}  // namespace zarvo
