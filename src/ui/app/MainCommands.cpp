// The main window's menus and toolbars: every item is a command of the command table,
// placed here in its menu or toolbar row; the features bind and enable their commands.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "ui/app/ZarvoMainForm.h"
#include "ui/help/HelpCommands.h"
#include "ui/pages/EditorPages.h"
#include "ui/projectinfo/ProjectInfo.h"

namespace zarvo {
namespace {

// An entry of a menu or toolbar: a command, or a separator where the id is Count.
constexpr CommandId kSeparator = CommandId::Count;

}  // namespace

// Runs in the constructor after BuildFeatures, because it uses ReopenMenu, UserToolsMenu, FHelp
// and FProjectInfo. Menus join the bar in the order they are created. One QAction from the command
// table can sit in a menu, a toolbar and a popup at once, so enabling, checking or hiding a
// command changes it everywhere.
void TZarvoMainForm::BuildMenus() {
  using C = CommandId;
  TCommands& commands = *FCommands;
  QMenuBar* bar = menuBar();
  // Creates a top-level menu with its caption and object name. The & in the caption marks the
  // mnemonic letter.
  const auto menu = [&](const char* name, const char* caption) {
    QMenu* created = bar->addMenu(QString::fromLatin1(caption));
    created->setObjectName(QString::fromLatin1(name));
    return created;
  };
  // kSeparator is CommandId::Count, which is past every real command, so it becomes a separator.
  // Any other id adds the command table's action.
  const auto fill = [&](QMenu* target, std::initializer_list<CommandId> ids) {
    for (CommandId id : ids)
      if (id == kSeparator)
        target->addSeparator();
      else
        target->addAction(commands[id]);
  };
  // Works like menu but under a parent menu, and captures nothing.
  const auto subMenu = [](QMenu* parent, const char* name, const char* caption) {
    QMenu* created = parent->addMenu(QString::fromLatin1(caption));
    created->setObjectName(QString::fromLatin1(name));
    return created;
  };

  QMenu* file = menu("FileMenu", "&File");
  fill(file, {C::NewProject1, C::NewFile1, C::NewUnit1, C::OpenExample1});
  // ReopenMenu is created in BuildLayout and filled by the project slots from the history. It sits
  // between "Open example" and "Open".
  file->addMenu(ReopenMenu);
  fill(file, {C::Open1, C::OpenMainFile1, C::OpenAsm1, C::Save1, C::SaveAs1, C::SaveProject1, C::SaveProjectAs1,
              C::SaveAllProjects1, C::CloseFile1, C::CloseAll1, C::InsertFile1, C::SaveBlock1, kSeparator,
              C::PrintPreview1, C::PrintSetup1, C::Print1, kSeparator, C::Exit1});
  // File items are not kept current: the editor pages enable them again each time the menu is
  // about to open.
  connect(file, &QMenu::aboutToShow, this, [this] { FPages->EnableFileMenu(); });

  fill(menu("ViewMenu", "&View"),
       {C::ToggleFolding1, C::ToggleCollapse1, C::CollapseSelected1, C::FullExpand1, C::FullCollapse1,
        C::CollapseInSelection1, C::ExpandInSelection1, C::ShowNonPrinted1});
  fill(menu("EditMenu", "&Edit"),
       {C::Undo1, C::Redo1, C::CopyAsRTF1, C::Cut1, C::Paste1, C::Delete1, C::Indent1, C::Unindent1, C::SelectAll1,
        kSeparator, C::ViewClipboard1, C::ReplaceTabs1, C::PrivateNotepad1});
  fill(menu("SearchMenu", "&Search"), {C::Find1, C::SearchAgain1, C::SearchInFiles1, C::Replace1, C::ShowFoundList1,
                                       kSeparator, C::GotoLine1, C::ClearMarkers1});

  QMenu* project = menu("ProjectMenu", "&Project");
  fill(project, {C::LoadProject1, C::EditProject1, C::NewProject2, C::AddRemoveUnits1, C::ProjectFunctions1,
                 C::ProjectInfo1, C::FlashChart1, C::ProjectOptions1});
  // The submenu starts disabled. Before each showing of the Project menu, the project info feature
  // rebuilds it.
  QMenu* unitInfos = subMenu(project, "UnitInfos1", "Unit infos...");
  unitInfos->setEnabled(false);
  connect(project, &QMenu::aboutToShow, this, [this, unitInfos] { FProjectInfo->RebuildUnitInfos(unitInfos); });
  fill(project, {C::SCCS1});

  QMenu* system = menu("SystemMenu", "S&ystem");
  fill(system, {C::SystemOptions1, C::SystemAdmin1, C::SystemFunctions1, C::ReservedWords1});
  // The pointer is kept for RebuildConstantsMenu, which fills the submenu at the first activation.
  ConstantsMenu = subMenu(system, "SystemConstants1", "System constants");

  fill(menu("IDEMenu", "&IDE"), {C::GeneralOpts1, C::PopupDelay1, C::EditMacros1, C::KeyMapping1});

  QMenu* tools = menu("ToolsMenu", "&Tools");
  fill(tools,
       {C::CharSetEditor1, C::LCDCharEditor1, C::BitMapEditor1, C::CurveEditor1, C::IntelHexEditor1, C::WAVConvertor1,
        C::ModBUSTester1, C::USBINFSYSBuilder1, C::USBTester1, C::USBViewer1, C::FlashDownLoader1, C::DiskFormatter1,
        C::EVEFT800PictureEditor1, C::PictureEditorPDF1, C::TCPIPUDPTools1, kSeparator, C::ToolLocations1});
  // The user tools submenu goes at the end of Tools, after "Tool locations". TUserToolsMenu
  // rebuilds it.
  tools->addMenu(UserToolsMenu);

  QMenu* info = menu("InfoMenu", "I&nfo");
  fill(info, {C::IDEHelp1, C::HelpSyntax1, kSeparator});
  // The help feature's document actions sit between two separators; how many there are is up to
  // that feature.
  info->addActions(FHelp->DocumentActions());
  fill(info, {kSeparator, C::DriverHeaders1, C::Datasheets1, C::SupportedDevices1, C::CompilerFunctions1, C::Forum1,
              C::About1});
  // Each opening of the Info menu disables CompilerFunctions1 again, whatever enabled it before.
  connect(info, &QMenu::aboutToShow, this, [this] { FCommands->Enable(CommandId::CompilerFunctions1, false); });

  // F1: the toolchain's help file.
  addAction(commands[C::HelpKey]);

  // Popup menus of the editor tabs and the editors; items whose feature is not there yet
  // are hidden.
  fill(Popup, {C::PopupOpenFile, C::PopupOpenMainFile, C::PopupOpenAllProjectFiles, C::PopupLoadProject,
               C::PopupProjectReadOnly, C::PopupCloseFile, C::PopupCloseProject, C::PopupCloseAllExceptActual,
               C::PopupOpenProjectPath, C::PopupOpenFilePath, C::PopupShowFilePath});
  fill(EditPopup, {C::EditSaveToFile, C::EditCloseFile, C::EditShowProjectFiles, C::EditCopy, C::EditPaste, C::EditCut,
                   C::EditSearchOverKeyword, C::EditFileReadOnly, C::EditProjectReadOnly, C::EditShowAllWarnings,
                   C::EditHideAllWarnings, C::EditToggleCommonWarnings, C::EditToggleUnusedVars,
                   C::EditToggleUnusedProcs, C::EditCloseProject, C::EditCloseAllExceptActual});
  // Hiding the QAction hides it in every menu it was added to, while it stays in the lists above.
  for (CommandId hidden : {C::PopupLoadProject, C::PopupProjectReadOnly, C::EditFileReadOnly, C::EditProjectReadOnly})
    commands[hidden]->setVisible(false);
}

// Lays out two fixed toolbars in the top area. ToolBar1 and ToolBar2 are kept so that WireFeatures
// can disable both while a tool runs.
void TZarvoMainForm::BuildToolBar() {
  using C = CommandId;
  // The buttons stand in one order; they are laid out in two rows of the top area so
  // that all of them show on a window of ordinary width.
  const auto newBar = [this](const QString& name, std::initializer_list<CommandId> ids) {
    // The toolbar is parented to the window, which owns it from then on.
    auto* bar = new QToolBar(name, this);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setIconSize(QSize(22, 22));
    addToolBar(Qt::TopToolBarArea, bar);
    for (CommandId id : ids)
      if (id == kSeparator)
        bar->addSeparator();
      else
        bar->addAction((*FCommands)[id]);
    return bar;
  };
  ToolBar1 = newBar(
      QStringLiteral("ToolBar1"),
      {C::ProjBtn,    C::OpenBtn,      C::SaveBtn,      C::SaveBlockBtn, C::PrintBtn,   C::WizzBtn,      C::AddUnitBtn,
       C::SCCSBtn,    kSeparator,      C::CutBtn,       C::SelHorzBtn,   C::SelVertBtn, C::FindBtn,      C::ReplaceBtn,
       C::UndoBtn,    C::RedoBtn,      C::FormatBtn,    C::JumpBackBtn,  C::JumpToBtn,  C::MoveUpBtn,    C::MoveDownBtn,
       C::PreviewBtn, C::PageSetupBtn, C::EditSetupBtn, C::CalcBtn,      C::InfoBtn,    C::CharTableBtn, C::HelpBtn});
  // The break starts a new row, so ToolBar2 sits below ToolBar1 instead of beside it.
  addToolBarBreak(Qt::TopToolBarArea);
  ToolBar2 = newBar(QStringLiteral("ToolBar2"),
                    {C::SyntaxBtn,  C::MakeBtn,    C::OptimizeBtn, C::GoBtn,        C::CompBtn, C::SimBtn,
                     C::DebugBtn,   C::AsmBtn,     C::RomSimBtn,   C::OptBtn,       C::OptFBtn, kSeparator,
                     C::GraphicBtn, C::SpecialBtn, C::BitMapBtn,   C::CurveBtn,     C::HexBtn,  C::WavBtn,
                     C::ModBusBtn,  C::FlashBtn,   C::TerminalBtn, C::StackCheckBtn});
}

}  // namespace zarvo
