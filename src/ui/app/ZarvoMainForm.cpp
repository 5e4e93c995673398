/*
 * Builds the main window and drives its life from start to close. The constructor creates the
 * command table, layout, status bar, features, menus, toolbars and their wiring, in that order,
 * then reads the configuration under a wait cursor. While isLoading is set, the first show
 * restores the placement and loads the lexer library. FirstActivation then runs once, guarded by
 * first: it builds the history, loads the projects and any files handed over by a second start,
 * and restores the cursor. Later activations check the open files for changes, and closing asks
 * about the lexer library before CloseAllProjects saves everything.
 */
#include "ui/app/ZarvoMainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <utility>

#include "ui/backups/Backups.h"
#include "ui/beautifier/FormatCommand.h"
#include "ui/build/BuildCommands.h"
#include "ui/build/ToolRunner.h"
#include "ui/editor/KeyBindings.h"
#include "ui/filelists/FileLists.h"
#include "ui/help/HelpCommands.h"
#include "ui/macros/KeyMacros.h"
#include "ui/messages/Messages.h"
#include "ui/options/GeneralOptions.h"
#include "ui/pages/EditCommands.h"
#include "ui/pages/EditorPages.h"
#include "ui/projectoptions/ProjectOptionsCommands.h"
#include "ui/projectinfo/ProjectInfo.h"
#include "ui/projects/OpenRequests.h"
#include "ui/projects/ProjectSlots.h"
#include "ui/search/SearchCommands.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/ScreenFit.h"
#include "ui/shared/ShortcutText.h"
#include "ui/shared/ThAppComm.h"
#include "ui/shared/ZarvoApplication.h"
#include "ui/symbols/SymbolTrees.h"
#include "ui/utilities/UserToolsMenu.h"
#include "ui/utilities/UtilityCommands.h"

namespace zarvo {
namespace {

// Joined to HomePath both for loading in showEvent and for saving in CloseQuery.
constexpr const char* kLexerLibraryFile = "ZARVO.LXL";

}  // namespace

TZarvoMainForm::TZarvoMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("ZarvoMainForm"));
  setWindowTitle(QStringLiteral("Norvik Zarvo32 []"));
  // The designed size. RestoreWindowPlacement fits it to the screen when no placement is stored.
  resize(1024, 700);

  // Stays true until FirstActivation clears it. Activation, the deferred call in showEvent and
  // broadcast handling all check it, so the history and projects load only once.
  first = true;
  AppComm = new TThAppComm(this);
  new TDialogScreenFit(this);
  // First activation: whichever comes first, the window's activation or the first turn of
  // the event loop after the show handler (a desktop without a window manager never
  // activates the window).
  // Every later activation checks the open files for changes on disk.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    // Activations during loading are ignored. The deferred call in showEvent covers the first
    // activation in that case.
    if (state != Qt::ApplicationActive || FConfig.isLoading) return;
    // While a tool runs the window takes no input, so no reload question may come up.
    if (first)
      FirstActivation();
    else if (!FRunner->isCompiling())
      RunGuarded(this, [this] { FPages->RefreshFiles(false); });
  });
  // Set before anything is built and cleared at the end of the first showEvent. The activation
  // handler, event() and showEvent all test it.
  FConfig.isLoading = true;

  // Must exist before BuildLayout and BuildFeatures, because the workspace holds *FCommands and
  // the menus take its actions.
  FCommands = std::make_unique<TCommands>(this);
  // The order matters. The layout makes the widgets that the features receive; the menus need
  // features and layout menus; the wiring needs the features and both toolbars.
  BuildLayout();
  BuildStatusBar();
  BuildFeatures();
  BuildMenus();
  BuildToolBar();
  WireFeatures();

  // Comes after everything is built, because ReadIdeSettings checks a command and sizes the
  // splitters.
  LocateConfiguration();
  ReadIdeSettings();
  FOptions->ApplyShowHints();
  // The override cursor stays until FirstActivation restores it. Override cursors stack, so the
  // set here and the restore there must pair.
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

TZarvoMainForm::~TZarvoMainForm() = default;

TSyntMemo* TZarvoMainForm::CurEditor() { return FPages->CurEditor(); }

