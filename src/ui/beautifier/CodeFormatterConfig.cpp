/*
 * Builds the beautifier settings dialog and moves a settings value into and out of its controls.
 * The constructor assembles the tab pages and the context menu, then loads the given settings
 * through SetData. SetData and GetData map each stored field to one control. The spacing grid is
 * driven by the kSpacingRows table of member pointers, so a table entry's position is also its row
 * in the grid. Execute runs the dialog modally and copies GetData back only on OK. The menu
 * actions change only the controls, through SetData, so the caller's settings stay as they were
 * until OK.
 */
#include "ui/beautifier/CodeFormatterConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/shared/FileDialogs.h"
#include "ui/shared/MessageDlg.h"

namespace zarvo {
namespace {

using S = TCodeFormatterEngineSettings;

// One row of the spacing grid and the field it edits.
struct TSpacingRow {
  const char* description;
  const char* operators;
  // Member pointer into the engine settings. SetData and GetData dereference it with .*, and the
  // grid takes its row count from this table, so one entry here wires a new spacing field.
  TSpaceSet S::*field;
};
// The order here is the grid's row order: row i of grdSpacing edits kSpacingRows[i].field.
constexpr TSpacingRow kSpacingRows[] = {
    {"Equals", ":=", &S::SpaceEqualOper},
    {"Math. operators", "< > = + - / * etc.", &S::SpaceOperators},
    {"Colon", ":", &S::SpaceColon},
    {"Semicolon", ";", &S::SpaceSemiColon},
    {"Comma", ",", &S::SpaceComma},
    {"Left parenthesis", "(", &S::SpaceLeftBr},
    {"Right parenthesis", ")", &S::SpaceRightBr},
    {"Left bracket", "[", &S::SpaceLeftHook},
    {"Right bracket", "]", &S::SpaceRightHook},
};

// Choices in the order of their values.
const QStringList kSpaceChoices = {QStringLiteral("None"), QStringLiteral("Before only"), QStringLiteral("After only"),
                                   QStringLiteral("Before and after")};
// A choice's index is the TCase value GetData stores. cmbIdentifiersCase appends a fifth choice,
// stored through the same cast as index 4.
const QStringList kCaseChoices = {QStringLiteral("Lower case"), QStringLiteral("Upper case"),
                                  QStringLiteral("Only first up"), QStringLiteral("Unchanged")};

const QString kIniFilter = QStringLiteral("INI-Files (*.ini);;all files (*.*)");
// Suggested file name for both import and export.
const QString kIniName = QStringLiteral("Beauti.ini");

const QString kInfoText = QStringLiteral(
    "Parts of a source can be kept out of the beautifier:\n"
    "\n"
    "    {$BeautyOff}\n"
    "      ... these lines stay as they are ...\n"
    "    {$BeautyOn}\n"
    "\n"
    "Only whole blocks of lines can be excluded this way. The beautifier treats such a "
    "block as one comment, so an \"end\", \"else\" or similar word inside it is not "
    "recognised: a block that opens or closes a statement continuing outside it upsets "
    "the indentation of the rest of the file.");

// The combo's indices follow the order of items, which SetData and GetData use as enum values.
QComboBox* Choices(QWidget* parent, const char* name, const QStringList& items) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QLatin1String(name));
  combo->addItems(items);
  return combo;
}

QCheckBox* Box(QWidget* parent, const char* name, const QString& caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QLatin1String(name));
  return box;
}

// Menu captions treat "&" as a mnemonic mark; a configuration's name shows it as written.
QString MenuCaption(const QString& text) {
  // For example, a configuration named "A&B" becomes "A&&B", which the menu displays as A&B.
  QString caption = text;
  return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

TfmCodeFormatterConfig::TfmCodeFormatterConfig(const TCodeFormatterEngineSettings& settings, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("fmCodeFormatterConfig"));
  setWindowTitle(QStringLiteral("Beautifierer Configuration"));

  pcMain = new QTabWidget(this);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  pcMain->addTab(BuildCapitalizationPage(), QStringLiteral("Capitalization"));
  pcMain->addTab(BuildSpacingPage(), QStringLiteral("Spacing"));
  pcMain->addTab(BuildLineBreaksPage(), QStringLiteral("Line Breaks"));
  pcMain->addTab(BuildMiscPage(), QStringLiteral("Misc."));
  pcMain->addTab(BuildInfoPage(), QStringLiteral("Info"));
  // Each dialog object opens on the Capitalization page.
  pcMain->setCurrentIndex(0);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pcMain);
  layout->addWidget(buttons);

  BuildPopupMenu();
  // Must come after every Build*Page call, because SetData dereferences the control pointers those
  // calls assign and which start as nullptr.
  SetData(settings);
}

