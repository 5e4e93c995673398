#pragma once
// TSysAdmin: the system administration dialog. Page "Controls" edits the control file
// (tool commands, wait flags, language, error file and its grammar, help file, template,
// wizard); page "Syntax" keeps the list of languages and edits a language's file of
// syntax items. Changes reach the main window at its next start, when it reads the control.
// Each page is a widget of its own; the dialog holds their state and shows their widgets.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>

#include "core/settings/EditorOptions.h"
#include "core/settings/IniEditor.h"
#include "core/toolchain/ControlDefinition.h"
#include "core/toolchain/LanguageFile.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace zarvo {

class TSysAdminControlsPage;
class TSysAdminSyntaxPage;

class TSysAdmin : public QDialog {
  Q_OBJECT

 public:
  // controlIni: the control file; ideConfig: the IDE configuration file, which holds the
  // section "Languages"; options: the editor's look for the syntax item editor.
  TSysAdmin(TIniEditor& controlIni, TIniEditor& ideConfig, const QString& homePath, const TEditorOptions& options,
            QWidget* parent);

  static constexpr int kMaxLanguages = 9;
  // The sixteen colours of the colour grid (0x00BBGGRR).
  static const std::array<TColor, 16> kGridColours;

  bool CtrlChanged = false;
  bool LangChanged = false;
  QString LangFName;  // the language file being edited
  TLanguageList LangList;

  QTabWidget* PageControl = nullptr;
  // Page "Controls".
  QTableWidget* ControlBox = nullptr;  // caption, row text, folder picture
  QLineEdit* ControlEdit = nullptr;
  QPushButton* StoreBtn = nullptr;
  QPushButton* CtrlSaveBtn = nullptr;
  QCheckBox* SimWait = nullptr;
  QCheckBox* DebugWait = nullptr;
  QCheckBox* RomSimWait = nullptr;
  // Page "Syntax".
  QListWidget* LangBox = nullptr;
  QLineEdit* NameField = nullptr;
  QLineEdit* ExtField = nullptr;
  QListWidget* SyntaxBox = nullptr;
  QLineEdit* ItemEdit = nullptr;
  QCheckBox* CaseBox = nullptr;
  enum TStyleButton { StyleNormal, StyleBold, StyleItalic };
  QButtonGroup* StyleGroup = nullptr;  // ids TStyleButton
  std::array<QToolButton*, 16> ColourGrid{};

  QString RowText(int row) const;
  // The colour the next stored item takes (0x00BBGGRR).
  TColor ItemColour() const;

  // Page "Controls".
  void ControlBoxClick(int row);
  void FolderClick(int row);
  void StoreBtnClick();
  void CtrlSaveBtnClick();
  // Page "Syntax".
  void LoadLanguage(const QString& name);
  void NewBtnClick();
  void NameFieldExit();
  void DeleteBtnClick();
  void EditBtnClick();
  void ItemStoreBtnClick();
  void DelBtnClick();
  void SaveBtnClick();
  void ColourClick(int index);

 protected:
  void showEvent(QShowEvent* event) override;
  // Closing offers a changed language and a changed control for saving.
  void done(int result) override;

 private:
  TIniEditor& FControlIni;
  TSysAdminControlsPage* FControlsPage = nullptr;
  TSysAdminSyntaxPage* FSyntaxPage = nullptr;
};

}  // namespace zarvo
