#pragma once
// TZarvoMainForm: the main window. It owns the four project slots, the editor page
// controls, the symbol-tree places, the error panel, the INI components and the messenger.
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "core/editor/LexerLibrary.h"
#include "core/editor/FileKinds.h"
#include "ui/workspace/ProjectSlot.h"
#include "core/settings/EditorOptions.h"
#include "core/settings/IdeConfiguration.h"
#include "core/settings/IniEditor.h"
#include "core/symbols/SymbolFileReader.h"
#include "core/toolchain/ControlDefinition.h"
#include "core/toolchain/Documents.h"
#include "core/toolchain/LanguageFile.h"
#include "core/toolchain/ToolCommand.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeView;

namespace zarvo {

class TParamDlg;
class TPickBox;
class TSymbolTreeModel;
struct TCompilerMessage;
class TProjectAdmin;
class TThAppComm;
class TSyntMemo;

class TZarvoMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TZarvoMainForm(QWidget* parent = nullptr);
  // Everything the window creates is owned through Qt's parent chain or held by value.
  ~TZarvoMainForm() override = default;

  // Folder of the program with a trailing separator; every default file is found from it.
  QString HomePath;
  QString IDEHelpFile;
  QString MainIniFile;
  bool first = true;
  bool isLoading = true;
  bool ControlKey = false;
  bool ShiftKey = false;
  QStringList HistList;
  QStringList ToolList;
  // The compiler function list, "name=declaration" per entry.
  QStringList FuncList;
  // Reloads FuncList from the compiler's ".funcs" file and the project's interrupts.
  void InsertInterrupts();
  TThAppComm* AppComm = nullptr;
  int OpenProj = 0;

  TEditorOptions Options;
  TIniEditor MainIni;
  TIniEditor ControlIni;
  std::array<TIniEditor, kSlotCount> ProjectIni;
  std::array<TIniEditor, kSlotCount> EnumIni;
  std::array<tProjRec, kSlotCount> ProjRecs;
  int CurrentSlot = 0;
  TLexerLibrary LexerLibrary;

  // Components the rest of the system reaches by name.
  QToolBar* ToolBar1 = nullptr;  // files, editing, navigation
  QToolBar* ToolBar2 = nullptr;  // build commands and utilities
  QWidget* PanelLeft = nullptr;
  QTabWidget* SysPageControl = nullptr;
  QSplitter* Splitter = nullptr;
  QWidget* PanelRight = nullptr;
  QTabWidget* ProjPageControl = nullptr;
  QSplitter* SplitterV = nullptr;
  QWidget* ErrorPanel = nullptr;
  TPickBox* ErrorBox = nullptr;
  QMenu* ErrorPopup = nullptr;
  QMenu* Popup = nullptr;
  QMenu* EditPopup = nullptr;
  std::array<QLabel*, 10> Panels{};  // Panel2 .. Panel9 at [2..9]
  QLabel* ErrorCount = nullptr;
  QMenu* ReopenMenu = nullptr;
  QMenu* ConstantsMenu = nullptr;
  QMenu* UserToolsMenu = nullptr;
  QAction* ToggleFoldingItem = nullptr;
  QAction* CompilerFunctionsItem = nullptr;
  QAction* EditMacrosItem = nullptr;

  // The toolbar's build buttons, in toolbar order.
  std::vector<QToolButton*> BuildButtons;

  // Settings (IDE configuration file).
  void LocateConfiguration();
  void ReadIdeSettings();
  void RestoreWindowPlacement();
  void BuildHistory();
  void CloseAllProjects();

  // The window's geometry as stored at exit: its normal bounds in whatever state.
  TWindowPlacement CurrentPlacement() const;

  // Editor pages of the current slot.
  std::vector<TSyntMemo*> EditorList;
  QString CurExt;
  TNoNameSet NoNameSet;
  bool closing = false;     // a page is being closed
  bool ClosingAll = false;  // all pages are being closed

  tProjRec& Slot() { return ProjRecs[CurrentSlot]; }
  QTabWidget* EditorsPageCtrl() { return Slot().PageControl; }
  // The project folder with a trailing separator; the current folder without a project.
  QString ProjPath();
  QString ProjName() { return Slot().ProjName; }

