#pragma once
// TPickBox: the error list, a list whose rows carry a narrow red button numbered "0" to
// "9" in front of the text; a click on the button or the row picks that message.
#include <QListWidget>

namespace zarvo {

class TPickBox : public QListWidget {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 17;
  static constexpr int kButtonWidth = 12;

  explicit TPickBox(QWidget* parent);

  void AddRow(const QString& text);
  QString RowText(int row) const;

 signals:
  void Picked(int row);
};

}  // namespace zarvo
