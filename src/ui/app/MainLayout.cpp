// The main window's layout: left panel with the symbol-tree sheets, the project tabs with
// one editor page control each, the hidden error panel and the status bar.
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "ui/shared/ZarvoApplication.h"
#include "ui/app/ZarvoMainForm.h"
#include "ui/messages/PickBox.h"

namespace zarvo {
namespace {

QWidget* Named(QWidget* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

// Tabs of a fixed width and height, the active one bold in navy; the caption is elided
// when it does not fit.
void FixTabSize(QTabWidget* pages, int width, int height) {
  pages->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; height: %2px; }"
                                      "QTabBar::tab:selected { font-weight: bold; color: navy; }")
                           .arg(width)
                           .arg(height));
  pages->tabBar()->setElideMode(Qt::ElideRight);
  pages->setDocumentMode(true);
}

}  // namespace

void TZarvoMainForm::BuildLayout() {
  auto* central = Named(new QWidget(this), QStringLiteral("MainClient"));
  auto* centralLayout = new QHBoxLayout(central);
  centralLayout->setContentsMargins(0, 0, 0, 0);
  Splitter = new QSplitter(Qt::Horizontal, central);
  Splitter->setObjectName(QStringLiteral("Splitter"));
  centralLayout->addWidget(Splitter);

  // Left panel: four sheets, each with one tree place per project slot.
  PanelLeft = Named(new QWidget(Splitter), QStringLiteral("PanelLeft"));
  auto* leftLayout = new QVBoxLayout(PanelLeft);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  SysPageControl = new QTabWidget(PanelLeft);
  SysPageControl->setObjectName(QStringLiteral("SysPageControl"));
  // Four narrow tabs that fit the panel's default width without scroll buttons.
  SysPageControl->setUsesScrollButtons(false);
  SysPageControl->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
  leftLayout->addWidget(SysPageControl);
  static const char* const kSheets[kTreeKinds][2] = {
      {"SheetSystem", "System"}, {"SheetProject", "Project"}, {"SheetUnit", "Unit"}, {"SheetLocal", "Local"}};
  for (int kind = 0; kind < kTreeKinds; ++kind) {
    auto* sheet = Named(new QWidget(SysPageControl), QString::fromLatin1(kSheets[kind][0]));
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    const QString treeName = QStringLiteral("Tree") + QString::fromLatin1(kSheets[kind][0]).mid(5);
    for (int slot = 0; slot < kSlotCount; ++slot) {
      auto* tree = new QTreeView(sheet);
      tree->setObjectName(treeName + QString::number(slot));
      tree->setHeaderHidden(true);
      tree->setVisible(slot == 0);
      sheetLayout->addWidget(tree);
      ProjRecs[slot].Trees[kind] = tree;
    }
    SysPageControl->addTab(sheet, QString::fromLatin1(kSheets[kind][1]));
  }
  SysPageControl->setCurrentIndex(TreeUnit);
  InitSymbolTrees();

  // Right panel: the project tabs above the error panel.
  PanelRight = Named(new QWidget(Splitter), QStringLiteral("PanelRight"));
  auto* rightLayout = new QVBoxLayout(PanelRight);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  SplitterV = new QSplitter(Qt::Vertical, PanelRight);
  SplitterV->setObjectName(QStringLiteral("SplitterV"));
  rightLayout->addWidget(SplitterV);

  ProjPageControl = new QTabWidget(SplitterV);
  ProjPageControl->setObjectName(QStringLiteral("ProjPageControl"));
  // Project tabs: the active one bold; a read-only project's caption maroon.
  ProjPageControl->setStyleSheet(QStringLiteral("QTabBar::tab { width: 145px; height: 25px; }"
                                                "QTabBar::tab:selected { font-weight: bold; }"));
  ProjPageControl->setDocumentMode(true);
  ProjPageControl->tabBar()->setMovable(true);
  connect(ProjPageControl->tabBar(), &QTabBar::tabMoved, this, [this](int from, int to) { MoveProjectSlot(from, to); });
  connect(ProjPageControl, &QTabWidget::currentChanged, this, [this] {
    if (!isLoading && !ClosingAll && !closing) RunGuarded(this, [this] { ProjPageControlChange(); });
  });
  ProjPageControl->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ProjPageControl->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // The right button makes the slot current without the switching steps.
    const int tab = ProjPageControl->tabBar()->tabAt(at);
    if (tab < 0) return;
    const QSignalBlocker quiet(ProjPageControl);
    ProjPageControl->setCurrentIndex(tab);
    CurrentSlot = tab;
  });
  Popup = new QMenu(this);
  Popup->setObjectName(QStringLiteral("Popup"));
  EditPopup = new QMenu(this);
  EditPopup->setObjectName(QStringLiteral("EditPopup"));
  static const char* const kProjectCaptions[kSlotCount] = {"Project", "  ---", "  ---", "   ---"};
  for (int slot = 0; slot < kSlotCount; ++slot) {
    auto* sheet = Named(new QWidget(ProjPageControl), QStringLiteral("TabSheet%1").arg(slot + 1));
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    auto* pages = new QTabWidget(sheet);
    pages->setObjectName(QStringLiteral("PageControl%1").arg(slot));
    FixTabSize(pages, 145, 20);
    // Tabs are dragged to a new place; the right button makes a tab active before its menu.
    pages->tabBar()->setMovable(true);
    pages->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pages, &QWidget::customContextMenuRequested, this, [this, pages](const QPoint& at) {
      const int tab = pages->tabBar()->tabAt(pages->tabBar()->mapFrom(pages, at));
      if (tab >= 0) pages->setCurrentIndex(tab);
      Popup->popup(pages->mapToGlobal(at));
    });
    // Slots travel when their project tabs are dragged; the page control stays itself.
    connect(pages, &QTabWidget::currentChanged, this, [this, pages] {
      if (pages == EditorsPageCtrl() && !closing && !ClosingAll) PageControlChange();
    });
    sheetLayout->addWidget(pages);
    ProjPageControl->addTab(sheet, QString::fromLatin1(kProjectCaptions[slot]));
    ProjRecs[slot].TabSheet = sheet;
    ProjRecs[slot].PageControl = pages;
  }

  ErrorPanel = Named(new QWidget(SplitterV), QStringLiteral("ErrorPanel"));
  auto* errorLayout = new QVBoxLayout(ErrorPanel);
  errorLayout->setContentsMargins(0, 0, 0, 0);
  ErrorBox = new TPickBox(ErrorPanel);
  ErrorBox->setObjectName(QStringLiteral("ErrorBox"));
  ErrorPopup = new QMenu(this);
  ErrorPopup->setObjectName(QStringLiteral("ErrorPopup"));
  ErrorBox->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ErrorBox, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ErrorPopup->popup(ErrorBox->mapToGlobal(at)); });
  connect(ErrorBox, &TPickBox::Picked, this, [this](int row) { RunGuarded(this, [this, row] { GetNextError(row); }); });
  errorLayout->addWidget(ErrorBox);
  ErrorPanel->hide();

  Splitter->setStretchFactor(0, 0);
  Splitter->setStretchFactor(1, 1);
  SplitterV->setStretchFactor(0, 1);
  SplitterV->setStretchFactor(1, 0);
  setCentralWidget(central);
}