QWidget* TfmCodeFormatterConfig::BuildCapitalizationPage() {
  auto* page = new QWidget(this);
  auto* capitalize = new QGroupBox(QStringLiteral("Capitalize"), page);
  chkUpperCompDirectives = Box(capitalize, "chkUpperCompDirectives", QStringLiteral("Compiler directives"));
  chkUpperNumbers = Box(capitalize, "chkUpperNumbers", QStringLiteral("Hex numbers"));
  auto* boxes = new QVBoxLayout(capitalize);
  boxes->addWidget(chkUpperCompDirectives);
  boxes->addWidget(chkUpperNumbers);

  cmbReservedCase = Choices(page, "cmbReservedCase", kCaseChoices);
  cmbStandDirectivesCase = Choices(page, "cmbStandDirectivesCase", kCaseChoices);
  // Identifiers get one choice beyond the shared four.
  cmbIdentifiersCase =
      Choices(page, "cmbIdentifiersCase", kCaseChoices + QStringList{QStringLiteral("Use first occurence")});
  auto* cases = new QFormLayout;
  cases->addRow(QStringLiteral("Reserved words"), cmbReservedCase);
  cases->addRow(QStringLiteral("Standard directives"), cmbStandDirectivesCase);
  cases->addRow(QStringLiteral("Identifiers"), cmbIdentifiersCase);

  auto* layout = new QHBoxLayout(page);
  // AlignTop keeps the group box at its natural height instead of stretching it beside the form.
  layout->addWidget(capitalize, 0, Qt::AlignTop);
  layout->addLayout(cases);
  return page;
}

QWidget* TfmCodeFormatterConfig::BuildSpacingPage() {
  auto* page = new QWidget(this);
  // One row per kSpacingRows entry, so the grid and the member-pointer table cannot differ in
  // length.
  grdSpacing = new QTableWidget(static_cast<int>(std::size(kSpacingRows)), 3, page);
  grdSpacing->setObjectName(QStringLiteral("grdSpacing"));
  grdSpacing->setHorizontalHeaderLabels(
      {QStringLiteral("Description"), QStringLiteral("Operators"), QStringLiteral("Spacing")});
  grdSpacing->verticalHeader()->hide();
  // Text cells are neither editable nor selectable; only the combo boxes in column 2 take input.
  grdSpacing->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdSpacing->setSelectionMode(QAbstractItemView::NoSelection);
  for (int row = 0; row < grdSpacing->rowCount(); ++row) {
    grdSpacing->setItem(row, 0, new QTableWidgetItem(QLatin1String(kSpacingRows[row].description)));
    grdSpacing->setItem(row, 1, new QTableWidgetItem(QLatin1String(kSpacingRows[row].operators)));
    // Every row's combo has the same object name; SpacingCombo tells them apart by row.
    grdSpacing->setCellWidget(row, 2, Choices(grdSpacing, "cmbSpacing", kSpaceChoices));
  }
  grdSpacing->resizeColumnsToContents();
  // The spacing column takes the remaining width after the text columns fit their contents.
  grdSpacing->horizontalHeader()->setStretchLastSection(true);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(grdSpacing);
  return page;
}

