#pragma once
// TProjTABsel ("Project Name"): the book page a new project is registered on.
#include <QDialog>
#include <QStringList>
#include <array>

class QRadioButton;

namespace zarvo {

class TProjTABsel : public QDialog {
  Q_OBJECT

 public:
  // captions: the ten book pages' captions; itemIndex: the page chosen at first.
  TProjTABsel(QWidget* parent, const QStringList& captions, int itemIndex);

  std::array<QRadioButton*, 10> Items{};
  int ItemIndex() const;
};

}  // namespace zarvo
