/*
 * Shows the control rows as a three-column table of caption, text and an optional folder picture,
 * and keeps the read values in FValues. ReadControlRows loads the file into FValues and the table.
 * Clicks route by row and column: the language row opens the mask dialog, the error row opens the
 * error dialog, the help and template rows open a file chooser, a folder picture opens a program
 * chooser, and any other row is edited in ControlEdit and stored with Store or Return. Every
 * accepted change sets the dialog's CtrlChanged flag. CtrlSaveBtnClick writes the values back and
 * leaves the page disabled until ReadControlRows runs again.
 */
#include "ui/sysadmin/SysAdminControlsPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/common/Paths.h"
#include "ui/shared/FileDialogs.h"
#include "ui/shared/QtText.h"
#include "ui/sysadmin/ErrDefDlg.h"
#include "ui/sysadmin/MaskDlg.h"
#include "ui/sysadmin/SysAdmin.h"

namespace zarvo {
namespace {

// Column indices of the table: caption, row text and folder picture.
enum TColumn { ColCaption, ColText, ColFolder };

// Captions of the rows behind the ten tools.
constexpr const char* kOtherCaptions[kControlRowCount - kToolCount] = {"Syntax",   "ErrorFile", "HelpFile",
                                                                       "Template", "AppWizard", "DOS paths"};

// Titles of the choosers behind the folder pictures: rows 0 to 9, then the wizard.
constexpr const char* kExeTitles[kToolCount] = {
    "Select Exe for Make",      "Select Exe for Compile",  "Select Exe for Link",      "Select Exe for Post Processor",
    "Select Exe for Simulator", "Select Exe for Debugger", "Select Exe for Assembler", "Select Exe for DisAssembler",
    "Select Exe for Optimiser", "Select Exe for Prommer"};
constexpr const char* kWizardTitle = "Select Exe for Application Wizard";

// The tool rows and the wizard row are the only ones whose commands can be picked with a program
// chooser.
bool HasFolderPicture(int row) { return row < static_cast<int>(kToolCount) || row == crAppWiz; }

}  // namespace

TSysAdminControlsPage::TSysAdminControlsPage(TSysAdmin& admin, TIniEditor& controlIni, const QString& homePath)
    : TSysAdminPage(admin, homePath), FControlIni(controlIni) {
  // The cells are not edited in place; every change goes through ControlEdit, a dialog or a
  // chooser.
  ControlBox = new QTableWidget(static_cast<int>(kControlRowCount), 3, this);
  ControlBox->setObjectName(QStringLiteral("ControlBox"));
  ControlBox->horizontalHeader()->hide();
  ControlBox->verticalHeader()->hide();
  ControlBox->verticalHeader()->setDefaultSectionSize(22);
  ControlBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ControlBox->setSelectionBehavior(QAbstractItemView::SelectRows);
  ControlBox->setSelectionMode(QAbstractItemView::SingleSelection);
  ControlBox->horizontalHeader()->setSectionResizeMode(ColText, QHeaderView::Stretch);
  ControlBox->setColumnWidth(ColCaption, 100);
  ControlBox->setColumnWidth(ColFolder, 28);
  const QIcon folder = style()->standardIcon(QStyle::SP_DirOpenIcon);
  for (int row = 0; row < static_cast<int>(kControlRowCount); ++row) {
    // Tool rows take their caption from ToolRoles. Later rows index kOtherCaptions by row -
    // kToolCount, so that array must follow the row order after the tools.
    const char* caption =
        row < static_cast<int>(kToolCount) ? ToolRoles()[row].rowCaption : kOtherCaptions[row - kToolCount];
    ControlBox->setItem(row, ColCaption, new QTableWidgetItem(QLatin1String(caption)));
    // Every cell gets an item now, so RowText and SetRowText can use item() without a null check.
    ControlBox->setItem(row, ColText, new QTableWidgetItem);
    auto* picture = new QTableWidgetItem;
    if (HasFolderPicture(row)) picture->setIcon(folder);
    ControlBox->setItem(row, ColFolder, picture);
  }
  // Only the folder column of a row with a picture opens the chooser. Any other cell, including
  // the empty folder cell of another row, acts as a row click.
  connect(ControlBox, &QTableWidget::cellClicked, this, [this](int row, int column) {
    if (column == ColFolder && HasFolderPicture(row))
      FolderClick(row);
    else
      ControlBoxClick(row);
  });

  ControlEdit = new QLineEdit(this);
  ControlEdit->setObjectName(QStringLiteral("ControlEdit"));
  StoreBtn = Button(this, "StoreBtn", QStringLiteral("store"));
  connect(StoreBtn, &QPushButton::clicked, this, &TSysAdminControlsPage::StoreBtnClick);
  // Return in the edit stores the row, just like the store button.
  connect(ControlEdit, &QLineEdit::returnPressed, this, &TSysAdminControlsPage::StoreBtnClick);

  SimWait = new QCheckBox(QStringLiteral("wait for Simulator"), this);
  SimWait->setObjectName(QStringLiteral("SimWait"));
  DebugWait = new QCheckBox(QStringLiteral("wait for Debugger"), this);
  DebugWait->setObjectName(QStringLiteral("DebugWait"));
  RomSimWait = new QCheckBox(QStringLiteral("wait for Prommer"), this);
  RomSimWait->setObjectName(QStringLiteral("RomSimWait"));
  for (QCheckBox* wait : {SimWait, DebugWait, RomSimWait})
    connect(wait, &QCheckBox::clicked, this, [this] { FAdmin.CtrlChanged = true; });
  CtrlSaveBtn = Button(this, "CtrlSaveBtn", QStringLiteral("Save"));
  connect(CtrlSaveBtn, &QPushButton::clicked, this, &TSysAdminControlsPage::CtrlSaveBtnClick);

  auto* editRow = new QHBoxLayout;
  editRow->addWidget(ControlEdit, 1);
  editRow->addWidget(StoreBtn);
  auto* waitRow = new QHBoxLayout;
  waitRow->addWidget(SimWait);
  waitRow->addWidget(DebugWait);
  waitRow->addWidget(RomSimWait);
  waitRow->addStretch(1);
  waitRow->addWidget(CtrlSaveBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ControlBox, 1);
  layout->addLayout(editRow);
  layout->addLayout(waitRow);
}

void TSysAdminControlsPage::ReadControlRows() {
  // The zarvo:: qualifier reaches the free function that this member's own name hides.
  FValues = zarvo::ReadControlRows(FControlIni, FHomePath.toStdString());
  for (int row = 0; row < static_cast<int>(kControlRowCount); ++row) SetRowText(row, Q(FValues.rows[row]));
  SimWait->setChecked(FValues.SimWait);
  DebugWait->setChecked(FValues.DebugWait);
  RomSimWait->setChecked(FValues.RomSimWait);
  // Enabling here undoes the disabling left by a save, and it also ends any edit mode.
  SetControlsEnabled(true);
}

QString TSysAdminControlsPage::RowText(int row) const { return ControlBox->item(row, ColText)->text(); }

void TSysAdminControlsPage::SetRowText(int row, const QString& text) {
  QTableWidgetItem* item = ControlBox->item(row, ColText);
  item->setText(text);
  // The tooltip shows the full text when the column is too narrow for it.
  item->setToolTip(text);
}

void TSysAdminControlsPage::SetControlsEnabled(bool enabled) {
  ControlBox->setEnabled(enabled);
  for (QCheckBox* wait : {SimWait, DebugWait, RomSimWait}) wait->setEnabled(enabled);
  SetEditMode(false);
}

void TSysAdminControlsPage::SetEditMode(bool editing) {
  ControlEdit->setEnabled(editing);
  StoreBtn->setEnabled(editing);
  // Resetting FEditRow to -1 makes a later StoreBtnClick do nothing.
  if (!editing) FEditRow = -1;
}

void TSysAdminControlsPage::ControlBoxClick(int row) {
  // The check is needed because the dialog's forwarding methods can call this while the page is
  // disabled after a save.
  if (!ControlBox->isEnabled()) return;
  ControlBox->setCurrentCell(row, ColText);
  if (row == crLanguage) {
    QStringList languages;
    // The language choices are taken from the syntax page's list as it stands now.
    for (int i = 0; i < FAdmin.LangBox->count(); ++i) languages << FAdmin.LangBox->item(i)->text();
    TMaskDlg dialog(this);
    dialog.SetValues(languages, RowText(row), Q(FValues.MaskString), FValues.commentDelimiters);
    // On Cancel the row text, FValues and the changed flag all stay as they were.
    if (dialog.exec() != QDialog::Accepted) return;
    SetRowText(row, dialog.Language());
    FValues.MaskString = dialog.MaskString().toStdString();
    FValues.commentDelimiters = dialog.CommentDelimiters();
    FAdmin.CtrlChanged = true;
  } else if (row == crErrorFile) {
    TErrDefDlg dialog(this);
    dialog.SetValues(RowText(row), FValues.errorDelimiters);
    if (dialog.exec() != QDialog::Accepted) return;
    SetRowText(row, dialog.ErrorFile());
    FValues.errorDelimiters = dialog.Delimiters();
    FAdmin.CtrlChanged = true;
  } else if (row == crHelpFile || row == crTemplate) {
    const bool help = row == crHelpFile;
    // The chooser opens in the folder of the current row text, and only the first chosen file is
    // used.
    const QStringList chosen = ChooseOpenFiles(
        this, help ? QStringLiteral("HelpFile for VOZeza") : QStringLiteral("Template for VOZeza"),
        Q(FolderOf(RowText(row).toStdString())),
        help ? QStringLiteral("Help Files (*.chm)") : QStringLiteral("Template Files (*.tmpl)"), {}, false);
    if (chosen.isEmpty()) return;
    SetRowText(row, chosen.front());
    FAdmin.CtrlChanged = true;
  } else {
    // A click on another row while editing moves FEditRow there and replaces the unstored text in
    // ControlEdit.
    SetEditMode(true);
    FEditRow = row;
    ControlEdit->setText(RowText(row));
    ControlEdit->setFocus();
  }
}

void TSysAdminControlsPage::FolderClick(int row) {
  if (!ControlBox->isEnabled() || !HasFolderPicture(row)) return;
  // The chooser starts where the program of the command lives, parameters cut off.
  const QString program = RowText(row).section(QLatin1Char(' '), 0, 0);
  // kExeTitles is indexed only for tool rows. The guard above lets through only tool rows and
  // crAppWiz, and crAppWiz gets its own title.
  const QString title = QLatin1String(row == crAppWiz ? kWizardTitle : kExeTitles[row]);
  // Programs of this platform need not end in ".exe".
  const QString filter =
      row == 0 ? QStringLiteral("Exe Files (*.exe)") : QStringLiteral("Exe Files (*.exe);;All Files (*)");
  const QStringList chosen = ChooseOpenFiles(this, title, Q(FolderOf(program.toStdString())), filter, {}, false);
  if (chosen.isEmpty()) return;
  SetRowText(row, chosen.front());
  FAdmin.CtrlChanged = true;
}

void TSysAdminControlsPage::StoreBtnClick() {
  // Storing works only after a row click has started an edit.
  if (FEditRow < 0) return;
  SetRowText(FEditRow, ControlEdit->text());
  SetEditMode(false);
  FAdmin.CtrlChanged = true;
}

void TSysAdminControlsPage::CtrlSaveBtnClick() {
  // Nothing is written unless something was changed.
  if (!FAdmin.CtrlChanged) return;
  // The row texts are taken from the table, while the mask string and both delimiter sets are
  // already in FValues from the dialogs.
  for (int row = 0; row < static_cast<int>(kControlRowCount); ++row) FValues.rows[row] = RowText(row).toStdString();
  FValues.SimWait = SimWait->isChecked();
  FValues.DebugWait = DebugWait->isChecked();
  FValues.RomSimWait = RomSimWait->isChecked();
  zarvo::SaveControl(FControlIni, FHomePath.toStdString(), FValues);
  // The flag is cleared, so the control prompt in done does not offer to save again.
  FAdmin.CtrlChanged = false;
  // The rows are emptied; the page stays disabled until the dialog is shown again, so a
  // later edit cannot write the empty rows over the saved file.
  for (int row = 0; row < static_cast<int>(kControlRowCount); ++row) SetRowText(row, {});
  SetControlsEnabled(false);
}

}  // namespace zarvo
