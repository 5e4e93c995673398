/*
 * Wraps an editable combo box with Add and Delete buttons around FList, which holds both the items
 * and the field text. Each button first copies the edit text into FList with TakeField, then lets
 * FList change. Refill then redraws the box from FList, so FList stays the only store of the
 * items.
 */
#include "ui/projectoptions/OptionListBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>

#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"

namespace zarvo {

TOptionListBox::TOptionListBox(const QString& objectName, TItemMatch match, std::size_t capacity, QWidget* parent)
    : QWidget(parent), FList(match, capacity), FCapacity(capacity) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  Box = new QComboBox(this);
  Box->setObjectName(objectName);
  Box->setEditable(true);
  Box->setInsertPolicy(QComboBox::NoInsert);  // only "Add" adds
  Box->setMinimumWidth(280);
  row->addWidget(Box, 1);
  AddBtn = new QPushButton(QStringLiteral("Add"), this);
  row->addWidget(AddBtn);
  DeleteBtn = new QPushButton(QStringLiteral("Delete"), this);
  row->addWidget(DeleteBtn);
  connect(AddBtn, &QPushButton::clicked, this, [this] {
    TakeField();
    // A full list only brings up the message naming the capacity; the box is refilled either way.
    if (FList.Add() == TAddOutcome::ListFull)
      MessageDlgC(QStringLiteral("No more than %1 entries can be kept").arg(FCapacity), TMsgDlgType::Information,
                  QMessageBox::Ok);
    Refill();
  });
  connect(DeleteBtn, &QPushButton::clicked, this, [this] {
    TakeField();
    FList.Delete();
    Refill();
  });
}

void TOptionListBox::Show(const std::vector<std::string>& items) {
  FList.Show(items);
  Refill();
}

void TOptionListBox::SetField(const QString& text) { Box->setEditText(text); }

// The field is taken in before reading, but the box is not refilled.
std::vector<std::string> TOptionListBox::Items() {
  TakeField();
  return FList.Items();
}

std::vector<std::string> TOptionListBox::ItemsFieldFirst() {
  TakeField();
  FList.PutFieldFirst();
  Refill();
  return FList.Items();
}

void TOptionListBox::TakeField() { FList.SetField(S(Box->currentText())); }

void TOptionListBox::Refill() {
  // Signals are blocked so that clearing and refilling the box emits no change signals to its
  // listeners.
  const QSignalBlocker blocker(Box);
  Box->clear();
  for (const std::string& item : FList.Items()) Box->addItem(Q(item));
  // Clearing also empties the edit text, so the field is put back from FList.
  Box->setEditText(Q(FList.Field()));
}

}  // namespace zarvo
