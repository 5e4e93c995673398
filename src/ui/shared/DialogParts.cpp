/*
 * Builds the shared widgets of the find dialogs and keeps their text histories. GroupBox and
 * HistoryBox only create widgets. RememberInHistory edits a QStringList the caller owns, which the
 * caller then loads into a HistoryBox.
 */
#include "ui/shared/DialogParts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace zarvo {
namespace {

constexpr int kHistoryLength = 20;

}  // namespace

QGroupBox* GroupBox(const QString& title, std::initializer_list<QWidget*> widgets) {
  // Created without a parent; it gets one once the caller places it in a layout or widget.
  auto* group = new QGroupBox(title);
  auto* layout = new QVBoxLayout(group);
  for (QWidget* widget : widgets) layout->addWidget(widget);
  return group;
}

QComboBox* HistoryBox(QWidget* parent, const QString& objectName) {
  auto* box = new QComboBox(parent);
  box->setObjectName(objectName);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setMinimumWidth(260);
  return box;
}

void RememberInHistory(QStringList& history, const QString& text) {
  if (text.isEmpty()) return;
  // Removing every copy first keeps each text once, e.g. a repeated search moves to the front
  // instead of appearing twice.
  history.removeAll(text);
  history.prepend(text);
  while (history.size() > kHistoryLength) history.removeLast();
}

}  // namespace zarvo
