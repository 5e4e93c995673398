/*
 * Shows project names in a QListWidget laid out as four wrapped columns and carries a dragged
 * project's name under kProjectMimeType. The owner decides through OnStartDrag whether a drag may
 * begin and through OnDragOver whether a drop is allowed; OnDrop then acts on it.
 */
#include "ui/projects/ColumnList.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>
#include <algorithm>

namespace zarvo {

TColumnList::TColumnList(QWidget* parent) : QListWidget(parent) {
  setFlow(QListView::TopToBottom);
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void TColumnList::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  // Four columns share the width.
  setGridSize(QSize(std::max(1, viewport()->width() / 4), fontMetrics().height() + 4));
}

void TColumnList::startDrag(Qt::DropActions) {
  if (!OnStartDrag || !OnStartDrag()) return;
  auto* drag = new QDrag(this);
  auto* mime = new QMimeData;
  // The drag carries the current item's text as UTF-8.
  mime->setData(QLatin1String(kProjectMimeType), currentItem()->text().toUtf8());
  drag->setMimeData(mime);
  drag->exec(Qt::MoveAction);
}

void TColumnList::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(QLatin1String(kProjectMimeType))) event->acceptProposedAction();
}

void TColumnList::dragMoveEvent(QDragMoveEvent* event) {
  // Without OnDragOver, every move is refused; an accepted move is shown as a move, not a copy.
  const bool accepted = OnDragOver && OnDragOver();
  event->setAccepted(accepted);
  if (accepted) event->setDropAction(Qt::MoveAction);
}

void TColumnList::dropEvent(QDropEvent* event) {
  if (!OnDragOver || !OnDragOver()) return event->ignore();
  event->acceptProposedAction();
  if (OnDrop) OnDrop();
}

}  // namespace zarvo
