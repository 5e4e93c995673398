#pragma once
// TDlgUserTools ("User Tools Setup"): the user tools' titles, sorted, with "Add ...",
// "Delete", "Edit" and "Close". Each change is written to the "UserTools" section at once.
#include <QDialog>

#include "core/settings/IniEditor.h"

class QListWidget;
class QPushButton;

namespace zarvo {

class TDlgUserTools : public QDialog {
  Q_OBJECT

 public:
  TDlgUserTools(QWidget* parent, TIniEditor& ini, const QStringList& toolList);

  QListWidget* List = nullptr;
  QPushButton* AddBtn = nullptr;
  QPushButton* DeleteBtn = nullptr;
  QPushButton* EditBtn = nullptr;

  void AddBtnClick();
  void EditBtnClick();
  void DeleteBtnClick();

 private:
  // Asks for the tool in the properties dialog and stores it; false when cancelled.
  bool AskAndStore(const std::string& oldTitle);
  void EnableButtons();

  TIniEditor& FIni;
};

}  // namespace zarvo
