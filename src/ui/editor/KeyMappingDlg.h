#pragma once
// The key-mapping dialog: every editor command and IDE command with its key; a changed
// key goes into the lexer library, which is then offered for saving when the IDE closes.
#include <QDialog>

#include "ui/editor/FindTextInCmdTreeDlg.h"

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
  // Asks what to look for ("Find Command") and selects the next row that has it.
  void FindClick();
  // The next row after the current one (around the end) whose caption holds the text,
  // whose keys are the shortcut or whose command number is the number; -1 for none.
  int FindCommand(const QString& text, TCommandFindScope scope, bool caseSensitive, bool wholeWords) const;

 private:
  void ShowRow(int row);
  void AssignKey();

  TLexerLibrary& FLibrary;
  TFindTextInCmdTreeDlg* FFindDlg = nullptr;
  QTableWidget* FTable = nullptr;
  QKeySequenceEdit* FKeyEdit = nullptr;
};

}  // namespace zarvo
