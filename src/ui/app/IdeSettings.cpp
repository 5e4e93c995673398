// The main window's side of the IDE configuration file: located and read at creation,
// placement applied when first shown, history built at the first activation, everything
// written back when the window closes.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QWidgetAction>

#include "core/common/Paths.h"
#include "core/settings/ReopenHistory.h"
#include "core/toolchain/ControlDefinition.h"
#include "ui/app/ZarvoMainForm.h"
#include "ui/messages/Messages.h"
#include "ui/projects/ProjectAdmin.h"
#include "ui/projects/ProjectSlots.h"
#include "ui/shared/QtText.h"
#include "ui/shared/ScreenFit.h"
#include "ui/shared/ZarvoApplication.h"
#include "ui/utilities/UserToolsMenu.h"

namespace zarvo {
namespace {

// Converts each element with Q into a QStringList, keeping the order. The reserve only spares
// reallocations.
QStringList ToQt(const TStringList& list) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(list.size()));
  for (const auto& s : list) out << Q(s);
  return out;
}

// The reverse of ToQt, through S. It carries the reopen history back to the configuration file
// when the window closes.
TStringList FromQt(const QStringList& list) {
  TStringList out;
  out.reserve(list.size());
  for (const auto& s : list) out.push_back(S(s));
  return out;
}

}  // namespace

// Every file name in this code is joined to HomePath with no separator added.
// RegisterInstalledLanguages runs last because it is handed the same MainIni that the locate step
// has just dealt with.
void TZarvoMainForm::LocateConfiguration() {
  FConfig.HomePath = QString::fromStdString(ProgramFolder());
  FConfig.IDEHelpFile = FConfig.HomePath + QStringLiteral("Zarvo32.chm");
  FConfig.MainIniFile =
      QString::fromStdString(zarvo::LocateConfiguration(FConfig.HomePath.toStdString(), FConfig.MainIni));
  RegisterInstalledLanguages(FConfig.MainIni, FConfig.HomePath.toStdString());
}

// Runs in the constructor after LocateConfiguration. ReadEditorOptions must come first, because
// the folding check mark and ApplyTabPosition both read FConfig.Options. When a key is missing,
// the popup delay defaults to 2000 and the three flags default to true.
void TZarvoMainForm::ReadIdeSettings() {
  FConfig.Options = ReadEditorOptions(FConfig.MainIni);
  FConfig.PopupDelay = FConfig.MainIni.ReadInt(kDiverse, "PopupDelay", 2000);
  FCommands->Check(CommandId::ToggleFolding1, FConfig.Options.CodeFolding);
  FConfig.ShowCompile = FConfig.MainIni.ReadBool(kDiverse, "ShowCompile", true);
  FConfig.ShowAssemble = FConfig.MainIni.ReadBool(kDiverse, "ShowAssemble", true);
  FConfig.ErrorPopupOption = FConfig.MainIni.ReadBool(kDiverse, "ErrorPopup", true);
  ApplyTabPosition();

  FConfig.SysPageWidth = FConfig.MainIni.ReadInt(kDiverse, "SysPage", kDefaultSysPage);
  FConfig.ErrorBoxHeight = FConfig.MainIni.ReadInt(kDiverse, "ErrorBox", kDefaultErrorBox);
  // The right pane gets the window width minus the stored width, clamped at zero. Example: width
  // 1024 and SysPage 200 give 824; a stored 1100 gives 0. At this point width() is still the
  // constructor's 1024, so RestoreWindowPlacement repeats this split once the real geometry is
  // known.
  Splitter->setSizes({LeftPanelWidth(FConfig.SysPageWidth, width()), std::max(0, width() - FConfig.SysPageWidth)});
  // The editors get whatever height is left above the stored error box height, with the same clamp
  // at zero.
  SplitterV->setSizes({std::max(0, height() - FConfig.ErrorBoxHeight), FConfig.ErrorBoxHeight});

  FConfig.NotePadGeometry = ReadDialogGeometry(FConfig.MainIni, "NotePad");
  FConfig.DevicesGeometry = ReadDialogGeometry(FConfig.MainIni, "Devices");
  FConfig.SearchForm = ReadSearchFormGeometry(FConfig.MainIni);

  // The location mode is set before the file name. ReadControl then parses that file relative to
  // HomePath.
  FToolchain.ControlIni.SetFileLocation(TFileLocation::PathInFileName);
  FToolchain.ControlIni.SetFileName(ControlFileName(FConfig.HomePath.toStdString()));
  FToolchain.Control = ReadControl(FToolchain.ControlIni, FConfig.HomePath.toStdString());
}

// Called from showEvent while loading. With no stored placement, the designed size is only fitted
// to the screen. A maximized placement sets just the state and returns, so the stored rectangle
// and the splitter split are not reapplied. Otherwise the rectangle is set before minimizing, so
// the window comes back to it when restored.
void TZarvoMainForm::RestoreWindowPlacement() {
  TWindowPlacement placement;
  if (!ReadWindowPlacement(FConfig.MainIni, placement)) {
    resize(FitOnScreen(geometry()).size());  // the designed size, on a small or scaled screen too
    return;
  }
  if (placement.state == TWindowState::Maximized) {
    setWindowState(Qt::WindowMaximized);
    return;
  }
  setGeometry(FitOnScreen(QRect(placement.left, placement.top, placement.width, placement.height)));
  if (placement.state == TWindowState::Minimized) setWindowState(Qt::WindowMinimized);
  Splitter->setSizes({LeftPanelWidth(FConfig.SysPageWidth, width()), std::max(0, width() - FConfig.SysPageWidth)});
}

