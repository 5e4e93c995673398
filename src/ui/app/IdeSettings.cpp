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

#include "ui/shared/ZarvoApplication.h"
#include "ui/app/ZarvoMainForm.h"
#include "ui/projects/ProjectAdmin.h"
#include "core/common/Paths.h"
#include "core/settings/ReopenHistory.h"
#include "core/toolchain/ControlDefinition.h"

namespace zarvo {
namespace {

QStringList ToQt(const TStringList& list) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(list.size()));
  for (const auto& s : list) out << QString::fromStdString(s);
  return out;
}

TStringList FromQt(const QStringList& list) {
  TStringList out;
  out.reserve(list.size());
  for (const auto& s : list) out.push_back(s.toStdString());
  return out;
}

}  // namespace

void TZarvoMainForm::LocateConfiguration() {
  HomePath = QString::fromStdString(ProgramFolder());
  IDEHelpFile = HomePath + QStringLiteral("Zarvo32.chm");
  MainIniFile = QString::fromStdString(zarvo::LocateConfiguration(HomePath.toStdString(), MainIni));
}

void TZarvoMainForm::ReadIdeSettings() {
  Options = ReadEditorOptions(MainIni);
  PopupDelay = MainIni.ReadInt(kDiverse, "PopupDelay", 2000);
  ToggleFoldingItem->setChecked(Options.CodeFolding);
  ShowCompile = MainIni.ReadBool(kDiverse, "ShowCompile", true);
  ShowAssemble = MainIni.ReadBool(kDiverse, "ShowAssemble", true);
  ErrorPopupOption = MainIni.ReadBool(kDiverse, "ErrorPopup", true);
  ApplyTabPosition();

  SysPageWidth = MainIni.ReadInt(kDiverse, "SysPage", kDefaultSysPage);
  ErrorBoxHeight = MainIni.ReadInt(kDiverse, "ErrorBox", kDefaultErrorBox);
  Splitter->setSizes({LeftPanelWidth(SysPageWidth, width()), std::max(0, width() - SysPageWidth)});
  SplitterV->setSizes({std::max(0, height() - ErrorBoxHeight), ErrorBoxHeight});

  NotePadGeometry = ReadDialogGeometry(MainIni, "NotePad");
  DevicesGeometry = ReadDialogGeometry(MainIni, "Devices");
  SearchForm = ReadSearchFormGeometry(MainIni);

  ControlIni.SetFileLocation(TFileLocation::PathInFileName);
  ControlIni.SetFileName(ControlFileName(HomePath.toStdString()));
  Control = ReadControl(ControlIni, HomePath.toStdString());
}

void TZarvoMainForm::RestoreWindowPlacement() {
  TWindowPlacement placement;
  if (!ReadWindowPlacement(MainIni, placement)) return;
  if (placement.state == TWindowState::Maximized) {
    setWindowState(Qt::WindowMaximized);
    return;
  }
  setGeometry(placement.left, placement.top, placement.width, placement.height);
  if (placement.state == TWindowState::Minimized) setWindowState(Qt::WindowMinimized);
  Splitter->setSizes({LeftPanelWidth(SysPageWidth, width()), std::max(0, width() - SysPageWidth)});
}

TWindowPlacement TZarvoMainForm::CurrentPlacement() const {
  TWindowPlacement p;
  const QRect bounds = (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) ? geometry() : normalGeometry();
  p.left = bounds.left();
  p.top = bounds.top();
  p.width = bounds.width();
  p.height = bounds.height();
  p.state = (windowState() & Qt::WindowMinimized)   ? TWindowState::Minimized
            : (windowState() & Qt::WindowMaximized) ? TWindowState::Maximized
                                                    : TWindowState::Normal;
  return p;
}

void TZarvoMainForm::BuildHistory() {
  HistList = ToQt(CleanHistory(MainIni));
  RebuildReopenMenu();
  RebuildConstantsMenu();
  RebuildUserToolsMenu();
}

