#pragma once
// TOptionListBox: an editable combo box over a TOptionList, with its "Add" and "Delete"
// buttons: the box's text is the list's field, its items the list.
#include <QWidget>
#include <string>
#include <vector>

#include "core/projects/OptionList.h"

class QComboBox;
class QPushButton;

namespace zarvo {

class TOptionListBox : public QWidget {
  Q_OBJECT

 public:
  // capacity 0: no limit; a full list refuses "Add" with a message.
  TOptionListBox(const QString& objectName, TItemMatch match, std::size_t capacity, QWidget* parent);

  QComboBox* Box = nullptr;
  QPushButton* AddBtn = nullptr;
  QPushButton* DeleteBtn = nullptr;

  void Show(const std::vector<std::string>& items);
  void SetField(const QString& text);
  // The list as the box holds it now.
  std::vector<std::string> Items();
  // The list with the field's text moved to the front.
  std::vector<std::string> ItemsFieldFirst();

 private:
  void TakeField();
  void Refill();

  TOptionList FList;
  std::size_t FCapacity;
};

}  // namespace zarvo