  // Project slots and project files.
  TProjectAdmin* ProjectAdmin = nullptr;
  // Loads a registered project (book page "A".."J") or a sample into the current slot,
  // which must be empty.
  void LoadProject(const QString& name, QChar page, bool sample);
  void SaveProject();
  void CloseProjFiles();
  void CloseAllExceptActual();
  void ProjPageControlChange();
  // Moves the slot of project tab `from` to position `to`; the slots between shift by one.
  void MoveProjectSlot(int from, int to);
  // The reopen menu and HistList after a project was loaded: its key goes to the front.
  void PutKeyFirstInHistory(QString key);

  // The toolchain: the control file's values, one process slot per tool, launching.
  TControlValues Control;
  // The language of the sources, loaded when a project loads.
  TDictionary LangDict;
  // A tool that is not waited for (simulator, debugger, programmer) runs on its own and
  // outlives the IDE; its slot knows it by its process id.
  struct tProcesses {
    qint64 pid = 0;             // the tool's running process, or 0
    std::string ProcessParams;  // the parameters it was started with
  };
  std::array<tProcesses, kToolCount> ProcessList{};
  bool isCompiling = false;
  bool SyntaxCheck = false;  // " -S" for the compiler while a syntax check runs
  // Runs the tool's command text step by step; checks the error file after each step when
  // flag is set. True when every step ran and none reported errors.
  bool SetupTool(TTools ToolNum, const QString& Name, bool flag);
  // Starts one process; false when it could not be started or was not started.
  bool ExecTool(TTools ToolNum, const std::string& Tool, bool doWait, const std::string& cmdParam);
  bool CheckForTools(const QString& Tool, const std::string& ToolFN);
  // Runs the application wizard (optionally with a project file and a name) and waits.
  void StartWizz(const QString& FName = {}, const QString& AppName = {});
  TMacroValues MacroValues();

  // The build commands of the toolbar (F9 family: F9, Shift, Ctrl, Ctrl+Shift).
  void MakeBtnClick();
  void CompBtnClick();
  void SyntaxBtnClick();
  void OptimizeBtnClick();
  void GoBtnClick();
  void AsmBtnClick();
  // Simulator, debugger, programmer, optimisers: the tool alone, nothing refreshed.
  void RunToolClick(TTools tool, const QString& name, bool check);

  // Compiler messages of the current project.
  bool CheckForErrors(const QString& cmdParam, bool JumpTo);
  bool CheckForUnused(bool JumpTo);
  void ShowError();
  void HideError();
  void GetNextError(int i);
  // The message filters of the editor popup and the list's "remove Warnings".
  void ShowAllWarningsClick();
  void HideAllWarningsClick();
  void ToggleFilterClick(bool tProjRec::*filter);

  // Project administration commands.
  void ProjBtnClick();
  void ClickOpenSampleProj();
  void NewProject1Click();
  void HistoryClick(QAction* item);
  // Reopens the projects of the previous run ("ProjectLoad").
  void LoadFiles();
  TSyntMemo* GetEditor(int index);
  bool HaveEditor();
  TSyntMemo* CurEditor() { return Slot().CurEditor; }
  void SetCurEditor(TSyntMemo* editor);
  bool OpenAFile(const QString& FName, bool create, bool ReadOnly);
  TSyntMemo* CreateEditorPage(const QString& FName, bool isNew, int line, bool ReadOnly);
  void FreeEditorPage(TSyntMemo* editor);
  void ApplyEditorLook(TSyntMemo* editor);
  void SetMainCaption(const QString& projectName, const QString& text);
  bool IsReadOnlyFile(const QString& fileName);
  void SaveEditorFiles(bool confirm, bool SaveAs);
  void SaveAllProjects(bool confirm);
  void RefreshFiles(bool autoReload);
  void UpdateButtons();
  void UpdateStatusLine();
  void PageControlChange();

  // File and editing commands.
  void NewFileClick();
  void OpenClick();
  bool SaveClick();
  bool SaveAsClick();
  void CloseFileClick();
  void InsertFileClick();
  void SaveBlockClick();
  void GotoLineClick();
  void ClearMarkersClick();
  void ReplaceTabsClick();
  void SelectModeClick(bool columnMode);
  // The selection button pair: the mouse selects columns unless "horizontal" is down.
  bool IsColumnSelectionMode() const;

  // The beautifier on the current editor (toolbar button and the editors' command 888).
  void FormatBtnClick();

