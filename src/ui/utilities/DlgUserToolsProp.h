#pragma once
// TDlgUserToolsProp ("User Tool  Properties"): one user tool's title, program, working
// folder and parameters. OK keeps the dialog open on an empty title (with a beep) and on a
// tool that could not be stored as it is (a title another tool has, one the configuration
// would misread, a value too long to read back), saying why.
#include <QDialog>

#include "core/settings/IniEditor.h"
#include "core/toolchain/UserTools.h"

class QLineEdit;

namespace zarvo {

class TDlgUserToolsProp : public QDialog {
  Q_OBJECT

 public:
  // titles: those stored now; oldTitle: the tool being edited, empty when adding.
  TDlgUserToolsProp(QWidget* parent, const TUserTool& tool, TStringList titles, std::string oldTitle);

  QLineEdit* Title = nullptr;
  QLineEdit* Program = nullptr;
  QLineEdit* WorkingDir = nullptr;
  QLineEdit* Parameters = nullptr;

  TUserTool Tool() const;
  void ProgramBtnClick();
  void WorkingDirBtnClick();

  void done(int result) override;

 private:
  // Where the choosers start: the program's folder, else the user's data folder.
  QString StartFolder() const;

  TStringList FTitles;
  std::string FOldTitle;
};

}  // namespace zarvo