QWidget* TfmCodeFormatterConfig::BuildLineBreaksPage() {
  // The layout rules have no such choices, so these controls show what the beautifier
  // does and keep nothing.
  auto* page = new QWidget(this);
  chkWrapLines = Box(page, "chkWrapLines", QStringLiteral("Wrap long lines"));
  chkWrapLines->setEnabled(false);
  spnWrapPosition = new QSpinBox(page);
  spnWrapPosition->setObjectName(QStringLiteral("spnWrapPosition"));
  // Range 0 to 254, starting at 120; GetData never reads this value.
  spnWrapPosition->setRange(0, 254);
  spnWrapPosition->setValue(120);
  auto* positionLabel = new QLabel(QStringLiteral("At position"), page);
  // The position counts only for wrapped lines.
  spnWrapPosition->setEnabled(chkWrapLines->isChecked());
  positionLabel->setEnabled(chkWrapLines->isChecked());
  auto* wrap = new QHBoxLayout;
  wrap->addWidget(chkWrapLines);
  wrap->addWidget(positionLabel);
  wrap->addWidget(spnWrapPosition);
  wrap->addStretch();

  auto* blankLines = new QGroupBox(QStringLiteral("Force a Blank Line Between"), page);
  chkBlankProc = Box(blankLines, "chkBlankProc", QStringLiteral("Main procedures/functions"));
  chkBlankSubProc = Box(blankLines, "chkBlankSubProc", QStringLiteral("Local procedures/functions"));
  // Both start checked, and SetData never changes them.
  chkBlankProc->setChecked(true);
  chkBlankSubProc->setChecked(true);
  auto* boxes = new QVBoxLayout(blankLines);
  boxes->addWidget(chkBlankProc);
  boxes->addWidget(chkBlankSubProc);

  auto* layout = new QVBoxLayout(page);
  layout->addLayout(wrap);
  layout->addWidget(blankLines);
  layout->addStretch();
  return page;
}

QWidget* TfmCodeFormatterConfig::BuildMiscPage() {
  auto* page = new QWidget(this);
  chkNoFeedBeforeThen = Box(page, "chkNoFeedBeforeThen", QStringLiteral(" insert LineFeed before then"));
  chkIndentBegin = Box(page, "chkIndentBegin", QStringLiteral(" extra Indent begin/end"));
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(chkNoFeedBeforeThen);
  layout->addWidget(chkIndentBegin);
  layout->addStretch();
  return page;
}

QWidget* TfmCodeFormatterConfig::BuildInfoPage() {
  auto* page = new QWidget(this);
  // Read-only, so the page only shows kInfoText.
  mmoInfo = new QPlainTextEdit(kInfoText, page);
  mmoInfo->setObjectName(QStringLiteral("mmoInfo"));
  mmoInfo->setReadOnly(true);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(mmoInfo);
  return page;
}

void TfmCodeFormatterConfig::BuildPopupMenu() {
  pmMain = new QMenu(this);
  pmMain->setObjectName(QStringLiteral("pmMain"));
  mResetTo = pmMain->addMenu(QStringLiteral("Reset to"));
  mResetTo->setObjectName(QStringLiteral("mResetTo"));
  // "<default>" resets to a default-constructed settings object rather than to a file.
  connect(mResetTo->addAction(QStringLiteral("<default>")), &QAction::triggered, this,
          &TfmCodeFormatterConfig::ResetToDefaultClick);
  // The program folder's "Beauti*.ini" files as they are when the dialog opens.
  for (const std::string& name : TCodeFormatterConfigHandler::GetDefaultsList()) {
    // The name is captured by value, so each action keeps its own configuration name after the
    // loop ends.
    const QString named = QString::fromStdString(name);
    // MenuCaption changes only the visible caption; the handler receives the name unchanged.
    connect(mResetTo->addAction(MenuCaption(named)), &QAction::triggered, this,
            [this, named] { ResetToNamedClick(named); });
  }
  connect(pmMain->addAction(QStringLiteral("Import ...")), &QAction::triggered, this,
          &TfmCodeFormatterConfig::ImportClick);
  connect(pmMain->addAction(QStringLiteral("Export ...")), &QAction::triggered, this,
          &TfmCodeFormatterConfig::ExportClick);
}

// The menu opens at the pointer wherever a right-click reaches the dialog, that is, where a child
// widget does not handle the context menu itself.
void TfmCodeFormatterConfig::contextMenuEvent(QContextMenuEvent* event) { pmMain->popup(event->globalPos()); }

