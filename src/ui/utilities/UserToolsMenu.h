#pragma once
// TUserToolsMenu: the Tools menu's "User Tools": "Configure Tools..." and one item per
// tool of the "UserTools" section in file order; an item starts its tool with the current
// project's folder as the working folder unless the tool names its own.
#include <QObject>
#include <QStringList>

#include "ui/workspace/Workspace.h"

class QMenu;

namespace zarvo {

class TUserToolsMenu : public QObject {
  Q_OBJECT

 public:
  // toolList receives the titles each time the menu is built.
  TUserToolsMenu(const TWorkspace& work, QMenu* menu, QStringList& toolList);

  void RebuildMenu();
  void ConfigureToolsClick();
  // Starts the tool of this title; says so when its program is missing or will not start.
  void RunUserTool(const QString& title);

 private:
  TWorkspace FWork;
  QMenu* FMenu;
  QStringList& FToolList;
};

}  // namespace zarvo
