/*
 * Binds help commands in the workspace's command table to their handlers and builds one action per
 * toolchain document. Each manual's path is read from the toolchain's control ini. When that file
 * is missing or cannot be opened, a file chooser asks for it and the chosen path is written back
 * under the same key, so the next call opens it directly. The edit popup re-enables keyword search
 * each time it opens.
 */
#include "ui/help/HelpCommands.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "core/common/Paths.h"
#include "core/toolchain/HelpFile.h"
#include "ui/help/AboutBox.h"
#include "ui/shared/FileDialogs.h"
#include "ui/shared/QtText.h"
#include "ui/shared/ZarvoApplication.h"
#include "ui/workspace/Commands.h"

namespace zarvo {
namespace {

constexpr const char* kForumAddress = "https://forum.norvik-zarvo32.com/";

}  // namespace

THelpCommands::THelpCommands(const TWorkspace& work, IEditorPages& pages, QMenu* editPopup)
    : QObject(work.Window), FWork(work) {
  // Both commands open the whole help file; the keyword under the cursor is not passed on.
  for (CommandId id : {CommandId::HelpKey, CommandId::EditSearchOverKeyword})
    work.Commands.Bind(id, [this] { OpenHelpFile(); });
  work.Commands.Bind(CommandId::Forum1, [this] { OpenForum(); });
  work.Commands.Bind(CommandId::About1, [this] { ShowAboutBox(FWork.Window); });
  // The calculator is looked up once, here; with none installed, CalcBtn stays unbound.
  if (const QString calculator = FindCalculator(); !calculator.isEmpty())
    work.Commands.Bind(CommandId::CalcBtn, [calculator] {
      if (!QProcess::startDetached(calculator, {})) QApplication::beep();
    });
  for (const TDocument& document : Documents()) {
    auto* action = new QAction(QString::fromLatin1(document.caption), work.Window);
    // The object name is the document's key with "1" appended, so the key alone identifies each
    // action.
    action->setObjectName(QString::fromLatin1(document.key) + QStringLiteral("1"));
    connect(action, &QAction::triggered, this,
            [this, action, &document] { RunGuarded(action, [this, &document] { OpenDocument(document); }); });
    FDocumentActions << action;
  }
  // The editor's popup re-checks this on every opening, so keyword search is offered only while an
  // editor page exists.
  connect(editPopup, &QMenu::aboutToShow, this,
          [this, &pages] { FWork.Commands.Enable(CommandId::EditSearchOverKeyword, pages.HaveEditor()); });
}

void THelpCommands::OpenDocument(const TDocument& document) {
  const std::string key = document.key;
  const QString& home = FWork.Config.HomePath;
  const std::string path =
      FWork.Toolchain.ControlIni.ReadStr(kDocsSection, key, DefaultDocumentPath(home.toStdString(), document));
  const QString native = Q(NativePath(path));
  // A configured path that no longer exists falls through to the beep and the chooser.
  if (QFileInfo::exists(native) && QDesktopServices::openUrl(QUrl::fromLocalFile(native))) return;
  QApplication::beep();
  const QString filter =
      IsReleaseNotes(document) ? QStringLiteral("Text files (*.txt)") : QStringLiteral("PDF  files (*.pdf)");
  const QStringList chosenFiles = ChooseOpenFiles(FWork.Window, QStringLiteral("Locate an Brisko Manual"),
                                                  home + QLatin1String(document.defaultFile), filter, filter, false);
  // Cancelling the chooser leaves the stored path unchanged.
  if (chosenFiles.isEmpty()) return;
  const QString& chosen = chosenFiles.front();
  FWork.Toolchain.ControlIni.WriteStr(kDocsSection, key, chosen.toStdString());
  QDesktopServices::openUrl(QUrl::fromLocalFile(chosen));
}

void THelpCommands::OpenHelpFile() {
  // The control ini's HelpFile entry and the home path decide the help file; the call beeps when
  // there is no CHM help or the desktop refuses to open it.
  const THelpFiles help = ResolveHelpFiles(FWork.Config.HomePath.toStdString(),
                                           FWork.Toolchain.ControlIni.ReadStr("Controls", "HelpFile", ""));
  if (!help.CHMhelp || !QDesktopServices::openUrl(QUrl::fromLocalFile(Q(NativePath(help.AppCHMfile)))))
    QApplication::beep();
}

QString THelpCommands::FindCalculator() {
  // The first executable found, in this order, wins.
  for (const char* program : {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "mate-calc", "xcalc"}) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
    if (!path.isEmpty()) return path;
  }
  return {};
}

void THelpCommands::OpenForum() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kForumAddress))); }

}  // namespace zarvo
