#pragma once
// TColumnList: a list of project names in four columns, and what a drag of a project carries.
#include <QListWidget>
#include <functional>

namespace zarvo {

// What a drag of a project carries.
inline constexpr const char* kProjectMimeType = "application/x-zarvo32-project";

// A list of project names in four columns, filled top to bottom. Book-page lists are
// where a drag starts, and a drop may end on them.
class TColumnList : public QListWidget {
 public:
  explicit TColumnList(QWidget* parent);

  std::function<bool()> OnStartDrag;  // false: nothing to drag
  std::function<bool()> OnDragOver;   // whether a drop would be accepted
  std::function<void()> OnDrop;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

}  // namespace zarvo
