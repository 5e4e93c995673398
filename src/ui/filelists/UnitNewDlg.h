#pragma once
// TUnitNewDlg: a new unit from the unit template. The name field gives the unit's name and
// its ".pas" file, put into the project folder, the compiler's folder or one of the
// project's unit paths; the unit is written, opened in a page, and listed in the project
// when "add to Unit list" is used.
#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "ui/workspace/IEditorPages.h"
#include "ui/workspace/Workspace.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zarvo {

class TFileLists;

class TUnitNewDlg : public QDialog {
  Q_OBJECT

 public:
  TUnitNewDlg(const TWorkspace& work, TFileLists& lists, IEditorPages& pages, bool mayAdd, QWidget* parent = nullptr);

  // Reads the unit template and shows the dialog; without a readable template it says so
  // and shows nothing.
  int Run();
  // Checks the name field and the chosen folder; enables "OK" and "add to Unit list".
  void CheckName();
  void OkClick();
  void AddClick();
  // The unit paths of the project file, the first one shown.
  void LoadUnitPaths();

  // The file of the unit this dialog wrote; empty when none was written.
  QString Created;

  std::vector<std::string> UnitStrings;
  QString UName, FName;
  bool FNameOk = false, UNameOk = false, canAdd;

  QLineEdit* FNameEdit = nullptr;
  QPushButton* CheckBtn = nullptr;
  QRadioButton* UnitPathChk = nullptr;
  QRadioButton* ProjPathChk = nullptr;
  QRadioButton* HomePathChk = nullptr;
  QComboBox* UnitPathBox = nullptr;
  QPushButton* NewPathBtn = nullptr;
  QLabel* FNameBev = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* AbortBtn = nullptr;
  QPushButton* AddBtn = nullptr;

 private:
  QString ChosenFolder() const;
  // Writes the unit and opens it; false, after saying so, when it could not be written.
  bool CreateUnit();
  void Refuse(const QString& text);

  TWorkspace FWork;
  TFileLists& FLists;
  IEditorPages& FPages;
  bool FChecking = false;
};

}  // namespace zarvo
