/*
 * Builds the "Find In Files" dialog and moves its state in and out. SetFields fills it from the
 * caller's histories and options, the user edits it, and Request reads the fields back into a
 * TFileSearchRequest. EnableFields runs after every edit of the find text, every change of the
 * Directories choice and every fill, keeping OK tied to a non-empty find text and the folder
 * controls to the Directories choice.
 */
#include "ui/search/FindInFilesDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/shared/DialogParts.h"
#include "ui/shared/FileDialogs.h"
#include "ui/shared/QtText.h"

namespace zarvo {
// searchInProj only enables or disables the project choice; SetFields steers away from it when it
// is disabled.
TFindInFilesDlg::TFindInFilesDlg(QWidget* parent, bool searchInProj) : QDialog(parent) {
  setObjectName(QStringLiteral("FindInFilesDlg"));
  setWindowTitle(QStringLiteral("Find In Files"));
  FindTextBox = HistoryBox(this, QStringLiteral("FindText"));
  CaseSensitive = new QCheckBox(QStringLiteral("&Case sensitive"));
  WholeWords = new QCheckBox(QStringLiteral("&Whole words only"));
  RegularExpressions = new QCheckBox(QStringLiteral("Reg&ular expressions"));
  ProjectFiles = new QRadioButton(QStringLiteral("Search all files in &project"));
  ProjectFiles->setToolTip(QStringLiteral("Search in Project only enabed after compile"));
  ProjectFiles->setEnabled(searchInProj);
  OpenFiles = new QRadioButton(QStringLiteral("Search all &open files"));
  Directories = new QRadioButton(QStringLiteral("Search in &directories"));
  DirectoryBox = HistoryBox(this, QStringLiteral("Directory"));
  BrowseButton = new QPushButton(QStringLiteral("&Browse ..."));
  IncludeSubDirs = new QCheckBox(QStringLiteral("Include subdirectories"));

  QGroupBox* options = GroupBox(QStringLiteral("Options"), {CaseSensitive, WholeWords, RegularExpressions});
  QGroupBox* where = GroupBox(QStringLiteral("Where"), {ProjectFiles, OpenFiles, Directories});
  // "&&" shows a literal ampersand in the Qt title instead of marking a shortcut.
  auto* folder = new QGroupBox(QStringLiteral("Search Directory Options && Mask "));
  auto* folderLayout = new QVBoxLayout(folder);
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(DirectoryBox, 1);
  folderRow->addWidget(BrowseButton);
  folderLayout->addLayout(folderRow);
  folderLayout->addWidget(IncludeSubDirs);
  auto* buttons = new QDialogButtonBox(this);
  OkButton = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
  OkButton->setDefault(true);

  auto* text = new QFormLayout;
  text->addRow(QStringLiteral("&Text to find:"), FindTextBox);
  auto* groups = new QHBoxLayout;
  groups->addWidget(options);
  groups->addWidget(where);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(text);
  layout->addLayout(groups);
  layout->addWidget(folder);
  layout->addWidget(buttons);

  // Choosing another place unchecks Directories, which emits toggled as well, so one handler
  // covers all three choices.
  connect(FindTextBox, &QComboBox::editTextChanged, this, [this] { EnableFields(); });
  connect(Directories, &QRadioButton::toggled, this, [this] { EnableFields(); });
  connect(BrowseButton, &QPushButton::clicked, this, [this] {
    // An empty result leaves the folder text unchanged.
    const QString chosen = ChooseFolder(this, QStringLiteral("Select folder to search"), DirectoryBox->currentText());
    if (!chosen.isEmpty()) DirectoryBox->setEditText(chosen);
  });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Run once so the controls start consistent with an empty find text: OK disabled, folder
  // controls off unless Directories is checked.
  EnableFields();
}

void TFindInFilesDlg::EnableFields() {
  OkButton->setEnabled(!FindTextBox->currentText().isEmpty());
  const bool folders = Directories->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{DirectoryBox, BrowseButton, IncludeSubDirs}) w->setEnabled(folders);
}

// Index 0 shows the first history entry; -1 on an empty history leaves the box blank. The final
// EnableFields covers the case where no control changed and no signal ran it.
void TFindInFilesDlg::SetFields(const QStringList& history, const QStringList& dirHistory,
                                const TSearchOptions& options, TSearchWhere where, bool includeSubDirs) {
  FindTextBox->clear();
  FindTextBox->addItems(history);
  FindTextBox->setCurrentIndex(history.isEmpty() ? -1 : 0);
  DirectoryBox->clear();
  DirectoryBox->addItems(dirHistory);
  DirectoryBox->setCurrentIndex(dirHistory.isEmpty() ? -1 : 0);
  CaseSensitive->setChecked(options.caseSensitive);
  WholeWords->setChecked(options.wholeWords);
  RegularExpressions->setChecked(options.regularExpressions);
  // When the dialog was built without project files, a saved project choice falls back to the open
  // files, so the disabled button is not the checked one.
  if (where == TSearchWhere::ProjectFiles && !ProjectFiles->isEnabled()) where = TSearchWhere::OpenFiles;
  (where == TSearchWhere::ProjectFiles ? ProjectFiles
   : where == TSearchWhere::Folders    ? Directories
                                       : OpenFiles)
      ->setChecked(true);
  IncludeSubDirs->setChecked(includeSubDirs);
  EnableFields();
}

// Reads the fields as they stand; folder and subfolder values are taken even when another place is
// chosen, and the caller adds the files and pages.
TFileSearchRequest TFindInFilesDlg::Request() const {
  TFileSearchRequest request;
  request.findText = S(FindTextBox->currentText());
  request.options.caseSensitive = CaseSensitive->isChecked();
  request.options.wholeWords = WholeWords->isChecked();
  request.options.regularExpressions = RegularExpressions->isChecked();
  request.where = ProjectFiles->isChecked()  ? TSearchWhere::ProjectFiles
                  : Directories->isChecked() ? TSearchWhere::Folders
                                             : TSearchWhere::OpenFiles;
  request.folder = S(DirectoryBox->currentText());
  request.includeSubDirs = IncludeSubDirs->isChecked();
  return request;
}

}  // namespace zarvo