TWindowPlacement TZarvoMainForm::CurrentPlacement() const {
  TWindowPlacement p;
  const QRect bounds = (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) ? geometry() : normalGeometry();
  p.left = bounds.left();
  p.top = bounds.top();
  p.width = bounds.width();
  p.height = bounds.height();
  // Minimized is tested first, so a window flagged both minimized and maximized is stored as
  // minimized.
  p.state = (windowState() & Qt::WindowMinimized)   ? TWindowState::Minimized
            : (windowState() & Qt::WindowMaximized) ? TWindowState::Maximized
                                                    : TWindowState::Normal;
  return p;
}

// Called once from FirstActivation. The history read from the configuration becomes HistList, and
// the reopen menu is rebuilt from that list.
void TZarvoMainForm::BuildHistory() {
  FProjects->HistList = ToQt(CleanHistory(FConfig.MainIni));
  FProjects->RebuildReopenMenu();
  RebuildConstantsMenu();
  RebuildUserToolsMenu();
}

// Lists every *.const file in HomePath + "const", sorted by name, as one disabled item each.
// completeBaseName drops only the last suffix, so "a.b.const" shows as "a.b". A missing folder
// yields an empty menu. The clear keeps repeated calls from doubling the items.
void TZarvoMainForm::RebuildConstantsMenu() {
  ConstantsMenu->clear();
  const QDir folder(FConfig.HomePath + QStringLiteral("const"));
  for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.const")}, QDir::Files, QDir::Name)) {
    QAction* item = ConstantsMenu->addAction(file.completeBaseName());
    item->setEnabled(false);  // the constant lists arrive with the function lists
  }
}

void TZarvoMainForm::RebuildUserToolsMenu() { FUserTools->RebuildMenu(); }

// Called from closeEvent and SystemAdminClick. All settings are written before any slot closes, so
// they are saved even when a slot refuses and false comes back.
bool TZarvoMainForm::CloseAllProjects() {
  WriteHistory(FConfig.MainIni, FromQt(FProjects->HistList));
  WriteWindowPlacement(FConfig.MainIni, CurrentPlacement());
  WriteDialogGeometry(FConfig.MainIni, "NotePad", FConfig.NotePadGeometry);
  WriteDialogGeometry(FConfig.MainIni, "Devices", FConfig.DevicesGeometry);
  FConfig.MainIni.WriteBool(kDiverse, "MsgBeep", FConfig.Options.MsgBeep);
  FConfig.MainIni.WriteBool(kDiverse, "SysHints", FConfig.Options.SysHints);

  bool anyEditor = false;
  // OpenProj is the current project tab only if at least one slot has an editor page open;
  // otherwise it is 0.
  for (const tProjRec& rec : FSlots.ProjRecs) anyEditor = anyEditor || rec.PageControl->count() > 0;
  OpenProj = anyEditor ? ProjPageControl->currentIndex() : 0;

  WriteEditorOptions(FConfig.MainIni, FConfig.Options);
  if (TProjectAdmin* admin = FProjects->ProjectAdmin) admin->WriteGroupCaptions(FConfig.MainIni);
  FConfig.MainIni.WriteBool(kDiverse, "ShowHints", FConfig.Options.ShowHints);
  FConfig.MainIni.WriteInt(kDiverse, "PopupDelay", FConfig.PopupDelay);
  FConfig.MainIni.WriteBool(kDiverse, "ShowCompile", FConfig.ShowCompile);
  FConfig.MainIni.WriteBool(kDiverse, "ShowAssemble", FConfig.ShowAssemble);
  FConfig.MainIni.WriteBool(kDiverse, "ErrorPopup", FConfig.ErrorPopupOption);
  // The live panel width is saved, not the SysPageWidth read at start.
  FConfig.MainIni.WriteInt(kDiverse, "SysPage", PanelLeft->width());
  // The error panel's height is taken only while the panel is shown; otherwise the height read at
  // start is written back unchanged.
  FConfig.MainIni.WriteInt(kDiverse, "ErrorBox",
                           FMessages->ErrorShown() ? FMessages->ErrorPanel->height() : FConfig.ErrorBoxHeight);
  WriteSearchFormGeometry(FConfig.MainIni, FConfig.SearchForm);

  // The slots close from the last to the first; each saves its project and may ask.
  std::array<std::string, kSlotCount> keys;
  // The project keys are captured before any slot closes, so ProjectLoad records the projects that
  // were open beforehand.
  for (int slot = 0; slot < kSlotCount; ++slot) keys[slot] = S(FSlots.ProjRecs[slot].ProjSearch);
  // CloseProjFiles works on CurrentSlot, so CurrentSlot is set for each slot in turn. The first
  // refusal stops the loop, which leaves the lower slots open and ProjectLoad unwritten.
  for (int slot = kSlotCount - 1; slot >= 0; --slot) {
    FSlots.CurrentSlot = slot;
    if (!FProjects->CloseProjFiles()) return false;
  }
  WriteProjectLoad(FConfig.MainIni, keys, OpenProj);
  return true;
}

}  // namespace zarvo
