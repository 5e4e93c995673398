/*
 * Turns the static command table into one QAction per CommandId, owned by the main window. Each
 * action gets its entry's caption, its name as object name, an optional shortcut and, for toolbar
 * entries, an icon with the caption as tooltip. Every action starts disabled. Bind attaches a
 * handler to an id and enables it, so a command that is never bound stays greyed out. Handlers
 * attached through Bind run inside RunGuarded together with their action.
 */
#include "ui/workspace/Commands.h"

#include <QKeySequence>
#include <stdexcept>

#include "ui/shared/ToolIcons.h"
#include "ui/shared/ZarvoApplication.h"

namespace zarvo {
namespace {

// One row of the command table. The fields after caption have defaults, so most rows give only id,
// name and caption. A checkable row without a shortcut or icon must still spell out kNone and
// nullptr to reach the last field. The name becomes the action's object name, and the caption
// becomes its text.
struct TCommandEntry {
  CommandId id;
  const char* name;     // the component name, also the action's object name
  const char* caption;  // a toolbar button's hint
  QKeyCombination shortcut = {};
  const char* icon = nullptr;  // toolbar buttons only
  bool checkable = false;
};

using C = CommandId;
// The empty key combination, meaning "no shortcut". The constructor compares each entry against it
// before setting a shortcut.
constexpr QKeyCombination kNone{};

// In the order of CommandId.
const TCommandEntry kCommands[] = {
    {C::NewProject1, "NewProject1", "New &Project"},
    {C::NewFile1, "NewFile1", "&New File"},
    {C::NewUnit1, "NewUnit1", "Create new &Unit file"},
    {C::OpenExample1, "OpenExample1", "Open Example project"},
    {C::Open1, "Open1", "&Open..."},
    {C::OpenMainFile1, "OpenMainFile1", "Open &MainFile"},
    {C::OpenAsm1, "OpenAsm1", "Open *.asm File"},
    {C::Save1, "Save1", "&Save File", Qt::CTRL | Qt::Key_S},
    {C::SaveAs1, "SaveAs1", "Save File &as..."},
    {C::SaveProject1, "SaveProject1", "Sa&ve Project"},
    {C::SaveProjectAs1, "SaveProjectAs1", "Save Pro&ject as..."},
    {C::SaveAllProjects1, "SaveAllProjects1", "Save All Projec&ts"},
    {C::CloseFile1, "CloseFile1", "&Close File"},
    {C::CloseAll1, "CloseAll1", "C&lose All"},
    {C::InsertFile1, "InsertFile1", "Insert& File"},
    {C::SaveBlock1, "SaveBlock1", "Save &Block"},
    {C::PrintPreview1, "PrintPreview1", "Print preview"},
    {C::PrintSetup1, "PrintSetup1", "Print Setup..."},
    {C::Print1, "Print1", "&Print"},
    {C::Exit1, "Exit1", "E&xit", Qt::ALT | Qt::Key_F4},

    {C::ToggleFolding1, "ToggleFolding1", "Toggle Folding", kNone, nullptr, true},
    {C::ToggleCollapse1, "ToggleCollapse1", "Toggle Collapse"},
    {C::CollapseSelected1, "CollapseSelected1", "Collapse Selected Lines"},
    {C::FullExpand1, "FullExpand1", "Full Expand"},
    {C::FullCollapse1, "FullCollapse1", "Full Collapse"},
    {C::CollapseInSelection1, "CollapseInSelection1", "Collapse in selection"},
    {C::ExpandInSelection1, "ExpandInSelection1", "Expand in selection"},
    {C::ShowNonPrinted1, "ShowNonPrinted1", "Show non printed", kNone, nullptr, true},

    {C::Undo1, "Undo1", "&Undo", Qt::CTRL | Qt::Key_Z},
    {C::Redo1, "Redo1", "&Redo", Qt::SHIFT | Qt::CTRL | Qt::Key_Z},
    {C::CopyAsRTF1, "CopyAsRTF1", "Copy As RTF"},
    {C::Cut1, "Cut1", "Cu&t", Qt::CTRL | Qt::Key_X},
    {C::Paste1, "Paste1", "&Paste", Qt::CTRL | Qt::Key_V},
    {C::Delete1, "Delete1", "&Delete", QKeyCombination(Qt::Key_Delete)},
    {C::Indent1, "Indent1", "&Indent", Qt::CTRL | Qt::Key_Tab},
    {C::Unindent1, "Unindent1", "&Unindent", Qt::SHIFT | Qt::Key_Tab},
    {C::SelectAll1, "SelectAll1", "Select &All", Qt::CTRL | Qt::Key_A},
    {C::ViewClipboard1, "ViewClipboard1", "view Clipboard"},
    {C::ReplaceTabs1, "ReplaceTabs1", "replace hard TABs by spaces"},
    {C::PrivateNotepad1, "PrivateNotepad1", "private Notepad  <ESC>"},

    {C::Find1, "Find1", "&Find...", Qt::CTRL | Qt::Key_F},
    {C::SearchAgain1, "SearchAgain1", "Search Again", QKeyCombination(Qt::Key_F3)},
    {C::SearchInFiles1, "SearchInFiles1", "Search in Files", Qt::SHIFT | Qt::CTRL | Qt::Key_F},
    {C::Replace1, "Replace1", "&Replace ...", Qt::CTRL | Qt::Key_R},
    {C::ShowFoundList1, "ShowFoundList1", "show found list"},
    {C::GotoLine1, "GotoLine1", "&Go to line...", QKeyCombination(Qt::Key_F4)},
    {C::ClearMarkers1, "ClearMarkers1", "clear all Markers"},

    {C::LoadProject1, "LoadProject1", "&Load Project"},
    {C::EditProject1, "EditProject1", "&Edit Project"},
    {C::NewProject2, "NewProject2", "New Project"},
    {C::AddRemoveUnits1, "AddRemoveUnits1", "Add/Remove Units"},
    {C::ProjectFunctions1, "ProjectFunctions1", "Project Functions"},
    {C::ProjectInfo1, "ProjectInfo1", "Project &Informations"},
    {C::FlashChart1, "FlashChart1", "Flash/RAM consumption chart"},
    {C::ProjectOptions1, "ProjectOptions1", "Project &options  Paths + {DEFINE}"},
    {C::SCCS1, "SCCS1", "&Source Code Control System"},

    {C::SystemOptions1, "SystemOptions1", "System &Options"},
    {C::SystemAdmin1, "SystemAdmin1", "System &Admin"},
    {C::SystemFunctions1, "SystemFunctions1", "System Functions"},
    {C::ReservedWords1, "ReservedWords1", "System reserved Words"},

    {C::GeneralOpts1, "GeneralOpts1", "General options  ..."},
    {C::PopupDelay1, "PopupDelay1", "Popup delay"},
    {C::EditMacros1, "EditMacros1", "Edit keyboard &macros"},
    {C::KeyMapping1, "KeyMapping1", "&Key Mapping"},

    {C::CharSetEditor1, "CharSetEditor1", "CharSet Editor"},
    {C::LCDCharEditor1, "LCDCharEditor1", "LCD Char Editor"},
    {C::BitMapEditor1, "BitMapEditor1", "BitMap Editor"},
    {C::CurveEditor1, "CurveEditor1", "Curve Editor"},
    {C::IntelHexEditor1, "IntelHexEditor1", "Intel-Hex Editor"},
    {C::WAVConvertor1, "WAVConvertor1", "WAV Convertor"},
    {C::ModBUSTester1, "ModBUSTester1", "ModBUS Tester"},
    {C::USBINFSYSBuilder1, "USBINFSYSBuilder1", "USB INF + SYS Builder"},
    {C::USBTester1, "USBTester1", "USB Tester"},
    {C::USBViewer1, "USBViewer1", "USB Viewer"},
    {C::FlashDownLoader1, "FlashDownLoader1", "Flash DownLoader"},
    {C::DiskFormatter1, "DiskFormatter1", "Disk Formatter"},
    {C::EVEFT800PictureEditor1, "EVEFT800PictureEditor1", "EVE/FT800 Picture Editor"},
    {C::PictureEditorPDF1, "PictureEditorPDF1", "Picture Editor PDF"},
    {C::TCPIPUDPTools1, "TCPIPUDPTools1", "TCP/IP - UDP Tools"},
    {C::ToolLocations1, "ToolLocations1", "Tool File locations..."},

    {C::IDEHelp1, "IDEHelp1", "IDE Zarvo32 Help"},
    {C::HelpSyntax1, "HelpSyntax1", "Help &Syntax"},
    {C::DriverHeaders1, "DriverHeaders1", "Driver Units Headers"},
    {C::Datasheets1, "Datasheets1", "Datasheets"},
    {C::SupportedDevices1, "SupportedDevices1", "Supported Devices"},
    {C::CompilerFunctions1, "CompilerFunctions1", "Compiler functions"},
    {C::Forum1, "Forum1", "Internet Forum ..."},
    {C::About1, "About1", "&About..."},
    {C::HelpKey, "HelpKey", "Help", QKeyCombination(Qt::Key_F1)},

    {C::PopupOpenFile, "PopupOpenfile", "Open file"},
    {C::PopupOpenMainFile, "PopupOpenMainfile", "Open Mainfile"},
    {C::PopupOpenAllProjectFiles, "PopupOpenallprojectfiles", "Open all project files"},
    {C::PopupLoadProject, "PopupLoadproject", "Load project"},
    {C::PopupProjectReadOnly, "PopupProjectreadonly", "Project read only"},
    {C::PopupCloseFile, "Popupclosefile", "close file"},
    {C::PopupCloseProject, "PopupcloseProject", "close Project"},
    {C::PopupCloseAllExceptActual, "PopupcloseAllprojectsexceptactual", "close All projects, except actual"},
    {C::PopupOpenProjectPath, "Popupopenprojectpath", "open project path"},
    {C::PopupOpenFilePath, "Popupopenfilepath", "open file path"},
    {C::PopupShowFilePath, "Popupshowfilepath", "show file path"},

    {C::EditSaveToFile, "EditSavetofile", "Save to file"},
    {C::EditCloseFile, "EditClosefile", "Close file"},
    {C::EditShowProjectFiles, "EditshowProjectfiles", "show Project files"},
    {C::EditCopy, "EditCopy", "&Copy"},
    {C::EditPaste, "EditPaste", "&Paste"},
    {C::EditCut, "EditCut", "Cu&t"},
    {C::EditSearchOverKeyword, "EditSearchoverkeyword", "Search over keyword"},
    {C::EditFileReadOnly, "EditFilereadonly", "File read only"},
    {C::EditProjectReadOnly, "EditProjectreadonly", "Project read only"},
    {C::EditShowAllWarnings, "EditshowallWarnings", "show all Warnings"},
    {C::EditHideAllWarnings, "EdithideallWarningsCTRLH", "hide all Warnings CTRL+H"},
    {C::EditToggleCommonWarnings, "EditshowhidecommonWarningsCTRW", "show/hide common Warnings CTR+W", kNone, nullptr,
     true},
    {C::EditToggleUnusedVars, "EditshowhideunusedVarsCTRLU", "show/hide unused Vars CTRL+U", kNone, nullptr, true},
    {C::EditToggleUnusedProcs, "EditshowhideunusedProcsCTRLP", "show/hide unused Procs CTRL+P", kNone, nullptr, true},
    {C::EditCloseProject, "EditcloseProject", "close Project"},
    {C::EditCloseAllExceptActual, "EditcloseAllprojectsexceptactual", "close All projects, except actual"},

    {C::RemoveWarnings1, "RemoveWarnings1", "remove Warnings"},

    {C::ProjBtn, "ProjBtn", "Load or edit a project", kNone, "project"},
    {C::OpenBtn, "OpenBtn", "Open a file", kNone, "open"},
    {C::SaveBtn, "SaveBtn", "Save file", kNone, "save"},
    {C::SaveBlockBtn, "SaveBlockBtn", "Save the selected block", kNone, "saveblock"},
    {C::PrintBtn, "PrintBtn", "Print", kNone, "print"},
    {C::WizzBtn, "WizzBtn", "Application wizard", kNone, "wizard"},
    {C::AddUnitBtn, "AddUnitBtn", "Add or delete a unit file", kNone, "unit"},
    {C::SCCSBtn, "SCCSBtn", "Source code control", kNone, "sccs"},
    {C::CutBtn, "CutBtn", "Cut", kNone, "cut"},
    {C::SelHorzBtn, "SelHorzBtn", "Select horizontal", kNone, "selhorz", true},
    {C::SelVertBtn, "SelVertBtn", "Select vertical", kNone, "selvert", true},
    {C::FindBtn, "FindBtn", "Find", kNone, "find"},
    {C::ReplaceBtn, "ReplaceBtn", "Find and replace", kNone, "replace"},
    {C::UndoBtn, "UndoBtn", "Undo", kNone, "undo"},
    {C::RedoBtn, "RedoBtn", "Redo", kNone, "redo"},
    {C::FormatBtn, "FormatBtn", "Beautifier CTRL+D ", kNone, "format"},
    {C::JumpBackBtn, "JumpBackBtn", "Jump back ( ALT + LEFT)", kNone, "jumpback"},
    {C::JumpToBtn, "JumpToBtn", "Jump to (ALT + RIGHT)", kNone, "jumpto"},
    {C::MoveUpBtn, "MoveUpBtn", "Move lines up", kNone, "lineup"},
    {C::MoveDownBtn, "MoveDownBtn", "Move lines down", kNone, "linedown"},
    {C::PreviewBtn, "PreviewBtn", "Print preview", kNone, "preview"},
    {C::PageSetupBtn, "PageSetupBtn", "Printer page setup", kNone, "pagesetup"},
    {C::EditSetupBtn, "EditSetupBtn", "Editor options", kNone, "options"},
    {C::CalcBtn, "CalcBtn", "Calculator", kNone, "calc"},
    {C::InfoBtn, "InfoBtn", "Project information", kNone, "info"},
    {C::CharTableBtn, "CharTableBtn", "Character table", kNone, "chartable"},
    {C::HelpBtn, "HelpBtn", "Context help", kNone, "help"},

    {C::SyntaxBtn, "SyntaxBtn", "Syntax check", kNone, "syntax"},
    {C::MakeBtn, "MakeBtn", "Make Project", kNone, "make"},
    {C::OptimizeBtn, "OptimizeBtn", "Make and optimize", kNone, "makeopt"},
    {C::GoBtn, "GoBtn", "Make and fast optimize F9", kNone, "go"},
    {C::CompBtn, "CompBtn", "Compile File", kNone, "compile"},
    {C::SimBtn, "SimBtn", "Simulator", kNone, "simulator"},
    {C::DebugBtn, "DebugBtn", "Debugger/Emulator", kNone, "debugger"},
    {C::AsmBtn, "AsmBtn", "Assembler", kNone, "assembler"},
    {C::RomSimBtn, "RomSimBtn", "ROM simulator", kNone, "romsim"},
    {C::OptBtn, "OptBtn", "Optimise only ", kNone, "optimise"},
    {C::OptFBtn, "OptFBtn", "fast optimiser start", kNone, "fastopt"},
    {C::GraphicBtn, "GraphicBtn", "Execute graphic", kNone, "graphic"},
    {C::SpecialBtn, "SpecialBtn", "Execute special", kNone, "special"},
    {C::BitMapBtn, "BitMapBtn", "Execute BitMap", kNone, "bitmap"},
    {C::CurveBtn, "CurveBtn", "Execute curve", kNone, "curve"},
    {C::HexBtn, "HexBtn", "Hex", kNone, "hex"},
    {C::WavBtn, "WavBtn", "Execute WAV", kNone, "wav"},
    {C::ModBusBtn, "ModBusBtn", "Execute ModBUS", kNone, "modbus"},
    {C::FlashBtn, "FlashBtn", "Execute Flash", kNone, "flash"},
    {C::TerminalBtn, "TerminalBtn", "Serial terminal", kNone, "terminal"},
    {C::StackCheckBtn, "StackCheckBtn", "TCP/IP - UDP Tools", kNone, "stack"},
};
// Checks at compile time that the table has one row per id before Count. The constructor then
// checks that the rows are in order.
static_assert(std::size(kCommands) == kCommandCount, "one entry per command id");

}  // namespace

// Builds every action in one pass. FActions is filled by position, so each row's id must equal its
// position, which is what the check below enforces.
TCommands::TCommands(QWidget* window) {
  for (std::size_t i = 0; i < kCommandCount; ++i) {
    const TCommandEntry& entry = kCommands[i];
    // For example, a Save1 row at position 6 instead of 7 throws "command out of order: Save1"
    // during construction. Construction stops at the first mismatch rather than leaving a wrong
    // action behind an id.
    if (static_cast<std::size_t>(entry.id) != i)
      throw std::logic_error(std::string("command out of order: ") + entry.name);
    // Parented to window, so the window deletes the actions. Qt treats an "&" in the caption as
    // the mnemonic marker, as in "&Save File".
    auto* action = new QAction(QString::fromLatin1(entry.caption), window);
    // The object name lets the action be found by name, for example with findChild.
    action->setObjectName(QString::fromLatin1(entry.name));
    // Rows left at the default get no shortcut: Save1 gets Ctrl+S, while Open1 gets none.
    if (entry.shortcut != kNone) action->setShortcut(QKeySequence(entry.shortcut));
    // Only toolbar rows name an icon, and only for them does the caption double as the hover hint.
    if (entry.icon) {
      action->setIcon(ToolIcon(QString::fromLatin1(entry.icon)));
      action->setToolTip(QString::fromLatin1(entry.caption));
    }
    // Checkable rows, such as ToggleFolding1 and SelHorzBtn, flip their checked state each time
    // they are triggered; all other rows stay plain.
    action->setCheckable(entry.checkable);
    // Disabled until Bind runs. Qt ignores triggers on a disabled action, so an unbound command
    // cannot fire from a menu, toolbar or shortcut.
    action->setEnabled(false);
    // Position i holds the action of the id whose value is i, as checked above.
    FActions[i] = action;
  }
}

// Attaches handler to the id's action and enables it. Each call adds another connection, so
// binding one id twice runs both handlers on every trigger.
void TCommands::Bind(CommandId id, std::function<void()> handler) {
  QAction* action = (*this)[id];
  // The action is the connection's context object, so the connection ends when the action is
  // deleted. The handler is moved into the lambda and runs through RunGuarded together with its
  // action.
  QObject::connect(action, &QAction::triggered, action,
                   [action, handler = std::move(handler)] { RunGuarded(action, handler); });
  // Enabling only here, after the connection exists, makes a command available exactly when it has
  // a handler.
  action->setEnabled(true);
}

}  // namespace zarvo
