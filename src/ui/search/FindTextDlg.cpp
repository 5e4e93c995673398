/*
 * Builds the find dialog, which works on the finder without holding it: TakeFrom copies the
 * finder's texts and options into the controls, GiveTo copies them back, and the buttons only emit
 * signals for the commands to act on. Any edit of the text or toggle of an option emits
 * SearchChanged and puts the caption back to "&Find", so the next search starts afresh; SearchDone
 * makes it "&Find Next" after a hit. The protected layouts let the replace dialog add its own
 * rows, options and buttons.
 */
#include "ui/search/FindTextDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/search/EditorFinder.h"
#include "ui/shared/DialogParts.h"

namespace zarvo {
TFindTextDlg::TFindTextDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FindTextDlg"));
  setWindowTitle(QStringLiteral("Find Text"));
  FindTextBox = HistoryBox(this, QStringLiteral("FindText"));
  CaseSensitive = new QCheckBox(QStringLiteral("&Case sensitive"));
  WholeWords = new QCheckBox(QStringLiteral("&Whole words only"));
  RegularExpressions = new QCheckBox(QStringLiteral("Reg&ular expressions"));
  ForwardOnly = new QRadioButton(QStringLiteral("Forwar&d only"));
  BackwardOnly = new QRadioButton(QStringLiteral("&Backward only"));
  EntireScope = new QRadioButton(QStringLiteral("&Entire scope"));
  EntireDocument = new QRadioButton(QStringLiteral("E&ntire document"));
  SelectedText = new QRadioButton(QStringLiteral("&Selected text"));
  FindButton = new QPushButton(QStringLiteral("&Find"));
  FindAllButton = new QPushButton(QStringLiteral("Find &All"));
  FindInFilesButton = new QPushButton(QStringLiteral("Find in Files"));
  CancelButton = new QPushButton(QStringLiteral("&Close"));
  FindButton->setDefault(true);

  auto* texts = new QFormLayout;
  texts->addRow(QStringLiteral("&Text to find:"), FindTextBox);
  FTextRows = texts;
  FOptionGroups = new QHBoxLayout;
  FOptionGroups->addWidget(GroupBox(QStringLiteral("Options"), {CaseSensitive, WholeWords, RegularExpressions}));
  FOptionGroups->addWidget(GroupBox(QStringLiteral("Direction and Origin"), {ForwardOnly, BackwardOnly, EntireScope}));
  FOptionGroups->addWidget(GroupBox(QStringLiteral("Scope"), {EntireDocument, SelectedText}));
  auto* left = new QVBoxLayout;
  left->addLayout(texts);
  left->addLayout(FOptionGroups);
  left->addStretch();
  FButtons = new QVBoxLayout;
  for (QPushButton* button : {FindButton, FindAllButton, FindInFilesButton, CancelButton}) FButtons->addWidget(button);
  FButtons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(FButtons);

  connect(FindTextBox, &QComboBox::editTextChanged, this, [this] {
    EnableButtons();
    Changed();
  });
  // A radio button emits toggled both when checked and when unchecked, so one switch emits
  // SearchChanged twice; each only resets the search.
  for (QAbstractButton* option :
       std::initializer_list<QAbstractButton*>{CaseSensitive, WholeWords, RegularExpressions, ForwardOnly, BackwardOnly,
                                               EntireScope, EntireDocument, SelectedText})
    connect(option, &QAbstractButton::toggled, this, [this] { Changed(); });
  connect(FindButton, &QPushButton::clicked, this, &TFindTextDlg::FindRequested);
  connect(FindAllButton, &QPushButton::clicked, this, &TFindTextDlg::FindAllRequested);
  // The dialog closes first, then the commands open the find-in-files dialog.
  connect(FindInFilesButton, &QPushButton::clicked, this, [this] {
    reject();
    emit FindInFilesRequested();
  });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  EnableButtons();
}

void TFindTextDlg::EnableButtons() {
  const bool haveText = !FindTextBox->currentText().isEmpty();
  for (QPushButton* button : {FindButton, FindAllButton, FindInFilesButton}) button->setEnabled(haveText);
}

void TFindTextDlg::Changed() {
  FindButton->setText(QStringLiteral("&Find"));
  emit SearchChanged();
}

void TFindTextDlg::TakeFrom(const TEditorFinder& finder) {
  // QSignalBlocker silences only this dialog's own signals: the controls still run their handlers,
  // but SearchChanged does not reach the finder while the fields are filled.
  const QSignalBlocker block(this);
  FindTextBox->clear();
  FindTextBox->addItems(finder.FindHistory);
  FindTextBox->setEditText(finder.FindText);
  // The whole text is selected so typing replaces it.
  FindTextBox->lineEdit()->selectAll();
  const TSearchOptions& o = finder.Options;
  CaseSensitive->setChecked(o.caseSensitive);
  WholeWords->setChecked(o.wholeWords);
  RegularExpressions->setChecked(o.regularExpressions);
  (o.backward ? BackwardOnly : o.entireScope ? EntireScope : ForwardOnly)->setChecked(true);
  (o.selectedOnly ? SelectedText : EntireDocument)->setChecked(true);
  // Set here as well, for when no control changes value and Changed never runs.
  FindButton->setText(QStringLiteral("&Find"));
  EnableButtons();
}

void TFindTextDlg::GiveTo(TEditorFinder& finder) const {
  finder.FindText = FindTextBox->currentText();
  TSearchOptions& o = finder.Options;
  o.caseSensitive = CaseSensitive->isChecked();
  o.wholeWords = WholeWords->isChecked();
  o.regularExpressions = RegularExpressions->isChecked();
  o.backward = BackwardOnly->isChecked();
  o.entireScope = EntireScope->isChecked();
  o.selectedOnly = SelectedText->isChecked();
}

void TFindTextDlg::SearchDone(bool found) {
  if (found) {
    FindButton->setText(QStringLiteral("&Find Next"));
    return;
  }
  // The text not found is selected so the next typing replaces it.
  FindTextBox->setFocus();
  FindTextBox->lineEdit()->selectAll();
}

}  // namespace zarvo
