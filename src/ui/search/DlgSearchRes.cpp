/*
 * Shows the hits of a search in a stay-on-top tool window. ShowResults makes one row per TSrchRec
 * and stores the match start and length in two item roles, in QString units. The delegate paints
 * each row in three pieces from those roles. Clicks emit MatchChosen with the row. Moves and
 * resizes write the geometry back into the referenced TSearchFormGeometry while the window is
 * visible. Leaving it, resizing it or pressing on empty list space emits FocusEditor.
 */
#include "ui/search/DlgSearchRes.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "ui/shared/QtText.h"

namespace zarvo {
namespace {

constexpr int kMatchStartRole = Qt::UserRole;
constexpr int kMatchLengthRole = Qt::UserRole + 1;

// A row in three pieces: the text before the match, the match in bold, the rest.
class TSearchRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    // Background and text colours are set here rather than by the style: white on highlight for a
    // selected row, black on base otherwise.
    painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    painter->setPen(selected ? Qt::white : Qt::black);
    const QString text = index.data(Qt::DisplayRole).toString();
    const int start = index.data(kMatchStartRole).toInt();
    const int length = index.data(kMatchLengthRole).toInt();
    QFont normal = option.font, bold = option.font;
    normal.setBold(false);
    bold.setBold(true);
    QRect place = option.rect.adjusted(2, 0, 0, 0);
    // QString::left and mid clamp their arguments, so an out-of-range start or length only yields
    // empty pieces. For example, "abc foo x" with start 4 and length 3 gives "abc ", "foo" and "
    // x".
    const QString pieces[] = {text.left(start), text.mid(start, length), text.mid(start + length)};
    for (int i = 0; i < 3; ++i) {
      const QFont& font = i == 1 ? bold : normal;
      painter->setFont(font);
      painter->drawText(place, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, pieces[i]);
      // Each piece starts where the previous one ended, measured in that piece's own font, so the
      // bold match pushes the rest further right.
      place.setLeft(place.left() + QFontMetrics(font).horizontalAdvance(pieces[i]));
    }
    painter->restore();
  }
};

}  // namespace

TDlgSearchRes::TDlgSearchRes(QWidget* parent, TSearchFormGeometry& geometry)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), FGeometry(geometry) {
  setObjectName(QStringLiteral("DlgSearchRes"));
  setWindowTitle(QStringLiteral("Global search results"));
  List = new QListWidget(this);
  List->setObjectName(QStringLiteral("ResultList"));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  List->setFont(font);
  List->setItemDelegate(new TSearchRowDelegate(List));
  List->setUniformItemSizes(true);
  // The filter on the viewport sees presses that land on no item; eventFilter uses them to hand
  // focus back.
  List->viewport()->installEventFilter(this);
  Note = new QLabel(this);
  Note->hide();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(List, 1);
  layout->addWidget(Note);
  // The window opens where its stored geometry says.
  setGeometry(FGeometry.posX, FGeometry.posY, FGeometry.sizeX, FGeometry.sizeY);
  connect(List, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit MatchChosen(List->row(item)); });
  connect(List, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { emit MatchChosen(List->row(item)); });
}

void TDlgSearchRes::ShowResults(const std::vector<TSrchRec>& hits, const QString& note) {
  List->clear();
  for (const TSrchRec& hit : hits) {
    const std::string row = SearchRowText(hit);
    // The start is clamped to the row's length so substr cannot throw; a length past the end is
    // cut off by substr itself.
    const std::size_t start = std::min(SearchRowMatchStart(hit), row.size());
    auto* item = new QListWidgetItem(Q(row), List);
    // The prefix and the match are each converted with Q and measured, so the roles count in the
    // same QString units that the delegate's left and mid use.
    item->setData(kMatchStartRole, static_cast<int>(Q(row.substr(0, start)).size()));
    item->setData(kMatchLengthRole,
                  static_cast<int>(Q(row.substr(start, static_cast<std::size_t>(hit.Length))).size()));
  }
  Note->setText(note);
  Note->setVisible(!note.isEmpty());
}

void TDlgSearchRes::StoreGeometry() {
  const QRect frame = geometry();
  // Writes straight into the configuration struct held by reference.
  FGeometry = {frame.x(), frame.y(), frame.width(), frame.height()};
}

void TDlgSearchRes::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Only while visible, so the constructor's setGeometry and moves of a hidden window do not
  // overwrite the stored values.
  if (isVisible()) StoreGeometry();
}

void TDlgSearchRes::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!isVisible()) return;
  StoreGeometry();
  // A resize stores the new size and also hands focus back to the editor.
  emit FocusEditor();
}

void TDlgSearchRes::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  emit FocusEditor();
}

bool TDlgSearchRes::eventFilter(QObject* watched, QEvent* event) {
  if (watched == List->viewport() && event->type() == QEvent::MouseButtonPress &&
      !List->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
    emit FocusEditor();
  // The press is not consumed, so the list still handles it.
  return QWidget::eventFilter(watched, event);
}

}  // namespace zarvo
