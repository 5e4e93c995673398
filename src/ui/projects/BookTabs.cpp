/*
 * Draws ten book-page tabs as push buttons in a fixed 500 by 40 grid and turns clicks and drags
 * into callbacks. The widget keeps only the captions and the current page. OnSelect, OnDragOver
 * and OnDrop let the owner decide what a choice or a drop means. A drag enters only with the
 * project MIME type, and both each move and the drop itself ask OnDragOver with the point.
 */
#include "ui/projects/BookTabs.h"

#include <QDragMoveEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include "ui/projects/ColumnList.h"

namespace zarvo {

TBookTabs::TBookTabs(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabControl"));
  setAcceptDrops(true);
  // The size is fixed at 5×100 by 2×20 = 500×40 pixels, so TabRect and DropPageAt can work by
  // plain arithmetic.
  setFixedSize(sizeHint());
  setContextMenuPolicy(Qt::CustomContextMenu);
}

QSize TBookTabs::sizeHint() const { return {5 * kTabWidth, 2 * kTabHeight}; }

// For page 7: column 7 % 5 = 2 and row 7 / 5 = 1, which gives x 200, y 20, 100 by 20.
QRect TBookTabs::TabRect(int page) { return {(page % 5) * kTabWidth, (page / 5) * kTabHeight, kTabWidth, kTabHeight}; }

void TBookTabs::SetCaption(int page, const QString& caption) {
  FCaptions[page] = caption;
  update();
}

void TBookTabs::SetCurrentIndex(int page) {
  FCurrent = page;
  update();
}

int TBookTabs::DropPageAt(QPoint at) {
  // Any y outside 4..15 counts as the second row. For example, (210, 30) gives row 1 and column 2
  // (205..295), so page 7, while x 98 falls between columns and gives -1.
  const int row = at.y() >= 4 && at.y() <= 15 ? 0 : 1;
  for (int column = 0; column < 5; ++column)
    if (at.x() >= column * kTabWidth + 5 && at.x() <= column * kTabWidth + 95) return row * 5 + column;
  return -1;
}

void TBookTabs::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int page = 0; page < kBookPageCount; ++page) {
    QStyleOptionButton option;
    option.initFrom(this);
    // Each tab is inset by one pixel, so neighbouring tabs keep a gap.
    option.rect = TabRect(page).adjusted(1, 1, -1, -1);
    option.text = FCaptions[page];
    option.state |= page == FCurrent ? QStyle::State_Sunken | QStyle::State_On : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
  }
}

void TBookTabs::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  for (int page = 0; page < kBookPageCount; ++page)
    if (TabRect(page).contains(event->position().toPoint()) && page != FCurrent) {
      SetCurrentIndex(page);
      if (OnSelect) OnSelect(page);
    }
}

void TBookTabs::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(QLatin1String(kProjectMimeType))) event->acceptProposedAction();
}

void TBookTabs::dragMoveEvent(QDragMoveEvent* event) {
  // Without OnDragOver, every move is refused.
  const bool accepted = OnDragOver && OnDragOver(event->position().toPoint());
  event->setAccepted(accepted);
  if (accepted) event->setDropAction(Qt::MoveAction);
}

void TBookTabs::dropEvent(QDropEvent* event) {
  // The drop is checked once more at its own point; a refused drop is ignored, and OnDrop is not
  // called.
  if (!OnDragOver || !OnDragOver(event->position().toPoint())) return event->ignore();
  event->acceptProposedAction();
  if (OnDrop) OnDrop();
}

}  // namespace zarvo
