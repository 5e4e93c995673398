#pragma once
// TSysOptDlg: "System Options": the unit folders every project searches, and three
// switches of the tool front end (show the compiler, show the assembler, the question
// after a build with messages).
#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QPushButton;

namespace zarvo {

class TOptionListBox;

struct TSystemSwitches {
  bool showCompile = true;
  bool showAssemble = true;
  bool errorPopup = true;
};

class TSysOptDlg : public QDialog {
  Q_OBJECT

 public:
  // beep: a folder the chooser cannot show beeps.
  TSysOptDlg(QWidget* parent, bool beep);

  QCheckBox* ShowCompileChk = nullptr;
  QCheckBox* ShowAssembleChk = nullptr;
  QCheckBox* ErrorPopupChk = nullptr;
  TOptionListBox* UnitPathBox = nullptr;
  QPushButton* UnitPathBtn = nullptr;

  void Load(const TSystemSwitches& switches, const std::vector<std::string>& folders);
  TSystemSwitches Switches() const;
  // The folders as listed (a folder in the field that was never added is not kept).
  std::vector<std::string> Folders();

 private:
  bool FBeep;
};

}  // namespace zarvo
