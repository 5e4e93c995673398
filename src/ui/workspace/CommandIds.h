#pragma once
// The commands of the main window: every menu item, popup item and toolbar button the
// window has from its start, by a typed id. A toolbar button and a menu item for the same
// work are two commands, since they are enabled by different rules.
#include <cstddef>

namespace zarvo {

enum class CommandId : int {
  // File menu
  NewProject1, NewFile1, NewUnit1, OpenExample1, Open1, OpenMainFile1, OpenAsm1, Save1, SaveAs1,
  SaveProject1, SaveProjectAs1, SaveAllProjects1, CloseFile1, CloseAll1, InsertFile1, SaveBlock1,
  PrintPreview1, PrintSetup1, Print1, Exit1,
  // View menu
  ToggleFolding1, ToggleCollapse1, CollapseSelected1, FullExpand1, FullCollapse1, CollapseInSelection1,
  ExpandInSelection1, ShowNonPrinted1,
  // Edit menu
  Undo1, Redo1, CopyAsRTF1, Cut1, Paste1, Delete1, Indent1, Unindent1, SelectAll1, ViewClipboard1,
  ReplaceTabs1, PrivateNotepad1,
  // Search menu
  Find1, SearchAgain1, SearchInFiles1, Replace1, ShowFoundList1, GotoLine1, ClearMarkers1,
  // Project menu
  LoadProject1, EditProject1, NewProject2, AddRemoveUnits1, ProjectFunctions1, ProjectInfo1, FlashChart1,
  ProjectOptions1, SCCS1,
  // System menu
  SystemOptions1, SystemAdmin1, SystemFunctions1, ReservedWords1,
  // IDE menu
  GeneralOpts1, BeautifierSetup1, PopupDelay1, EditMacros1, KeyMapping1,
  // Tools menu: the companion utilities, then the tool locations
  CharSetEditor1, LCDCharEditor1, BitMapEditor1, CurveEditor1, IntelHexEditor1, WAVConvertor1, ModBUSTester1,
  USBINFSYSBuilder1, USBTester1, USBViewer1, FlashDownLoader1, DiskFormatter1, EVEFT800PictureEditor1,
  PictureEditorPDF1, TCPIPUDPTools1, ToolLocations1,
  // Info menu (the documents follow the toolchain's list)
  IDEHelp1, HelpSyntax1, DriverHeaders1, Datasheets1, SupportedDevices1, CompilerFunctions1, Forum1, About1,
  // F1 anywhere in the window
  HelpKey,
  // Popup menu of the editor tabs
  PopupOpenFile, PopupOpenMainFile, PopupOpenAllProjectFiles, PopupLoadProject, PopupProjectReadOnly,
  PopupCloseFile, PopupCloseProject, PopupCloseAllExceptActual, PopupOpenProjectPath, PopupOpenFilePath,
  PopupShowFilePath,
  // Popup menu of the editors
  EditSaveToFile, EditCloseFile, EditShowProjectFiles, EditCopy, EditPaste, EditCut, EditSearchOverKeyword,
  EditFileReadOnly, EditProjectReadOnly, EditShowAllWarnings, EditHideAllWarnings, EditToggleCommonWarnings,
  EditToggleUnusedVars, EditToggleUnusedProcs, EditCloseProject, EditCloseAllExceptActual,
  // Popup menu of the error list
  RemoveWarnings1,
  // First toolbar row: files, editing, navigation
  ProjBtn, OpenBtn, SaveBtn, SaveBlockBtn, PrintBtn, WizzBtn, AddUnitBtn, SCCSBtn, CutBtn, SelHorzBtn,
  SelVertBtn, FindBtn, ReplaceBtn, UndoBtn, RedoBtn, FormatBtn, JumpBackBtn, JumpToBtn, MoveUpBtn, MoveDownBtn,
  PreviewBtn, PageSetupBtn, EditSetupBtn, CalcBtn, InfoBtn, CharTableBtn, HelpBtn,
  // Second toolbar row: build commands and utilities
  SyntaxBtn, MakeBtn, OptimizeBtn, GoBtn, CompBtn, SimBtn, DebugBtn, AsmBtn, RomSimBtn, OptBtn, OptFBtn,
  GraphicBtn, SpecialBtn, BitMapBtn, CurveBtn, HexBtn, WavBtn, ModBusBtn, FlashBtn, TerminalBtn, StackCheckBtn,
  Count
};

inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(CommandId::Count);

}  // namespace zarvo
