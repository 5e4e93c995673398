#pragma once
// TFindTextInCmdTreeDlg ("Find Command"): what the key-mapping dialog looks for, a command
// by caption, by shortcut or by command number. OK checks the text against the scope
// chosen and keeps the dialog open with a message when it does not fit.
#include <QDialog>
#include <QKeySequence>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace zarvo {

enum class TCommandFindScope { Caption, Shortcut, CommandId };

// The one key combination a text names, in the system's form ("Shift+Ctrl+B") or Qt's
// ("Ctrl+Shift+B"); empty when the text names none.
QKeySequence CommandShortcutOf(const QString& text);

class TFindTextInCmdTreeDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TFindTextInCmdTreeDlg(QWidget* parent);

  QString FindText() const;
  TCommandFindScope Scope() const;
  bool CaseSensitive() const;
  bool WholeWords() const;

  QComboBox* FindTextBox = nullptr;
  QCheckBox* CaseSensitiveBox = nullptr;
  QCheckBox* WholeWordsBox = nullptr;
  QRadioButton* CaptionScope = nullptr;
  QRadioButton* ShortcutScope = nullptr;
  QRadioButton* CommandIdScope = nullptr;

  void accept() override;
};

}  // namespace zarvo
