#pragma once
// The key-mapping dialog: every editor command and IDE command with its key; a changed
// key goes into the lexer library, which is then offered for saving when the IDE closes.
#include <QDialog>

class QKeySequenceEdit;
class QTableWidget;

namespace zarvo {

class TLexerLibrary;
class TSyntMemo;

class TKeyMappingDlg : public QDialog {
  Q_OBJECT

 public:
  // The editor lists the commands it knows; the library adds the IDE's own.
  TKeyMappingDlg(TSyntMemo& editor, TLexerLibrary& library, QWidget* parent);

  // Writes the changed keys into the library (on OK).
  void StoreChanges();

 private:
  void ShowRow(int row);
  void AssignKey();

  TLexerLibrary& FLibrary;
  QTableWidget* FTable = nullptr;
  QKeySequenceEdit* FKeyEdit = nullptr;
};

}  // namespace zarvo