void TZarvoMainForm::RebuildReopenMenu() {
  ReopenMenu->clear();
  for (qsizetype i = 0; i < HistList.size() && i < 10; ++i) {
    const TProjectKey key = SplitProjectKey(HistList[i].toStdString());
    const QString caption = QString::fromStdString(key.name);
    // "&" in a name is shown as itself, not as an accelerator.
    const QString text = QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
    const int page = BookPageOfPrefix(key.prefix);
    QAction* item = nullptr;
    if (page >= 0) {
      item = ReopenMenu->addAction(text);
    } else {
      // Example projects are drawn by the menu itself: maroon and indented.
      auto* example = new QWidgetAction(ReopenMenu);
      auto* label = new QLabel(caption);
      label->setStyleSheet(QStringLiteral("QLabel { color: maroon; padding: 3px 8px 3px 30px; }"));
      label->setAutoFillBackground(true);
      example->setDefaultWidget(label);
      example->setText(text);
      ReopenMenu->addAction(example);
      item = example;
    }
    item->setData(page);
    connect(item, &QAction::triggered, this, [this, item] { RunGuarded(item, [this, item] { HistoryClick(item); }); });
  }
  ReopenMenu->setEnabled(!HistList.isEmpty());
}

void TZarvoMainForm::RebuildConstantsMenu() {
  ConstantsMenu->clear();
  const QDir folder(HomePath + QStringLiteral("const"));
  for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.const")}, QDir::Files, QDir::Name)) {
    QAction* item = ConstantsMenu->addAction(file.completeBaseName());
    item->setEnabled(false);  // the constant lists arrive with the function lists
  }
}

void TZarvoMainForm::RebuildUserToolsMenu() {
  UserToolsMenu->clear();
  UserToolsMenu->addAction(QStringLiteral("Configure Tools..."))->setEnabled(false);
  UserToolsMenu->addSeparator();
  TStringList tools;
  MainIni.ReadSection("UserTools", tools);
  ToolList = ToQt(tools);
  for (qsizetype i = 0; i < ToolList.size(); ++i) {
    QAction* item = UserToolsMenu->addAction(ToolList[i]);
    item->setData(static_cast<int>(i));
    item->setEnabled(false);  // starting user tools arrives with the tools configuration
  }
}

void TZarvoMainForm::CloseAllProjects() {
  WriteHistory(MainIni, FromQt(HistList));
  WriteWindowPlacement(MainIni, CurrentPlacement());
  WriteDialogGeometry(MainIni, "NotePad", NotePadGeometry);
  WriteDialogGeometry(MainIni, "Devices", DevicesGeometry);
  MainIni.WriteBool(kDiverse, "MsgBeep", Options.MsgBeep);
  MainIni.WriteBool(kDiverse, "SysHints", Options.SysHints);

  bool anyEditor = false;
  for (const tProjRec& rec : ProjRecs) anyEditor = anyEditor || rec.PageControl->count() > 0;
  OpenProj = anyEditor ? ProjPageControl->currentIndex() : 0;

  WriteEditorOptions(MainIni, Options);
  if (ProjectAdmin) ProjectAdmin->WriteGroupCaptions(MainIni);
  MainIni.WriteBool(kDiverse, "ShowHints", Options.ShowHints);
  MainIni.WriteInt(kDiverse, "PopupDelay", PopupDelay);
  MainIni.WriteBool(kDiverse, "ShowCompile", ShowCompile);
  MainIni.WriteBool(kDiverse, "ShowAssemble", ShowAssemble);
  MainIni.WriteBool(kDiverse, "ErrorPopup", ErrorPopupOption);
  MainIni.WriteInt(kDiverse, "SysPage", PanelLeft->width());
  MainIni.WriteInt(kDiverse, "ErrorBox", ErrorPanel->isVisible() ? ErrorPanel->height() : ErrorBoxHeight);
  WriteSearchFormGeometry(MainIni, SearchForm);

  // The slots close from the last to the first; each saves its project and may ask.
  std::array<std::string, kSlotCount> keys;
  for (int slot = 0; slot < kSlotCount; ++slot) keys[slot] = ProjRecs[slot].ProjSearch.toStdString();
  for (int slot = kSlotCount - 1; slot >= 0; --slot) {
    CurrentSlot = slot;
    CloseProjFiles();
  }
  WriteProjectLoad(MainIni, keys, OpenProj);
}

}  // namespace zarvo
