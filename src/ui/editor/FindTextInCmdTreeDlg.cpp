/*
 * Builds the Find Command dialog and checks its text on OK. CommandShortcutOf turns a text into
 * one key combination; accept uses it to refuse shortcut texts that name none, and the key-mapping
 * search compares the Keys column against its result. A refused text shows its message and leaves
 * the dialog open, because QDialog::accept is then not reached.
 */
#include "ui/editor/FindTextInCmdTreeDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/shared/DialogParts.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/ShortcutText.h"

namespace zarvo {
// The system form is tried first; only when it yields 0 is Qt's portable form parsed. A sequence
// of several keys, such as "Ctrl+K, Ctrl+C", has a count of 2 and gives an empty sequence.
QKeySequence CommandShortcutOf(const QString& text) {
  const QKeyCombination key = ShortCutFromText(text);
  if (key.toCombined() != 0) return QKeySequence(key);
  const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
  if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) return {};
  return sequence;
}

TFindTextInCmdTreeDlg::TFindTextInCmdTreeDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FindTextInCmdTreeDlg"));
  setWindowTitle(QStringLiteral("Find Command"));
  FindTextBox = HistoryBox(this, QStringLiteral("FindText"));
  CaseSensitiveBox = new QCheckBox(QStringLiteral("&Case sensitive"));
  WholeWordsBox = new QCheckBox(QStringLiteral("&Whole words only"));
  CaptionScope = new QRadioButton(QStringLiteral("&Caption"));
  ShortcutScope = new QRadioButton(QStringLiteral("&Shortcut"));
  CommandIdScope = new QRadioButton(QStringLiteral("C&ommand ID"));
  // Caption starts checked, so Scope has an answer before the user picks one.
  CaptionScope->setChecked(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

  auto* text = new QFormLayout;
  text->addRow(QStringLiteral("&Text to find:"), FindTextBox);
  auto* groups = new QHBoxLayout;
  groups->addWidget(GroupBox(QStringLiteral("Options"), {CaseSensitiveBox, WholeWordsBox}));
  groups->addWidget(GroupBox(QStringLiteral("Scope"), {CaptionScope, ShortcutScope, CommandIdScope}));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(text);
  layout->addLayout(groups);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &TFindTextInCmdTreeDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString TFindTextInCmdTreeDlg::FindText() const { return FindTextBox->currentText(); }

// With Shortcut and Command ID unchecked, the scope falls back to Caption.
TCommandFindScope TFindTextInCmdTreeDlg::Scope() const {
  if (ShortcutScope->isChecked()) return TCommandFindScope::Shortcut;
  if (CommandIdScope->isChecked()) return TCommandFindScope::CommandId;
  return TCommandFindScope::Caption;
}

bool TFindTextInCmdTreeDlg::CaseSensitive() const { return CaseSensitiveBox->isChecked(); }
bool TFindTextInCmdTreeDlg::WholeWords() const { return WholeWordsBox->isChecked(); }

// The text is trimmed before each test, so " 12 " passes as a command number while "12a" or "" is
// refused; FindText itself still returns the untrimmed text.
void TFindTextInCmdTreeDlg::accept() {
  const QString text = FindText().trimmed();
  QString refusal;
  if (text.isEmpty()) {
    refusal = QStringLiteral("The search string can not be blank.");
  } else if (Scope() == TCommandFindScope::Shortcut) {
    if (CommandShortcutOf(text).isEmpty()) refusal = QStringLiteral("Invalid shortcut.");
  } else if (Scope() == TCommandFindScope::CommandId) {
    bool number = false;
    text.toInt(&number);
    if (!number) refusal = QStringLiteral("'%1' is not a valid integer value").arg(text);
  }
  if (!refusal.isEmpty()) {
    MessageDlgC(refusal, TMsgDlgType::Error, QMessageBox::Ok);
    return;
  }
  QDialog::accept();
}

}  // namespace zarvo
