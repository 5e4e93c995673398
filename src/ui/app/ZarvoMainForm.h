#pragma once
// TZarvoMainForm: the main window. It holds the IDE's configuration, the four project slots
// and the toolchain's definition, builds the window's panels, menus and toolbars, and wires
// the features that work in it: the editor pages, the compiler messages, the symbol trees,
// the tool runner with the build commands, the project slots, the beautifier, help, the
// utilities with the user tools, the keyboard macros and the editor options.
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <memory>

#include "ui/workspace/Commands.h"
#include "ui/workspace/IdeConfig.h"
#include "ui/workspace/Slots.h"
#include "ui/workspace/ToolchainConfig.h"

class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;

namespace zarvo {

class TBuildCommands;
class TEditCommands;
class TEditorPages;
class TFormatCommand;
class TKeyMacros;
class TBackups;
class TFileLists;
class TProjectOptionsCommands;
class TProjectInfo;
class TGeneralOptions;
class THelpCommands;
class TOpenRequests;
class TMessages;
class TProjectSlots;
class TSearchCommands;
class TSymbolTrees;
class TThAppComm;
class TToolRunner;
class TUserToolsMenu;
class TUtilityCommands;
class TSyntMemo;

class TZarvoMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TZarvoMainForm(QWidget* parent = nullptr);
  // The features are owned through Qt's parent chain; the state they share is held by value.
  ~TZarvoMainForm() override;

  // The state the features share.
  TIdeConfig& Config() { return FConfig; }
  TSlots& Slots() { return FSlots; }
  TToolchainConfig& Toolchain() { return FToolchain; }
  TCommands& Commands() { return *FCommands; }
  tProjRec& Slot() { return FSlots.Slot(); }
  QTabWidget* EditorsPageCtrl() { return FSlots.EditorsPageCtrl(); }

  // The features.
  TEditorPages& Pages() { return *FPages; }
  TEditCommands& EditCommands() { return *FEditCommands; }
  TMessages& Messages() { return *FMessages; }
  TSymbolTrees& Symbols() { return *FSymbols; }
  TToolRunner& Runner() { return *FRunner; }
  TBuildCommands& Build() { return *FBuild; }
  TProjectSlots& Projects() { return *FProjects; }
  TFormatCommand& Format() { return *FFormat; }
  THelpCommands& Help() { return *FHelp; }
  TOpenRequests& OpenRequests() { return *FOpen; }
  TUtilityCommands& Utilities() { return *FUtilities; }
  TUserToolsMenu& UserTools() { return *FUserTools; }
  TKeyMacros& Macros() { return *FMacros; }
  TBackups& Backups() { return *FBackups; }
  TFileLists& FileLists() { return *FFileLists; }
  TProjectOptionsCommands& ProjectOptions() { return *FProjectOptions; }
  TSearchCommands& Search() { return *FSearch; }
  TProjectInfo& ProjectInfo() { return *FProjectInfo; }
  TGeneralOptions& Options() { return *FOptions; }
  // Files of the command line, opened once the projects of the previous run are back.
  void OpenAtStart(const QStringList& files) { FStartFiles = files; }
  TSyntMemo* CurEditor();

  bool first = true;  // the window was not activated yet
  QStringList ToolList;
  TThAppComm* AppComm = nullptr;
  int OpenProj = 0;

  // Components the rest of the system reaches by name.
  QToolBar* ToolBar1 = nullptr;  // files, editing, navigation
  QToolBar* ToolBar2 = nullptr;  // build commands and utilities
  QWidget* PanelLeft = nullptr;
  QSplitter* Splitter = nullptr;
  QWidget* PanelRight = nullptr;
  QTabWidget* ProjPageControl = nullptr;
  QSplitter* SplitterV = nullptr;
  QMenu* Popup = nullptr;
  QMenu* EditPopup = nullptr;
  std::array<QLabel*, 10> Panels{};  // Panel2 .. Panel9 at [2..9]
  QMenu* ReopenMenu = nullptr;
  QMenu* ConstantsMenu = nullptr;
  QMenu* UserToolsMenu = nullptr;

  // Settings (IDE configuration file).
  void LocateConfiguration();
  void ReadIdeSettings();
  void RestoreWindowPlacement();
  void BuildHistory();
  // Writes the configuration and closes the slots; false when the user kept a page with
  // unsaved changes open, and the projects from that one on stay.
  bool CloseAllProjects();
  // The window's geometry as stored at exit: its normal bounds in whatever state.
  TWindowPlacement CurrentPlacement() const;
  // The control file and languages edited with the projects closed; they reopen afterwards.
  void SystemAdminClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void BuildLayout();
  void BuildStatusBar();
  void BuildFeatures();
  void BuildMenus();
  void BuildToolBar();
  void WireFeatures();
  void ApplyTabPosition();
  void FirstActivation();
  void LoadLexerLibrary();
  bool CloseQuery();
  void RebuildConstantsMenu();
  void RebuildUserToolsMenu();

  TIdeConfig FConfig;
  TSlots FSlots;
  TToolchainConfig FToolchain;
  std::unique_ptr<TCommands> FCommands;
  TEditorPages* FPages = nullptr;
  TEditCommands* FEditCommands = nullptr;
  TMessages* FMessages = nullptr;
  TSymbolTrees* FSymbols = nullptr;
  TToolRunner* FRunner = nullptr;
  TBuildCommands* FBuild = nullptr;
  TProjectSlots* FProjects = nullptr;
  TFormatCommand* FFormat = nullptr;
  THelpCommands* FHelp = nullptr;
  TOpenRequests* FOpen = nullptr;
  TUtilityCommands* FUtilities = nullptr;
  TUserToolsMenu* FUserTools = nullptr;
  TKeyMacros* FMacros = nullptr;
  TBackups* FBackups = nullptr;
  TFileLists* FFileLists = nullptr;
  TProjectOptionsCommands* FProjectOptions = nullptr;
  TSearchCommands* FSearch = nullptr;
  TProjectInfo* FProjectInfo = nullptr;
  TGeneralOptions* FOptions = nullptr;
  QStringList FStartFiles;
  bool FFormClosing = false;
};

}  // namespace zarvo
