/*
 * A list widget for message rows in which each item keeps its text in UserRole data while a row
 * widget shows a numbered button and a label. A click or double click on an item, or a click on a
 * row's button, emits Picked with the row index. RowText reads the stored text back for the
 * caller.
 */
#include "ui/messages/PickBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zarvo {

TPickBox::TPickBox(QWidget* parent) : QListWidget(parent) {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  setFont(font);
  setUniformItemSizes(true);
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit Picked(row(item)); });
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { emit Picked(row(item)); });
}

void TPickBox::AddRow(const QString& text) {
  // The button shows the row count at the time of adding, so after a clear the rows are numbered
  // 0, 1, 2 in order; the fourth row added shows "3".
  const int index = count();
  // The row widget shows the text; the item keeps it without drawing it (a selected row
  // would draw it again in the highlight colour).
  auto* item = new QListWidgetItem(this);
  item->setData(Qt::UserRole, text);
  item->setSizeHint(QSize(0, kRowHeight));
  auto* rowWidget = new QWidget(this);
  auto* layout = new QHBoxLayout(rowWidget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  auto* button = new QPushButton(QString::number(index), rowWidget);
  button->setObjectName(QStringLiteral("PickButton%1").arg(index));
  button->setFixedSize(kButtonWidth, kRowHeight - 1);
  button->setStyleSheet(
      QStringLiteral("QPushButton { color: red; font-weight: bold; padding: 0; border: 1px solid gray; }"));
  auto* label = new QLabel(text, rowWidget);
  label->setFont(font());
  layout->addWidget(button);
  layout->addWidget(label, 1);
  setItemWidget(item, rowWidget);
  connect(button, &QPushButton::clicked, this, [this, index] {
    setCurrentRow(index);
    emit Picked(index);
  });
}

QString TPickBox::RowText(int row) const {
  // A row out of range, negative included, yields an empty string.
  return row >= 0 && row < count() ? item(row)->data(Qt::UserRole).toString() : QString();
}

}  // namespace zarvo
