#pragma once
// TBookTabs: the strip of the ten book pages' tabs in the project administration.
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "core/projects/ProjectRegistry.h"

namespace zarvo {

// The book pages' tab strip: two rows of five button-style tabs, 100 by 20 pixels, first
// row A to E, second row F to J. A project dragged from a list is put down on a tab.
class TBookTabs : public QWidget {
 public:
  static constexpr int kTabWidth = 100;
  static constexpr int kTabHeight = 20;
  explicit TBookTabs(QWidget* parent);

  QString Caption(int page) const { return FCaptions[page]; }
  void SetCaption(int page, const QString& caption);
  int CurrentIndex() const { return FCurrent; }
  void SetCurrentIndex(int page);
  // The page a drop at this point goes to, or -1: the first row for y 4 to 15, else the
  // second; the columns x 5-95, 105-195, 205-295, 305-395, 405-495.
  static int DropPageAt(QPoint at);

  std::function<void(int page)> OnSelect;     // the user chose a tab
  std::function<bool(QPoint at)> OnDragOver;  // whether a drop here is accepted
  std::function<void()> OnDrop;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  static QRect TabRect(int page);
  std::array<QString, kBookPageCount> FCaptions;
  int FCurrent = 0;
};

}  // namespace zarvo