bool TfmCodeFormatterConfig::Execute(TCodeFormatterSettings& settings, QWidget* parent) {
  // The dialog lives only for this call, on the stack. Only settings.Settings is read and written,
  // so any other members of TCodeFormatterSettings are left as passed.
  TfmCodeFormatterConfig dialog(settings.Settings, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  settings.Settings = dialog.GetData();
  return true;
}

QComboBox* TfmCodeFormatterConfig::SpacingCombo(int row) const {
  // qobject_cast gives null if the cell holds no combo box. BuildSpacingPage puts one in every
  // row, so callers dereference the result directly.
  return qobject_cast<QComboBox*>(grdSpacing->cellWidget(row, 2));
}

void TfmCodeFormatterConfig::SetData(const TCodeFormatterEngineSettings& settings) {
  chkUpperCompDirectives->setChecked(settings.UpperCompDirectives);
  chkUpperNumbers->setChecked(settings.UpperNumbers);
  // Enum values are used directly as indices, so TCase's order must match kCaseChoices.
  cmbReservedCase->setCurrentIndex(settings.ReservedCase);
  cmbStandDirectivesCase->setCurrentIndex(settings.StandDirectivesCase);
  cmbIdentifiersCase->setCurrentIndex(settings.IdentifiersCase);
  for (int row = 0; row < grdSpacing->rowCount(); ++row)
    SpacingCombo(row)->setCurrentIndex(settings.*kSpacingRows[row].field);
  chkNoFeedBeforeThen->setChecked(settings.NoFeedBeforeThen);
  chkIndentBegin->setChecked(settings.IndentBegin);
}

TCodeFormatterEngineSettings TfmCodeFormatterConfig::GetData() const {
  // Starts from default-constructed settings, so any field without a control here takes its
  // default, not the value the dialog was opened with.
  TCodeFormatterEngineSettings settings;
  settings.UpperCompDirectives = chkUpperCompDirectives->isChecked();
  settings.UpperNumbers = chkUpperNumbers->isChecked();
  settings.ReservedCase = static_cast<TCase>(cmbReservedCase->currentIndex());
  settings.StandDirectivesCase = static_cast<TCase>(cmbStandDirectivesCase->currentIndex());
  settings.IdentifiersCase = static_cast<TCase>(cmbIdentifiersCase->currentIndex());
  for (int row = 0; row < grdSpacing->rowCount(); ++row)
    settings.*kSpacingRows[row].field = static_cast<TSpaceSet>(SpacingCombo(row)->currentIndex());
  settings.NoFeedBeforeThen = chkNoFeedBeforeThen->isChecked();
  settings.IndentBegin = chkIndentBegin->isChecked();
  return settings;
}

// Only the controls change; the caller's settings follow only if the dialog then ends with OK.
void TfmCodeFormatterConfig::ResetToDefaultClick() { SetData(TCodeFormatterEngineSettings()); }

// A named configuration, like an imported file, counts from the built-in defaults: a key
// the file lacks takes its default, as when "Beauti.ini" is read for a formatting run.
void TfmCodeFormatterConfig::ResetToNamedClick(const QString& name) {
  TCodeFormatterSettings loaded;
  // On failure the message is shown and the controls keep their current values.
  if (!TCodeFormatterConfigHandler::GetDefaultConfig(name.toStdString(), loaded)) {
    MessageDlgC(QStringLiteral("Could not read default configuration %1.").arg(name), TMsgDlgType::Error,
                QMessageBox::Ok);
    return;
  }
  SetData(loaded.Settings);
}

void TfmCodeFormatterConfig::ImportClick() {
  const QStringList chosen = ChooseOpenFiles(this, QStringLiteral("Import"), kIniName, kIniFilter, {}, false);
  // Cancelling the file dialog leaves the controls as they were; only the first chosen file is
  // read.
  if (chosen.isEmpty()) return;
  TCodeFormatterSettings loaded;
  TCodeFormatterConfigHandler::ImportFromFile(chosen.front().toStdString(), loaded);
  SetData(loaded.Settings);
}

void TfmCodeFormatterConfig::ExportClick() {
  const QString file = ChooseSaveFile(this, QStringLiteral("Export"), kIniName, kIniFilter);
  if (file.isEmpty()) return;
  // Anything but Yes in the confirmation cancels the export before a file is written.
  if (QFileInfo::exists(file) &&
      MessageDlgC(QStringLiteral("%1 already exists.\rDo you want to replace it?").arg(file), TMsgDlgType::Confirmation,
                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  TCodeFormatterSettings current;
  // Exports what the controls show now, including edits not yet confirmed with OK.
  current.Settings = GetData();
  if (!TCodeFormatterConfigHandler::ExportToFile(file.toStdString(), current))
    MessageDlgC(QStringLiteral("File %1\rcould not be written.").arg(file), TMsgDlgType::Error, QMessageBox::Ok);
}

}  // namespace zarvo