// The features, each with the state and the other features' interfaces it works with;
// their widgets go into the places the layout made.
void TZarvoMainForm::BuildFeatures() {
  // All features share this workspace. Each feature is created after the features it is given by
  // reference.
  const TWorkspace work{this, FSlots, FConfig, FToolchain, *FCommands};
  FPages = new TEditorPages(work, EditPopup, Panels);
  FEditCommands = new TEditCommands(work, *FPages);
  FMessages = new TMessages(work, SplitterV, *FPages, EditPopup);
  // The error count sits at the right end of the status bar, after the panels.
  statusBar()->addPermanentWidget(FMessages->ErrorCount);
  FSymbols = new TSymbolTrees(work, PanelLeft, *FPages);
  // PanelLeft's layout was made in BuildLayout. The symbol sheets fill it.
  PanelLeft->layout()->addWidget(FSymbols->SysPageControl);
  FRunner = new TToolRunner(work, *FPages, *FMessages, *AppComm);
  FBuild = new TBuildCommands(work, *FRunner, *FPages, *FMessages, *FSymbols);
  FProjects = new TProjectSlots(work, ProjPageControl, ReopenMenu, *FPages, *FMessages, *FSymbols);
  FFormat = new TFormatCommand(work, *FPages, *FMessages);
  FHelp = new THelpCommands(work, *FPages, EditPopup);
  FOpen = new TOpenRequests(work, *FProjects, *FPages);
  FUtilities = new TUtilityCommands(work);
  FUserTools = new TUserToolsMenu(work, UserToolsMenu, ToolList);
  FMacros = new TKeyMacros(work);
  FBackups = new TBackups(work, *FPages, *FMessages, *FProjects);
  FFileLists = new TFileLists(work, *FPages, [this](const QString& projectFile) { FRunner->StartWizz(projectFile); });
  FProjectOptions = new TProjectOptionsCommands(work, *FPages);
  FSearch = new TSearchCommands(work, *FPages);
  FProjectInfo = new TProjectInfo(work);
  FOptions = new TGeneralOptions(work, *FPages, Panels[8]);

  // The project tabs take any added height, and the pane after them in SplitterV keeps its size.
  SplitterV->setStretchFactor(0, 1);
  SplitterV->setStretchFactor(1, 0);
}

// What one feature tells the others.
void TZarvoMainForm::WireFeatures() {
  connect(FPages, &TEditorPages::PageChanged, FSymbols, &TSymbolTrees::SymbolPageChange);
  // Any change of the editor pages' commands makes these five features re-enable theirs.
  connect(FPages, &TEditorPages::CommandsChanged, this, [this] {
    FBuild->EnableCommands();
    FSymbols->EnableCommands();
    FFormat->EnableCommands();
    FBackups->EnableCommands();
    FSearch->EnableCommands();
  });
  connect(FPages, &TEditorPages::HelpRequested, FHelp, &THelpCommands::OpenHelpFile);
  connect(FPages, &TEditorPages::EditorCommand, FFormat, &TFormatCommand::EditorCommand);
  // Both toolbars are disabled while a tool runs.
  connect(FRunner, &TToolRunner::RunningChanged, this, [this](bool running) {
    ToolBar1->setEnabled(!running);
    ToolBar2->setEnabled(!running);
  });
  connect(FRunner, &TToolRunner::RunEnded, Panels[9], &QLabel::setText);
  connect(FPages, &TEditorPages::ProjectFileChosen, FOpen, &TOpenRequests::OpenProjectFile);
  connect(FProjects, &TProjectSlots::ProjectLoaded, FMacros, &TKeyMacros::LoadAll);
  connect(FProjects, &TProjectSlots::ProjectClosing, FBackups, &TBackups::ProjectClosing);
  connect(FProjects, &TProjectSlots::ProjectChosen, FFileLists, &TFileLists::MakeMainFile);
  connect(FProjects, &TProjectSlots::ProjectLoaded, this, [this] { FCommands->Enable(CommandId::AddUnitBtn, true); });
  connect(FOptions, &TGeneralOptions::OptionsApplied, this, &TZarvoMainForm::ApplyTabPosition);
  // A second start hands its files over to this copy and ends.
  AppComm->SetEnableInput(true);
  // Messages with any other key are ignored. The text is split on newlines with empty parts
  // dropped, so "a\n\nb" gives two files.
  AppComm->OnBroadcastMsg = [this](const QByteArray& message, int, int& key) {
    if (key != kOpenFilesKey) return;
    const QStringList files = QString::fromUtf8(message).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Deferred to the event loop. Before the first activation the files queue in FStartFiles, and
    // FirstActivation opens them after the projects.
    QTimer::singleShot(0, this, [this, files] {
      if (first) {
        FStartFiles += files;
        return;
      }
      RunGuarded(this, [&] { FOpen->Open(files); });
      raise();
      activateWindow();
    });
  };
  // Listening starts only after OnBroadcastMsg is set, so no message arrives without a handler.
  AppComm->Listen(QLatin1String(kMainWindowClass));
  connect(Popup, &QMenu::aboutToShow, FPages, &TEditorPages::EnableTabPopup);
  FCommands->Bind(CommandId::SystemAdmin1, [this] { SystemAdminClick(); });
  FCommands->Bind(CommandId::Exit1, [this] { close(); });
}

void TZarvoMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only a show during loading does the setup; later shows just call the base handler.
  if (!FConfig.isLoading) return;
  RestoreWindowPlacement();
  // Fixes the shortcut texts of every top-level window that exists at this moment.
  for (QWidget* window : QApplication::topLevelWidgets()) FixMenuShortcutTexts(window);
  LoadLexerLibrary();
  // Added after the load attempt, so the beautifier command is there whether or not the library
  // file exists.
  FConfig.LexerLibrary.AddCommand({kBeautifierCommand, "Ctrl+D", "Beautifier", "Tools"});
  FConfig.isLoading = false;
  // A desktop without a window manager never activates the window, so this queued call stands in.
  // If activation came first, first is already false and the call does nothing.
  QTimer::singleShot(0, this, [this] {
    if (first) FirstActivation();
  });
}

bool TZarvoMainForm::event(QEvent* event) {
  // Long hints have no place of their own: the status line keeps its panels.
  if (event->type() == QEvent::StatusTip) return true;
  // Activation counts only once loading has finished; before that, the deferred call in showEvent
  // takes over.
  if (event->type() == QEvent::WindowActivate && first && !FConfig.isLoading) FirstActivation();
  return QMainWindow::event(event);
}

void TZarvoMainForm::LoadLexerLibrary() {
  const QString path = FConfig.HomePath + QLatin1String(kLexerLibraryFile);
  // A missing file leaves the library as it is; errors from loading go through RunGuarded.
  if (!QFileInfo::exists(path)) return;
  RunGuarded(this, [&] { FConfig.LexerLibrary.LoadFromFile(path.toStdString()); });
}

void TZarvoMainForm::FirstActivation() {
  // Cleared at once, because processEvents below can deliver an activation event, and that must
  // not run this again.
  first = false;
  ProjPageControl->setCurrentIndex(1);
  QApplication::processEvents();
  BuildHistory();
  ProjPageControl->setCurrentIndex(0);
  FProjects->CreateProjectAdmin();
  FMacros->LoadAll();
  RunGuarded(this, [this] { FProjects->LoadFiles(); });
  // std::exchange hands the queued files over and leaves FStartFiles empty, so each file is opened
  // once.
  if (!FStartFiles.isEmpty()) RunGuarded(this, [this] { FOpen->Open(std::exchange(FStartFiles, {})); });
  FPages->UpdateButtons();
  // Pairs with the setOverrideCursor in the constructor.
  QApplication::restoreOverrideCursor();
}

bool TZarvoMainForm::CloseQuery() {
  // Only a modified lexer library can stop the close. Yes saves it, No discards the changes, and
  // Cancel keeps the window open.
  if (!FConfig.LexerLibrary.Modified()) return true;
  switch (MessageDlgC(QStringLiteral("Save changes to ZARVO.lxl?"), TMsgDlgType::Confirmation,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Cancel: return false;
    case QMessageBox::Yes:
      FConfig.LexerLibrary.SaveToFile((FConfig.HomePath + QLatin1String(kLexerLibraryFile)).toStdString());
      return true;
    default: return true;
  }
}

void TZarvoMainForm::closeEvent(QCloseEvent* event) {
  // A close event that arrives while an earlier one is still closing projects is accepted without
  // asking again.
  if (FFormClosing) return event->accept();
  if (!CloseQuery()) return event->ignore();
  FFormClosing = true;
  // Settings are written even when this fails. FFormClosing is reset so that a later close asks
  // again.
  if (!CloseAllProjects()) {
    // A page with unsaved changes stays open: so does the window.
    FFormClosing = false;
    return event->ignore();
  }
  event->accept();
}

}  // namespace zarvo
