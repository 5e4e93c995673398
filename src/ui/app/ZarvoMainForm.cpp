#include "ui/app/ZarvoMainForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QProcess>
#include <QUrl>

#include "ui/shared/FileDialogs.h"
#include "ui/shared/ThAppComm.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/ShortcutText.h"
#include "ui/shared/ZarvoApplication.h"
#include "ui/projects/ProjectAdmin.h"
#include "core/common/Paths.h"
#include "ui/editor/KeyBindings.h"
#include "core/toolchain/HelpFile.h"

namespace zarvo {
namespace {

constexpr const char* kLexerLibraryFile = "ZARVO.LXL";
constexpr const char* kForumAddress = "https://forum.norvik-zarvo32.com/";

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TZarvoMainForm::TZarvoMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("ZarvoMainForm"));
  setWindowTitle(QStringLiteral("Norvik Zarvo32 []"));
  resize(1024, 700);

  first = true;
  AppComm = new TThAppComm(this);
  // First activation: whichever comes first, the window's activation or the first turn of
  // the event loop after the show handler (a desktop without a window manager never
  // activates the window).
  // Every later activation checks the open files for changes on disk.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive || isLoading) return;
    // While a tool runs the window takes no input, so no reload question may come up.
    if (first)
      FirstActivation();
    else if (!isCompiling)
      RunGuarded(this, [this] { RefreshFiles(false); });
  });
  isLoading = true;

  BuildLayout();
  BuildMenus();
  BuildToolBar();
  BuildStatusBar();
  InstallBuildKeys();

  LocateConfiguration();
  InitProjectSlots();
  ReadIdeSettings();
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TZarvoMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!isLoading) return;
  RestoreWindowPlacement();
  for (QWidget* window : QApplication::topLevelWidgets()) FixMenuShortcutTexts(window);
  LoadLexerLibrary();
  LexerLibrary.AddCommand({kBeautifierCommand, "Ctrl+D", "Beautifier", "Tools"});
  isLoading = false;
  QTimer::singleShot(0, this, [this] {
    if (first) FirstActivation();
  });
}

bool TZarvoMainForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && first && !isLoading) FirstActivation();
  return QMainWindow::event(event);
}

void TZarvoMainForm::LoadLexerLibrary() {
  const QString path = HomePath + QLatin1String(kLexerLibraryFile);
  if (!QFileInfo::exists(path)) return;
  RunGuarded(this, [&] { LexerLibrary.LoadFromFile(path.toStdString()); });
}

void TZarvoMainForm::FirstActivation() {
  first = false;
  ProjPageControl->setCurrentIndex(1);
  QApplication::processEvents();
  BuildHistory();
  ProjPageControl->setCurrentIndex(0);
  ProjectAdmin = new TProjectAdmin(this);
  ProjectAdmin->ReloadAll({});
  RunGuarded(this, [this] { LoadFiles(); });
  UpdateButtons();
  QApplication::restoreOverrideCursor();
}

bool TZarvoMainForm::CloseQuery() {
  if (!LexerLibrary.Modified()) return true;
  switch (MessageDlgC(QStringLiteral("Save changes to ZARVO.lxl?"), TMsgDlgType::Confirmation,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Cancel: return false;
    case QMessageBox::Yes:
      LexerLibrary.SaveToFile((HomePath + QLatin1String(kLexerLibraryFile)).toStdString());
      return true;
    default: return true;
  }
}

void TZarvoMainForm::closeEvent(QCloseEvent* event) {
  if (FormClosing) return event->accept();
  if (!CloseQuery()) return event->ignore();
  FormClosing = true;
  CloseAllProjects();
  event->accept();
}

void TZarvoMainForm::OpenDocument(const TDocument& document) {
  const std::string key = document.key;
  const std::string path = ControlIni.ReadStr(kDocsSection, key, DefaultDocumentPath(HomePath.toStdString(), document));
  const QString native = Q(NativePath(path));
  if (QFileInfo::exists(native) && QDesktopServices::openUrl(QUrl::fromLocalFile(native))) return;
  QApplication::beep();
  const QString filter = IsReleaseNotes(document) ? QStringLiteral("Text files (*.txt)")
                                                  : QStringLiteral("PDF  files (*.pdf)");
  const QStringList chosenFiles = ChooseOpenFiles(this, QStringLiteral("Locate an Brisko Manual"),
                                                  HomePath + QLatin1String(document.defaultFile), filter, filter, false);
  if (chosenFiles.isEmpty()) return;
  const QString& chosen = chosenFiles.front();
  ControlIni.WriteStr(kDocsSection, key, chosen.toStdString());
  QDesktopServices::openUrl(QUrl::fromLocalFile(chosen));
}

void TZarvoMainForm::OpenHelpFile() {
  const THelpFiles help =
      ResolveHelpFiles(HomePath.toStdString(), ControlIni.ReadStr("Controls", "HelpFile", ""));
  if (!help.CHMhelp || !QDesktopServices::openUrl(QUrl::fromLocalFile(Q(NativePath(help.AppCHMfile)))))
    QApplication::beep();
}

QString TZarvoMainForm::FindCalculator() {
  for (const char* program : {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "mate-calc", "xcalc"}) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
    if (!path.isEmpty()) return path;
  }
  return {};
}

void TZarvoMainForm::StartCalculator(const QString& calculator) {
  if (!QProcess::startDetached(calculator, {})) QApplication::beep();
}

void TZarvoMainForm::OpenForum() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kForumAddress))); }

}  // namespace zarvo