  // Symbol information of the current slot: its four symbol trees, the identifier tables
  // read from the compiler's ".u" file, the declaration dialog and the jump history.
  // The trees emptied and their category nodes made anew; then the tables freed.
  void ResetSymbolTrees();
  // Resets the trees and reads the slot's ".u" file into its tables and trees; false when
  // there is no such file.
  bool LoadSymbols();
  // The Unit tree of the active editor's unit: a ".PAS" file of a unit decides, else
  // unitIndex (0: none). Without a unit the tree is empty, and a file of the last build
  // brings the Project sheet to the front.
  void RefreshUnitTree(int unitIndex);
  // The active editor tab changed: the jump line is cleared and the Unit tree follows.
  void SymbolPageChange();
  // The trees alone, for the reader, which frees the tables itself; one identifier into
  // the System, Project or Unit tree, under the category node of its kind.
  void ResetTreeNodes();
  void AddToSymbolTree(TTreeKind kind, pSymbDef record);
  // The four trees emptied without category nodes (a closing project).
  void ClearSymbolTrees();
  TSymbolTreeModel* SymbolTree(TTreeKind kind);
  // Fills the declaration dialog; shows it when asked and there is something to show.
  bool ShowHiddenTypes(pSymbDef SymbDef, bool doShow);
  void TreeDblClick(QTreeView* tree);
  // Pushes where a jump starts onto the current slot's history.
  void StoreJmpRec(TJmpRec record);
  int JumpLine = -1;  // line of the last jump, -1 for none
  TParamDlg* ParamDlg = nullptr;
  TSymbolFileReader SymbolReader;  // one reader for every slot
  // Models, hints and events of the trees made by the layout; the declaration dialog.
  void InitSymbolTrees();
  void RepaintJumpLine(TSyntMemo* editor);

  QAction* FindCommand(const QString& objectName) const;
  // The reopen menu from the first ten entries of HistList.
  void RebuildReopenMenu();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void BuildLayout();
  void BuildMenus();
  void BuildToolBar();
  void BuildStatusBar();
  void InitProjectSlots();
  void ApplyTabPosition();
  void FirstActivation();
  void LoadLexerLibrary();
  bool CloseQuery();
  void RebuildConstantsMenu();
  void RebuildUserToolsMenu();

  // Commands of the main window itself.
  void ResetMessages();
  // Build steps: an application-wide key filter for the F9 family; whether a run left
  // messages or did not run; the refreshes after a successful build.
  void InstallBuildKeys();
  bool CanBuild();
  bool BuildFailed(TTools tool, const QString& name, bool check);
  void FullRefresh(bool hourglass);
  void CompileRefresh();
  bool AcceptMessage(const TCompilerMessage& message, bool JumpTo);
  // The filter items are ticked from the project's switches.
  void Refilter();
  // A command on the current editor; nothing without one.
  std::function<void()> OnEditor(std::function<void(TSyntMemo*)> command);
  void PrintClick();
  void PrintPreviewClick();
  void PrintSetupClick();
  void ToggleFoldingClick();
  void KeyMappingClick();
  // The control file and languages edited with the projects closed; they reopen afterwards.
  void SystemAdminClick();
  void ReadOnlyFileError(const QString& fileName);
  void WriteFailed(const QString& fileName);
  bool SaveEditor(TSyntMemo* editor);
  bool SaveEditorAs(TSyntMemo* editor);
  void EnableFileMenu();
  void EnableEditPopup();
  void EnableTabPopup();
  // The action behind a toolbar button or menu item, by component name.
  void Enable(const char* name, bool enabled);
  void OpenDocument(const TDocument& document);
  void OpenHelpFile();
  // The desktop's calculator, or empty when none is installed.
  static QString FindCalculator();
  void StartCalculator(const QString& calculator);
  void OpenForum();

  // A command: a menu item or toolbar action whose handler runs guarded. A null handler
  // leaves the item disabled until its feature exists.
  QAction* Command(const QString& name, const QString& caption, const QKeySequence& shortcut,
                   std::function<void()> handler);
  QToolButton* ToolButton(QToolBar* bar, const QString& name, const QString& hint, const QString& iconKey,
                          std::function<void()> handler);

  TSearchFormGeometry SearchForm;
  TDialogGeometry NotePadGeometry{};
  TDialogGeometry DevicesGeometry{};
  int PopupDelay = 2000;
  bool ShowCompile = true;
  bool ShowAssemble = true;
  bool ErrorPopupOption = true;
  int SysPageWidth = kDefaultSysPage;
  int ErrorBoxHeight = kDefaultErrorBox;
  bool FormClosing = false;
};

}  // namespace zarvo