void TZarvoMainForm::BuildStatusBar() {
  auto* bar = new QStatusBar(this);
  bar->setObjectName(QStringLiteral("Panel1"));
  bar->setSizeGripEnabled(false);
  // Panels 2 to 8 have a width each; Panel9 takes the rest; ErrorCount sits at the right.
  static const int kWidths[10] = {0, 0, 80, 70, 90, 80, 90, 70, 70, 0};
  for (int i = 2; i <= 9; ++i) {
    auto* label = new QLabel(bar);
    label->setObjectName(QStringLiteral("Panel%1").arg(i));
    label->setFrameShape(QFrame::StyledPanel);
    if (kWidths[i] > 0) label->setMinimumWidth(kWidths[i]);
    bar->addWidget(label, i == 9 ? 1 : 0);
    Panels[i] = label;
  }
  ErrorCount = new QLabel(QStringLiteral("Errors: 0"), bar);
  ErrorCount->setObjectName(QStringLiteral("ErrorCount"));
  ErrorCount->setFrameShape(QFrame::StyledPanel);
  bar->addPermanentWidget(ErrorCount);
  setStatusBar(bar);
}

void TZarvoMainForm::InitProjectSlots() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    tProjRec& rec = ProjRecs[slot];
    rec.ProjectIni = &ProjectIni[slot];
    rec.ProjectIni->SetFileLocation(TFileLocation::ApplicationPath);
    rec.EnumIni = &EnumIni[slot];
    rec.EnumIni->SetFileLocation(TFileLocation::PathInFileName);
    rec.ResetIdentity();
  }
  CurrentSlot = 0;
}

void TZarvoMainForm::ApplyTabPosition() {
  switch (Options.TabPosition) {
    case 0: ProjPageControl->setTabPosition(QTabWidget::North); break;
    case 1: ProjPageControl->setTabPosition(QTabWidget::South); break;
    case 2: ProjPageControl->setTabPosition(QTabWidget::East); break;
    default:  // button-style tabs on top
      ProjPageControl->setTabPosition(QTabWidget::North);
      ProjPageControl->tabBar()->setDrawBase(false);
      break;
  }
}

}  // namespace zarvo
