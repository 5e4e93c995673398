// The main window's command table: menus and toolbar. Every command runs guarded, so a
// failure ends in the uncaught-error box; a command whose feature does not exist yet is
// present but disabled.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>

#include "ui/shared/ToolIcons.h"
#include "ui/shared/ZarvoApplication.h"
#include "ui/app/ZarvoMainForm.h"
#include "ui/beautifier/BeautifierSetup.h"
#include "ui/editor/SyntMemo.h"

namespace zarvo {
namespace {

// A component name made of a caption's letters and digits ("USB INF + SYS Builder" gives
// "USBINFSYSBuilder").
QString NameFromCaption(const char* caption) {
  static const QRegularExpression notNameCharacter(QStringLiteral("[^A-Za-z0-9]"));
  return QString::fromLatin1(caption).remove(notNameCharacter);
}

}  // namespace

QAction* TZarvoMainForm::Command(const QString& name, const QString& caption, const QKeySequence& shortcut,
                                 std::function<void()> handler) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  if (handler)
    connect(action, &QAction::triggered, this,
            [action, handler = std::move(handler)] { RunGuarded(action, handler); });
  else
    action->setEnabled(false);
  return action;
}

std::function<void()> TZarvoMainForm::OnEditor(std::function<void(TSyntMemo*)> command) {
  return [this, command = std::move(command)] {
    if (HaveEditor()) command(CurEditor());
  };
}

QAction* TZarvoMainForm::FindCommand(const QString& objectName) const {
  return findChild<QAction*>(objectName);
}

void TZarvoMainForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  const auto add = [this](QMenu* menu, const QString& name, const QString& caption,
                          const QKeySequence& shortcut = {}, std::function<void()> handler = {}) {
    QAction* action = Command(name, caption, shortcut, std::move(handler));
    menu->addAction(action);
    return action;
  };

  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("FileMenu"));
  add(file, "NewProject1", "New &Project", {}, [this] { NewProject1Click(); });
  add(file, "NewFile1", "&New File", {}, [this] { NewFileClick(); });
  add(file, "NewUnit1", "Create new &Unit file");
  add(file, "OpenExample1", "Open Example project", {}, [this] { ClickOpenSampleProj(); });
  ReopenMenu = file->addMenu(QStringLiteral("&Reopen..."));
  ReopenMenu->setObjectName(QStringLiteral("Reopen1"));
  add(file, "Open1", "&Open...", {}, [this] { OpenClick(); });
  add(file, "OpenMainFile1", "Open &MainFile");
  add(file, "OpenAsm1", "Open *.asm File");
  add(file, "Save1", "&Save File", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveClick(); });
  add(file, "SaveAs1", "Save File &as...", {}, [this] { SaveAsClick(); });
  add(file, "SaveProject1", "Sa&ve Project", {}, [this] { SaveEditorFiles(false, true); });
  add(file, "SaveProjectAs1", "Save Pro&ject as...");
  add(file, "SaveAllProjects1", "Save All Projec&ts", {}, [this] { SaveAllProjects(false); });
  add(file, "CloseFile1", "&Close File", {}, [this] { CloseFileClick(); });
  add(file, "CloseAll1", "C&lose All", {}, [this] { CloseProjFiles(); });
  add(file, "InsertFile1", "Insert& File", {}, [this] { InsertFileClick(); });
  add(file, "SaveBlock1", "Save &Block", {}, [this] { SaveBlockClick(); });
  file->addSeparator();
  add(file, "PrintPreview1", "Print preview", {}, [this] { PrintPreviewClick(); });
  add(file, "PrintSetup1", "Print Setup...", {}, [this] { PrintSetupClick(); });
  add(file, "Print1", "&Print", {}, [this] { PrintClick(); });
  file->addSeparator();
  add(file, "Exit1", "E&xit", QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); });

  QMenu* view = bar->addMenu(QStringLiteral("&View"));
  view->setObjectName(QStringLiteral("ViewMenu"));
  ToggleFoldingItem = add(view, "ToggleFolding1", "Toggle Folding", {}, [this] { ToggleFoldingClick(); });
  ToggleFoldingItem->setCheckable(true);
  add(view, "ToggleCollapse1", "Toggle Collapse", {}, OnEditor([](TSyntMemo* e) { e->foldLine(e->CaretLine()); }));
  add(view, "CollapseSelected1", "Collapse Selected Lines", {}, OnEditor([](TSyntMemo* e) { e->FoldSelection(true); }));
  add(view, "FullExpand1", "Full Expand", {}, OnEditor([](TSyntMemo* e) { e->SetAllFolded(false); }));
  add(view, "FullCollapse1", "Full Collapse", {}, OnEditor([](TSyntMemo* e) { e->SetAllFolded(true); }));
  add(view, "CollapseInSelection1", "Collapse in selection", {}, OnEditor([](TSyntMemo* e) { e->FoldSelection(true); }));
  add(view, "ExpandInSelection1", "Expand in selection", {}, OnEditor([](TSyntMemo* e) { e->FoldSelection(false); }));
  add(view, "ShowNonPrinted1", "Show non printed", {}, OnEditor([](TSyntMemo* e) { e->ToggleNonPrinted(); }))->setCheckable(true);

  QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("EditMenu"));
  add(edit, "Undo1", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), OnEditor([](TSyntMemo* e) { e->undo(); }));
  add(edit, "Redo1", "&Redo", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z), OnEditor([](TSyntMemo* e) { e->redo(); }));
  add(edit, "CopyAsRTF1", "Copy As RTF");
  add(edit, "Cut1", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), OnEditor([](TSyntMemo* e) { e->cut(); }));
  add(edit, "Paste1", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), OnEditor([](TSyntMemo* e) { e->paste(); }));
  add(edit, "Delete1", "&Delete", QKeySequence(Qt::Key_Delete), OnEditor([](TSyntMemo* e) { e->SendScintilla(QsciScintillaBase::SCI_CLEAR); }));
  add(edit, "Indent1", "&Indent", QKeySequence(Qt::CTRL | Qt::Key_Tab), OnEditor([](TSyntMemo* e) { e->SendScintilla(QsciScintillaBase::SCI_TAB); }));
  add(edit, "Unindent1", "&Unindent", QKeySequence(Qt::SHIFT | Qt::Key_Tab), OnEditor([](TSyntMemo* e) { e->SendScintilla(QsciScintillaBase::SCI_BACKTAB); }));
  add(edit, "SelectAll1", "Select &All", QKeySequence(Qt::CTRL | Qt::Key_A), OnEditor([](TSyntMemo* e) { e->selectAll(); }));
  edit->addSeparator();
  add(edit, "ViewClipboard1", "view Clipboard");
  add(edit, "ReplaceTabs1", "replace hard TABs by spaces", {}, [this] { ReplaceTabsClick(); });
  add(edit, "PrivateNotepad1", "private Notepad  <ESC>");

  QMenu* search = bar->addMenu(QStringLiteral("&Search"));
  search->setObjectName(QStringLiteral("SearchMenu"));
  add(search, "Find1", "&Find...", QKeySequence(Qt::CTRL | Qt::Key_F));
  add(search, "SearchAgain1", "Search Again", QKeySequence(Qt::Key_F3));
  add(search, "SearchInFiles1", "Search in Files", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F));
  add(search, "Replace1", "&Replace ...", QKeySequence(Qt::CTRL | Qt::Key_R));
  add(search, "ShowFoundList1", "show found list");
  search->addSeparator();
  add(search, "GotoLine1", "&Go to line...", QKeySequence(Qt::Key_F4), [this] { GotoLineClick(); });
  add(search, "ClearMarkers1", "clear all Markers", {}, [this] { ClearMarkersClick(); });

  QMenu* project = bar->addMenu(QStringLiteral("&Project"));
  project->setObjectName(QStringLiteral("ProjectMenu"));
  add(project, "LoadProject1", "&Load Project", {}, [this] { ProjBtnClick(); });
  add(project, "EditProject1", "&Edit Project", {}, [this] { ProjBtnClick(); });
  add(project, "NewProject2", "New Project", {}, [this] { NewProject1Click(); });
  add(project, "AddRemoveUnits1", "Add/Remove Units");
  add(project, "ProjectFunctions1", "Project Functions");
  add(project, "ProjectInfo1", "Project &Informations");
  add(project, "FlashChart1", "Flash/RAM consumption chart");
  add(project, "ProjectOptions1", "Project &options  Paths + {DEFINE}");
  QMenu* unitInfos = project->addMenu(QStringLiteral("Unit infos..."));
  unitInfos->setObjectName(QStringLiteral("UnitInfos1"));
  unitInfos->setEnabled(false);
  add(project, "SCCS1", "&Source Code Control System");

  QMenu* system = bar->addMenu(QStringLiteral("S&ystem"));
  system->setObjectName(QStringLiteral("SystemMenu"));
  add(system, "SystemOptions1", "System &Options");
  add(system, "SystemAdmin1", "System &Admin", {}, [this] { SystemAdminClick(); });
  add(system, "SystemFunctions1", "System Functions");
  add(system, "ReservedWords1", "System reserved Words");
  ConstantsMenu = system->addMenu(QStringLiteral("System constants"));
  ConstantsMenu->setObjectName(QStringLiteral("SystemConstants1"));

  QMenu* ide = bar->addMenu(QStringLiteral("&IDE"));
  ide->setObjectName(QStringLiteral("IDEMenu"));
  add(ide, "GeneralOpts1", "General options  ...");
  // The beautifier's settings, until the editor options dialog offers its "Setup".
  add(ide, "BeautifierSetup1", "Beautifier setup ...", {}, [this] { EditBeautifierSettings(this, HomePath); });
  add(ide, "PopupDelay1", "Popup delay");
  EditMacrosItem = add(ide, "EditMacros1", "Edit keyboard &macros");
  add(ide, "KeyMapping1", "&Key Mapping", {}, [this] { KeyMappingClick(); });

  QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
  tools->setObjectName(QStringLiteral("ToolsMenu"));
  for (const char* caption : {"CharSet Editor", "LCD Char Editor", "BitMap Editor", "Curve Editor",
                              "Intel-Hex Editor", "WAV Convertor", "ModBUS Tester", "USB INF + SYS Builder",
                              "USB Tester", "USB Viewer", "Flash DownLoader", "Disk Formatter",
                              "EVE/FT800 Picture Editor", "Picture Editor PDF", "TCP/IP - UDP Tools"}) {
    add(tools, NameFromCaption(caption) + QStringLiteral("1"), QString::fromLatin1(caption));
  }
  tools->addSeparator();
  add(tools, "ToolLocations1", "Tool File locations...");
  UserToolsMenu = tools->addMenu(QStringLiteral("User Tools"));
  UserToolsMenu->setObjectName(QStringLiteral("UserTools1"));

  QMenu* info = bar->addMenu(QStringLiteral("I&nfo"));
  info->setObjectName(QStringLiteral("InfoMenu"));
  add(info, "IDEHelp1", "IDE Zarvo32 Help");
  add(info, "HelpSyntax1", "Help &Syntax");
  info->addSeparator();
  for (const TDocument& document : Documents())
    add(info, QString::fromLatin1(document.key) + QStringLiteral("1"), QString::fromLatin1(document.caption), {},
        [this, &document] { OpenDocument(document); });
  info->addSeparator();
  add(info, "DriverHeaders1", "Driver Units Headers");
  add(info, "Datasheets1", "Datasheets");
  add(info, "SupportedDevices1", "Supported Devices");
  CompilerFunctionsItem = add(info, "CompilerFunctions1", "Compiler functions");
  add(info, "Forum1", "Internet Forum ...", {}, [this] { OpenForum(); });
  add(info, "About1", "&About...");
  connect(info, &QMenu::aboutToShow, this, [this] { CompilerFunctionsItem->setEnabled(false); });

  // F1: the toolchain's help file.
  addAction(Command(QStringLiteral("HelpKey"), QStringLiteral("Help"), QKeySequence(Qt::Key_F1),
                    [this] { OpenHelpFile(); }));

  // Popup menus of the editor tabs, the editors and the error list.
  struct TPopupItem {
    const char* caption;
    std::function<void()> handler;
    bool hidden = false;
  };
  const TPopupItem tabItems[] = {
      {"Open file", [this] { OpenClick(); }}, {"Open Mainfile", {}}, {"Open all project files", {}},
      {"Load project", [this] { ProjBtnClick(); }, true}, {"Project read only", {}, true}, {"close file", [this] { CloseFileClick(); }},
      {"close Project", [this] { CloseProjFiles(); }},
      {"close All projects, except actual", [this] { CloseAllExceptActual(); }}, {"open project path", {}},
      {"open file path", {}}, {"show file path", {}},
  };
  for (const TPopupItem& item : tabItems)
    add(Popup, QStringLiteral("Popup") + NameFromCaption(item.caption), QString::fromLatin1(item.caption), {},
        item.handler)
        ->setVisible(!item.hidden);
  const TPopupItem editItems[] = {
      {"Save to file", [this] { SaveAsClick(); }},
      {"Close file", [this] { CloseFileClick(); }},
      {"show Project files", {}},
      {"&Copy", OnEditor([](TSyntMemo* e) { e->copy(); })},
      {"&Paste", OnEditor([](TSyntMemo* e) { e->paste(); })},
      {"Cu&t", OnEditor([](TSyntMemo* e) { e->cut(); })},
      {"Search over keyword", [this] { OpenHelpFile(); }},
      {"File read only", {}, true},
      {"Project read only", {}, true},
      {"show all Warnings", [this] { ShowAllWarningsClick(); }},
      {"hide all Warnings CTRL+H", [this] { HideAllWarningsClick(); }},
      {"show/hide common Warnings CTR+W", [this] { ToggleFilterClick(&tProjRec::ShowWarnings); }},
      {"show/hide unused Vars CTRL+U", [this] { ToggleFilterClick(&tProjRec::ShowUnused); }},
      {"show/hide unused Procs CTRL+P", [this] { ToggleFilterClick(&tProjRec::ShowUnusedP); }},
      {"close Project", [this] { CloseProjFiles(); }},
      {"close All projects, except actual", [this] { CloseAllExceptActual(); }},
  };
  for (const TPopupItem& item : editItems)
    add(EditPopup, QStringLiteral("Edit") + NameFromCaption(item.caption), QString::fromLatin1(item.caption), {},
        item.handler)
        ->setVisible(!item.hidden);
  connect(file, &QMenu::aboutToShow, this, [this] { EnableFileMenu(); });
  connect(EditPopup, &QMenu::aboutToShow, this, [this] { EnableEditPopup(); });
  connect(Popup, &QMenu::aboutToShow, this, [this] { EnableTabPopup(); });
  add(ErrorPopup, "RemoveWarnings1", "remove Warnings", {}, [this] { HideAllWarningsClick(); });
  for (const char* name : {"EditshowhidecommonWarningsCTRW", "EditshowhideunusedVarsCTRLU",
                           "EditshowhideunusedProcsCTRLP"})
    FindCommand(QString::fromLatin1(name))->setCheckable(true);
}

