#pragma once
// TSysAdminControlsPage: the system administration's page "Controls": the control file's
// rows (tool commands, language, error file, help file, template, wizard, paths), their
// editors and choosers, and the tools' wait flags.
#include <QString>

#include "core/settings/IniEditor.h"
#include "core/toolchain/ControlDefinition.h"
#include "ui/sysadmin/SysAdminPage.h"

class QCheckBox;
class QLineEdit;
class QTableWidget;

namespace zarvo {

class TSysAdminControlsPage : public TSysAdminPage {
 public:
  TSysAdminControlsPage(TSysAdmin& admin, TIniEditor& controlIni, const QString& homePath);

  // Fills the rows and wait flags from the control file and enables the page.
  void ReadControlRows();
  QString RowText(int row) const;

  void ControlBoxClick(int row);
  void FolderClick(int row);
  void StoreBtnClick();
  void CtrlSaveBtnClick();

  QTableWidget* ControlBox = nullptr;  // caption, row text, folder picture
  QLineEdit* ControlEdit = nullptr;
  QPushButton* StoreBtn = nullptr;
  QPushButton* CtrlSaveBtn = nullptr;
  QCheckBox* SimWait = nullptr;
  QCheckBox* DebugWait = nullptr;
  QCheckBox* RomSimWait = nullptr;

 private:
  void SetRowText(int row, const QString& text);
  // The rows, their pictures and the wait flags; the edit field always ends disabled.
  void SetControlsEnabled(bool enabled);
  void SetEditMode(bool editing);

  TIniEditor& FControlIni;
  TControlDialogValues FValues;  // the rows live in ControlBox
  int FEditRow = -1;             // the row ControlEdit holds
};

}  // namespace zarvo
