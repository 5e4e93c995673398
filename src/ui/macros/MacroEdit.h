#pragma once
// TMacroEdit: the keyboard macro dialog. It holds the table of up to nineteen macros of the
// language in use, each a key combination and a short text, reads it from the language's
// macro file and writes it back.
#include <QDialog>
#include <QString>
#include <vector>

#include "core/settings/IniEditor.h"
#include "core/settings/MacroFile.h"

class QKeySequenceEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace zarvo {

class TMacroEdit : public QDialog {
  Q_OBJECT

 public:
  explicit TMacroEdit(QWidget* parent);

  // Empties the table, then fills it from the file at readPath; the table is saved to
  // writePath (the two differ while the program folder cannot be written).
  void LoadAll(const QString& readPath, const QString& writePath);
  // Writes the table to the macro file; false, after saying so, when it could not.
  bool SaveAll();
  // The caption names the language, without its extension.
  void SetLanguage(const QString& language);
  // The file the table is saved to; empty before the first load.
  QString MacroFile() const;

  // Row 1..19 of the table; its text with "\n" line breaks.
  QString RowKey(int row) const;
  QString RowText(int row) const;
  // The text of the first row whose key is `keyText` ("Ctrl+Shift+B"); empty for none.
  QString MacroFor(const QString& keyText) const;

  // Puts the key and text fields into row CurRow; false, after saying so, for a text that
  // holds one of the file's markers.
  bool StoreItemClick();
  void SaveAllClick();
  // Makes `row` the current one, after the question about an unstored item.
  void SelectRow(int row);

  QTableWidget* MacroTable;
  QKeySequenceEdit* HotKeyEdit;
  QPlainTextEdit* MacroText;
  QPushButton* SaveAllBtn;
  QPushButton* StoreItemBtn;
  int CurRow = 1;
  bool ItemChanged = false;
  bool TableChanged = false;

 public slots:
  // Closing asks about an unstored item, then saves: after a question when the table changed.
  void done(int result) override;

 private:
  void ItemQuestion();
  void ShowRow(int row);
  void FieldEdited();
  std::vector<TMacroItem> Rows() const;

  TIniEditor FIni;  // the macro file written
  bool FFilling = false;
};

}  // namespace zarvo
