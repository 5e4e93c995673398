#pragma once
// TProjectAdminPage: what the pages of the project administration share: the dialog whose
// state they change, the workspace whose configuration and slot they use, the history of the project slots, and their
// "Info" button.
#include <QString>
#include <QWidget>
#include <string>

#include "ui/workspace/Workspace.h"

class QListWidget;
class QPushButton;

namespace zarvo {

class TIniEditor;
class TProjectAdmin;
class TProjectSlots;

class TProjectAdminPage : public QWidget {
 public:
  // Shows the information file of the project the dialog shows; the dialog connects it.
  QPushButton* InfoButton = nullptr;

 protected:
  TProjectAdminPage(TProjectAdmin& admin);

  TIniEditor& Config() const;
  std::string Home() const;

  static QPushButton* Button(const QString& caption, const QString& name, QWidget* parent);
  // The selected name of a list; empty when nothing is selected.
  static QString SelectedName(const QListWidget* list);
  // The registry key of a project on a book page.
  static QString KeyOf(QChar page, const QString& name);

  TProjectAdmin& FAdmin;
  TWorkspace FWork;
  TProjectSlots& FProjects;
};

}  // namespace zarvo