QToolButton* TZarvoMainForm::ToolButton(QToolBar* bar, const QString& name, const QString& hint,
                                        const QString& iconKey, std::function<void()> handler) {
  QAction* action = Command(name + QStringLiteral("Action"), hint, {}, std::move(handler));
  action->setIcon(ToolIcon(iconKey));
  action->setToolTip(hint);
  bar->addAction(action);
  auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
  button->setObjectName(name);
  return button;
}

void TZarvoMainForm::BuildToolBar() {
  // The buttons stand in one order; they are laid out in two rows of the top area so
  // that all of them show on a window of ordinary width.
  const auto newBar = [this](const QString& name) {
    auto* bar = new QToolBar(name, this);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setIconSize(QSize(22, 22));
    addToolBar(Qt::TopToolBarArea, bar);
    return bar;
  };
  ToolBar1 = newBar(QStringLiteral("ToolBar1"));
  QToolBar* row = ToolBar1;
  const auto ToolButton = [this, &row](const QString& name, const QString& hint, const QString& icon,
                                        std::function<void()> handler) {
    return this->ToolButton(row, name, hint, icon, std::move(handler));
  };

  ToolButton("ProjBtn", "Load or edit a project", "project", [this] { ProjBtnClick(); });
  ToolButton("OpenBtn", "Open a file", "open", [this] { OpenClick(); });
  ToolButton("SaveBtn", "Save file", "save", [this] { SaveClick(); });
  ToolButton("SaveBlockBtn", "Save the selected block", "saveblock", [this] { SaveBlockClick(); });
  ToolButton("PrintBtn", "Print", "print", [this] { PrintClick(); });
  ToolButton("WizzBtn", "Application wizard", "wizard", [this] { StartWizz(); });
  ToolButton("AddUnitBtn", "Add or delete a unit file", "unit", {});
  ToolButton("SCCSBtn", "Source code control", "sccs", {});
  row->addSeparator();
  ToolButton("CutBtn", "Cut", "cut", OnEditor([](TSyntMemo* e) { e->cut(); }));
  ToolButton("SelHorzBtn", "Select horizontal", "selhorz", [this] { SelectModeClick(false); });
  ToolButton("SelVertBtn", "Select vertical", "selvert", [this] { SelectModeClick(true); });
  // The pair acts like two radio buttons; normal selection is down at start.
  for (const char* name : {"SelHorzBtnAction", "SelVertBtnAction"}) FindCommand(QString::fromLatin1(name))->setCheckable(true);
  FindCommand(QStringLiteral("SelHorzBtnAction"))->setChecked(true);
  ToolButton("FindBtn", "Find", "find", {});
  ToolButton("ReplaceBtn", "Find and replace", "replace", {});
  ToolButton("UndoBtn", "Undo", "undo", OnEditor([](TSyntMemo* e) { e->undo(); }));
  ToolButton("RedoBtn", "Redo", "redo", OnEditor([](TSyntMemo* e) { e->redo(); }));
  ToolButton("FormatBtn", "Beautifier CTRL+D ", "format", [this] { FormatBtnClick(); });
  ToolButton("JumpBackBtn", "Jump back ( ALT + LEFT)", "jumpback", {});
  ToolButton("JumpToBtn", "Jump to (ALT + RIGHT)", "jumpto", {});
  ToolButton("MoveUpBtn", "Move lines up", "lineup", OnEditor([](TSyntMemo* e) { e->SendScintilla(QsciScintillaBase::SCI_MOVESELECTEDLINESUP); }));
  ToolButton("MoveDownBtn", "Move lines down", "linedown", OnEditor([](TSyntMemo* e) { e->SendScintilla(QsciScintillaBase::SCI_MOVESELECTEDLINESDOWN); }));
  ToolButton("PreviewBtn", "Print preview", "preview", [this] { PrintPreviewClick(); });
  ToolButton("PageSetupBtn", "Printer page setup", "pagesetup", [this] { PrintSetupClick(); });
  ToolButton("EditSetupBtn", "Editor options", "options", {});
  const QString calculator = FindCalculator();
  ToolButton("CalcBtn", "Calculator", "calc",
             calculator.isEmpty() ? std::function<void()>() : [this, calculator] { StartCalculator(calculator); });
  ToolButton("InfoBtn", "Project information", "info", {});
  ToolButton("CharTableBtn", "Character table", "chartable", {});
  ToolButton("HelpBtn", "Context help", "help", {});
  addToolBarBreak(Qt::TopToolBarArea);
  ToolBar2 = row = newBar(QStringLiteral("ToolBar2"));
  const auto runTool = [this](TTools tool, const char* name, bool check) {
    return [this, tool, name, check] { RunToolClick(tool, QString::fromLatin1(name), check); };
  };
  BuildButtons = {
      ToolButton("SyntaxBtn", "Syntax check", "syntax", [this] { SyntaxBtnClick(); }),
      ToolButton("MakeBtn", "Make Project", "make", [this] { MakeBtnClick(); }),
      ToolButton("OptimizeBtn", "Make and optimize", "makeopt", [this] { OptimizeBtnClick(); }),
      ToolButton("GoBtn", "Make and fast optimize F9", "go", [this] { GoBtnClick(); }),
      ToolButton("CompBtn", "Compile File", "compile", [this] { CompBtnClick(); }),
      ToolButton("SimBtn", "Simulator", "simulator", runTool(TTools::Simulator, "Simulator", false)),
      ToolButton("DebugBtn", "Debugger/Emulator", "debugger", runTool(TTools::Debugger, "Debugger", false)),
      ToolButton("AsmBtn", "Assembler", "assembler", [this] { AsmBtnClick(); }),
      ToolButton("RomSimBtn", "ROM simulator", "romsim", runTool(TTools::RomSim, "Rom Simulator", false)),
      ToolButton("OptBtn", "Optimise only ", "optimise", runTool(TTools::Optimiser, "Optimiser", true)),
      ToolButton("OptFBtn", "fast optimiser start", "fastopt", runTool(TTools::OptimiserF, "OptimiserF", false)),
  };
  row->addSeparator();
  ToolButton("GraphicBtn", "Execute graphic", "graphic", {});
  ToolButton("SpecialBtn", "Execute special", "special", {});
  ToolButton("BitMapBtn", "Execute BitMap", "bitmap", {});
  ToolButton("CurveBtn", "Execute curve", "curve", {});
  ToolButton("HexBtn", "Hex", "hex", {});
  ToolButton("WavBtn", "Execute WAV", "wav", {});
  ToolButton("ModBusBtn", "Execute ModBUS", "modbus", {});
  ToolButton("FlashBtn", "Execute Flash", "flash", {});
  ToolButton("TerminalBtn", "Serial terminal", "terminal", {});
  ToolButton("StackCheckBtn", "TCP/IP - UDP Tools", "stack", {});
}

}  // namespace zarvo
