/*
 * Runs the "User Tools Setup" dialog over a sorted list of tool titles. Add and Edit both go
 * through AskAndStore, which opens the properties dialog and writes the result to the ini at once;
 * Delete erases the entry. Delete and Edit are enabled only while an item is selected.
 */
#include "ui/utilities/DlgUserTools.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

#include "core/toolchain/UserTools.h"
#include "ui/shared/QtText.h"
#include "ui/utilities/DlgUserToolsProp.h"

namespace zarvo {

TDlgUserTools::TDlgUserTools(QWidget* parent, TIniEditor& ini, const QStringList& toolList)
    : QDialog(parent), FIni(ini) {
  setObjectName(QStringLiteral("DlgUserTools"));
  setWindowTitle(QStringLiteral("User Tools Setup"));
  auto* grid = new QGridLayout(this);
  List = new QListWidget(this);
  // With sorting on, the order of toolList does not matter.
  List->setSortingEnabled(true);
  List->addItems(toolList);
  grid->addWidget(List, 0, 0, 5, 1);
  // Each button is added in column 1 at the given row and never becomes the dialog's default.
  const auto button = [&](const char* caption, int row, void (TDlgUserTools::*click)()) {
    auto* created = new QPushButton(QString::fromLatin1(caption), this);
    created->setAutoDefault(false);
    connect(created, &QPushButton::clicked, this, click);
    grid->addWidget(created, row, 1);
    return created;
  };
  AddBtn = button("Add ...", 0, &TDlgUserTools::AddBtnClick);
  DeleteBtn = button("Delete", 1, &TDlgUserTools::DeleteBtnClick);
  EditBtn = button("Edit", 2, &TDlgUserTools::EditBtnClick);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  grid->addWidget(close, 4, 1);
  connect(List, &QListWidget::itemSelectionChanged, this, &TDlgUserTools::EnableButtons);
  connect(List, &QListWidget::itemDoubleClicked, this, &TDlgUserTools::EditBtnClick);
  EnableButtons();
}

void TDlgUserTools::EnableButtons() {
  const bool selected = List->currentItem() && List->currentItem()->isSelected();
  DeleteBtn->setEnabled(selected);
  EditBtn->setEnabled(selected);
}

// An empty oldTitle means adding, which starts from a default tool. On accept the old list item is
// replaced by the stored title, which is then selected by exact match.
bool TDlgUserTools::AskAndStore(const std::string& oldTitle) {
  // An empty working folder stays empty: the tool keeps following the current project.
  const TUserTool stored = oldTitle.empty() ? TUserTool{} : ReadUserTool(FIni, oldTitle);
  TDlgUserToolsProp properties(this, stored, ReadUserToolTitles(FIni), oldTitle);
  if (properties.exec() != QDialog::Accepted) return false;
  const TUserTool tool = properties.Tool();
  StoreUserTool(FIni, tool, oldTitle);
  if (!oldTitle.empty()) delete List->currentItem();
  List->addItem(Q(tool.ToolName));
  List->setCurrentItem(List->findItems(Q(tool.ToolName), Qt::MatchExactly).value(0));
  return true;
}

void TDlgUserTools::AddBtnClick() { AskAndStore({}); }

void TDlgUserTools::EditBtnClick() {
  // Without a current item the click only beeps.
  if (!List->currentItem()) return QApplication::beep();
  AskAndStore(S(List->currentItem()->text()));
}

void TDlgUserTools::DeleteBtnClick() {
  if (!List->currentItem()) return QApplication::beep();
  FIni.EraseEntry(kUserToolsSection, S(List->currentItem()->text()));
  delete List->currentItem();
  EnableButtons();
}

}  // namespace zarvo
