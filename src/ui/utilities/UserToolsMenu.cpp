/*
 * Keeps the user tools menu in step with the configuration. RebuildMenu clears the menu and
 * re-adds "Configure Tools...". It then adds one item per title read from the main configuration,
 * while also refilling the caller's title list. Triggering an item reads its tool again by title
 * and starts it. ConfigureToolsClick runs the tools dialog on the same list and then rebuilds the
 * menu.
 */
#include "ui/utilities/UserToolsMenu.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "core/toolchain/UserTools.h"
#include "ui/shared/QtText.h"
#include "ui/shared/ZarvoApplication.h"
#include "ui/utilities/DlgUserTools.h"
#include "ui/utilities/StartProgram.h"

namespace zarvo {

TUserToolsMenu::TUserToolsMenu(const TWorkspace& work, QMenu* menu, QStringList& toolList)
    : QObject(work.Window), FWork(work), FMenu(menu), FToolList(toolList) {}

void TUserToolsMenu::RebuildMenu() {
  FMenu->clear();
  QAction* configure = FMenu->addAction(QStringLiteral("Configure Tools..."));
  configure->setObjectName(QStringLiteral("ConfigureTools1"));
  connect(configure, &QAction::triggered, this,
          [this, configure] { RunGuarded(configure, [this] { ConfigureToolsClick(); }); });
  FMenu->addSeparator();
  // The caller's list is emptied and refilled, so it matches the items that are about to be shown.
  FToolList.clear();
  for (const std::string& title : ReadUserToolTitles(FWork.Config.MainIni)) FToolList << Q(title);
  for (qsizetype i = 0; i < FToolList.size(); ++i) {
    // The caption shows an "&" of the title as itself; the title travels as the data.
    QString caption = FToolList[i];
    QAction* item = FMenu->addAction(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
    // The item carries the unescaped title. Triggering the item captioned "A&&B" therefore passes
    // "A&B" to RunUserTool, the name the configuration knows.
    item->setData(FToolList[i]);
    connect(item, &QAction::triggered, this,
            [this, item] { RunGuarded(item, [this, item] { RunUserTool(item->data().toString()); }); });
  }
}

void TUserToolsMenu::ConfigureToolsClick() {
  TDlgUserTools setup(FWork.Window, FWork.Config.MainIni, FToolList);
  setup.exec();
  RebuildMenu();
}

void TUserToolsMenu::RunUserTool(const QString& title) {
  const TUserTool tool = ReadUserTool(FWork.Config.MainIni, S(title));
  const TUserToolProcess process = UserToolProcess(tool, S(FWork.Slots.ProjPath()));
  // A tool with no program, or whose resolved program is not an existing file, is reported by its
  // title instead of being started.
  if (tool.Exe.empty() || !QFileInfo(Q(process.program)).isFile())
    return ReportMissing(QStringLiteral("File for Tool"), title);
  QStringList arguments;
  for (const std::string& argument : process.arguments) arguments << Q(argument);
  StartProgram(Q(process.program), arguments, Q(process.folder));
}

}  // namespace zarvo
