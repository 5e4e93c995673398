/*
 * Extends the find dialog with a replacement text, two options and two buttons that emit their own
 * signals. It adds them to the layouts the base class exposes. TakeFrom and GiveTo run the base
 * class's part first and then move the extra fields.
 */
#include "ui/search/ReplaceTextDlg.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>

#include "ui/search/EditorFinder.h"
#include "ui/shared/DialogParts.h"

namespace zarvo {

TReplaceTextDlg::TReplaceTextDlg(QWidget* parent) : TFindTextDlg(parent) {
  setObjectName(QStringLiteral("ReplaceTextDlg"));
  setWindowTitle(QStringLiteral("Replace Text"));
  ReplaceTextBox = HistoryBox(this, QStringLiteral("ReplaceText"));
  FTextRows->addRow(QStringLiteral("Replace w&ith:"), ReplaceTextBox);
  PromptOnReplace = new QCheckBox(QStringLiteral("&Prompt on replace"));
  ReplaceWithTemplate = new QCheckBox(QStringLiteral("Replace &with template"));
  // Item 0 of the option row is the "Options" group, the first group the base class adds, so the
  // new checks go under the find options.
  auto* options = static_cast<QGroupBox*>(FOptionGroups->itemAt(0)->widget());
  options->layout()->addWidget(PromptOnReplace);
  options->layout()->addWidget(ReplaceWithTemplate);

  // Here the matches are replaced, not counted, and the search stays in the page.
  FindAllButton->hide();
  FindInFilesButton->hide();
  ReplaceButton = new QPushButton(QStringLiteral("&Replace"));
  ReplaceAllButton = new QPushButton(QStringLiteral("Replace &All"));
  FButtons->insertWidget(1, ReplaceButton);
  FButtons->insertWidget(2, ReplaceAllButton);
  connect(ReplaceButton, &QPushButton::clicked, this, &TReplaceTextDlg::ReplaceRequested);
  connect(ReplaceAllButton, &QPushButton::clicked, this, &TReplaceTextDlg::ReplaceAllRequested);
  // A template names the pattern's groups: it goes with regular expressions only.
  const auto enableTemplate = [this] { ReplaceWithTemplate->setEnabled(RegularExpressions->isChecked()); };
  connect(RegularExpressions, &QCheckBox::toggled, this, enableTemplate);
  // Connected after the base class's handler, and Qt calls slots in connection order, so
  // FindButton's state is already updated when it is copied.
  connect(FindTextBox, &QComboBox::editTextChanged, this, [this] {
    ReplaceButton->setEnabled(FindButton->isEnabled());
    ReplaceAllButton->setEnabled(FindButton->isEnabled());
  });
  enableTemplate();
}

void TReplaceTextDlg::TakeFrom(const TEditorFinder& finder) {
  TFindTextDlg::TakeFrom(finder);
  // A new blocker, since the base class's one ended with its call.
  const QSignalBlocker block(this);
  ReplaceTextBox->clear();
  ReplaceTextBox->addItems(finder.ReplaceHistory);
  ReplaceTextBox->setEditText(finder.ReplaceText);
  PromptOnReplace->setChecked(finder.Options.promptOnReplace);
  ReplaceWithTemplate->setChecked(finder.Options.replaceTemplate);
  // Set by hand, because the toggled handler runs only on a change.
  ReplaceWithTemplate->setEnabled(RegularExpressions->isChecked());
  ReplaceButton->setEnabled(FindButton->isEnabled());
  ReplaceAllButton->setEnabled(FindButton->isEnabled());
}

void TReplaceTextDlg::GiveTo(TEditorFinder& finder) const {
  TFindTextDlg::GiveTo(finder);
  finder.ReplaceText = ReplaceTextBox->currentText();
  finder.Options.promptOnReplace = PromptOnReplace->isChecked();
  // A template counts only with regular expressions on, whatever the check box holds.
  finder.Options.replaceTemplate = ReplaceWithTemplate->isChecked() && RegularExpressions->isChecked();
}

}  // namespace zarvo
