// The main window's layout: the left panel for the symbol-tree sheets, the project tabs with
// one editor page control each above the place of the error panel, and the status bar.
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
#include <algorithm>

#include "ui/app/ZarvoMainForm.h"
#include "ui/pages/EditorPages.h"
#include "ui/shared/PaletteColours.h"
#include "ui/shared/ZarvoApplication.h"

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
                                      "QTabBar::tab:selected { font-weight: bold; color: %3; }")
                           .arg(width)
                           .arg(height)
                           .arg(TextColour(QColor(0x00, 0x00, 0x80), QPalette::Window).name()));
  pages->tabBar()->setElideMode(Qt::ElideRight);
  pages->setDocumentMode(true);
  pages->setUsesScrollButtons(true);  // a narrow window scrolls the tabs, never grows for them
}

// A status panel of a designed width that gives way when the window is narrower than all
// panels together (a small or scaled screen); its text never widens the window.
class TStatusPanel : public QLabel {
 public:
  TStatusPanel(int width, QWidget* parent) : QLabel(parent), FWidth(width) {
    setSizePolicy(width > 0 ? QSizePolicy::Preferred : QSizePolicy::Ignored, QSizePolicy::Preferred);
  }
  QSize sizeHint() const override { return {FWidth, QLabel::sizeHint().height()}; }
  QSize minimumSizeHint() const override { return {std::min(FWidth, 24), QLabel::minimumSizeHint().height()}; }

 private:
  int FWidth;
};

}  // namespace

void TZarvoMainForm::BuildLayout() {
  auto* central = Named(new QWidget(this), QStringLiteral("MainClient"));
  auto* centralLayout = new QHBoxLayout(central);
  centralLayout->setContentsMargins(0, 0, 0, 0);
  Splitter = new QSplitter(Qt::Horizontal, central);
  Splitter->setObjectName(QStringLiteral("Splitter"));
  centralLayout->addWidget(Splitter);

  // Left panel: the symbol trees' sheets go in here.
  PanelLeft = Named(new QWidget(Splitter), QStringLiteral("PanelLeft"));
  auto* leftLayout = new QVBoxLayout(PanelLeft);
  leftLayout->setContentsMargins(0, 0, 0, 0);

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
  ProjPageControl->setStyleSheet(
      QStringLiteral("QTabBar::tab { width: 145px; height: 25px; }"
                     "QTabBar::tab:selected { font-weight: bold; }"));
  ProjPageControl->setDocumentMode(true);
  ProjPageControl->setUsesScrollButtons(true);
  ProjPageControl->tabBar()->setMovable(true);
  Popup = new QMenu(this);
  Popup->setObjectName(QStringLiteral("Popup"));
  ReopenMenu = new QMenu(QStringLiteral("&Reopen..."), this);
  ReopenMenu->setObjectName(QStringLiteral("Reopen1"));
  UserToolsMenu = new QMenu(QStringLiteral("User Tools"), this);
  UserToolsMenu->setObjectName(QStringLiteral("UserTools1"));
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
      if (pages == FSlots.EditorsPageCtrl() && !FSlots.closing && !FSlots.ClosingAll) FPages->PageControlChange();
    });
    sheetLayout->addWidget(pages);
    ProjPageControl->addTab(sheet, QString::fromLatin1(kProjectCaptions[slot]));
    FSlots.ProjRecs[slot].TabSheet = sheet;
    FSlots.ProjRecs[slot].PageControl = pages;
  }

  Splitter->setStretchFactor(0, 0);
  Splitter->setStretchFactor(1, 1);
  setCentralWidget(central);
}

void TZarvoMainForm::BuildStatusBar() {
  auto* bar = new QStatusBar(this);
  bar->setObjectName(QStringLiteral("Panel1"));
  bar->setSizeGripEnabled(false);
  // Panels 2 to 8 have a width each; Panel9 takes the rest; the message count sits at the right.
  static const int kWidths[10] = {0, 0, 80, 70, 90, 80, 90, 70, 70, 0};
  for (int i = 2; i <= 9; ++i) {
    auto* label = new TStatusPanel(kWidths[i], bar);
    label->setObjectName(QStringLiteral("Panel%1").arg(i));
    label->setFrameShape(QFrame::StyledPanel);
    bar->addWidget(label, i == 9 ? 1 : 0);
    Panels[i] = label;
  }
  setStatusBar(bar);
}

void TZarvoMainForm::ApplyTabPosition() {
  ProjPageControl->tabBar()->setDrawBase(true);
  switch (FConfig.Options.TabPosition) {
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
