#pragma once
// TfmCodeFormatterConfig ("Beautifierer Configuration"): the beautifier's settings on five
// pages, with a context menu that resets them to the built-in or a named configuration and
// imports or exports a settings file.
#include <QDialog>

#include "core/beautifier/CodeFormatterSettings.h"

class QCheckBox;
class QComboBox;
class QMenu;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace zarvo {

class TfmCodeFormatterConfig : public QDialog {
  Q_OBJECT

 public:
  TfmCodeFormatterConfig(const TCodeFormatterEngineSettings& settings, QWidget* parent);

  // Shows the dialog on a copy of the settings; only OK writes the copy back.
  static bool Execute(TCodeFormatterSettings& settings, QWidget* parent = nullptr);

  // The controls show the values / the values the controls show.
  void SetData(const TCodeFormatterEngineSettings& settings);
  TCodeFormatterEngineSettings GetData() const;

  // The spacing grid's choice in a row (0 "None" to 3 "Before and after").
  QComboBox* SpacingCombo(int row) const;

  QTabWidget* pcMain = nullptr;
  // "Capitalization"
  QCheckBox* chkUpperCompDirectives = nullptr;
  QCheckBox* chkUpperNumbers = nullptr;
  QComboBox* cmbReservedCase = nullptr;
  QComboBox* cmbStandDirectivesCase = nullptr;
  QComboBox* cmbIdentifiersCase = nullptr;
  // "Spacing"
  QTableWidget* grdSpacing = nullptr;
  // "Line Breaks": shown only, never stored
  QCheckBox* chkWrapLines = nullptr;
  QSpinBox* spnWrapPosition = nullptr;
  QCheckBox* chkBlankProc = nullptr;
  QCheckBox* chkBlankSubProc = nullptr;
  // "Misc."
  QCheckBox* chkNoFeedBeforeThen = nullptr;
  QCheckBox* chkIndentBegin = nullptr;
  // "Info"
  QPlainTextEdit* mmoInfo = nullptr;

  // The context menu: "Reset to" (mResetTo), "Import ...", "Export ...".
  QMenu* pmMain = nullptr;
  QMenu* mResetTo = nullptr;

  void ResetToDefaultClick();
  void ResetToNamedClick(const QString& name);
  void ImportClick();
  void ExportClick();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QWidget* BuildCapitalizationPage();
  QWidget* BuildSpacingPage();
  QWidget* BuildLineBreaksPage();
  QWidget* BuildMiscPage();
  QWidget* BuildInfoPage();
  void BuildPopupMenu();
};

}  // namespace zarvo
