#include "ui/sysadmin/SysAdmin.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/shared/Colours.h"
#include "ui/shared/FileDialogs.h"
#include "ui/shared/MessageDlg.h"
#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "ui/sysadmin/ErrDefDlg.h"
#include "ui/sysadmin/MaskDlg.h"

namespace zarvo {
namespace {

enum TColumn { ColCaption, ColText, ColFolder };

constexpr const char* kLanguagesSection = "Languages";

// Captions of the rows behind the ten tools.
constexpr const char* kOtherCaptions[kControlRowCount - kToolCount] = {
    "Syntax", "ErrorFile", "HelpFile", "Template", "AppWizard", "DOS paths"};

// Titles of the choosers behind the folder pictures: rows 0 to 9, then the wizard.
constexpr const char* kExeTitles[kToolCount] = {
    "Select Exe for Make",      "Select Exe for Compile",   "Select Exe for Link",
    "Select Exe for Post Processor", "Select Exe for Simulator", "Select Exe for Debugger",
    "Select Exe for Assembler", "Select Exe for DisAssembler", "Select Exe for Optimiser",
    "Select Exe for Prommer"};
constexpr const char* kWizardTitle = "Select Exe for Application Wizard";

bool HasFolderPicture(int row) { return row < static_cast<int>(kToolCount) || row == crAppWiz; }

QString Q(const std::string& text) { return QString::fromStdString(text); }


QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  // Return belongs to the line edits of the pages, never to a default button.
  button->setAutoDefault(false);
  return button;
}

QString LanguageKey(int k) { return QStringLiteral("Lang%1").arg(k); }

}  // namespace

// Black, maroon, green, olive, navy, purple, teal, grey, silver, red, lime, yellow, blue,
// fuchsia, aqua, white.
const std::array<TColor, 16> TSysAdmin::kGridColours = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

TSysAdmin::TSysAdmin(TIniEditor& controlIni, TIniEditor& ideConfig, const QString& homePath,
                     const TEditorOptions& options, QWidget* parent)
    : QDialog(parent), FControlIni(controlIni), FIdeConfig(ideConfig), FHomePath(homePath), FOptions(options) {
  setObjectName(QStringLiteral("SysAdmin"));
  setWindowTitle(QStringLiteral("System Administration"));
  resize(720, 520);

  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  PageControl->addTab(BuildControlsPage(), QStringLiteral("Controls"));
  PageControl->addTab(BuildSyntaxPage(), QStringLiteral("Syntax"));
  QPushButton* close = Button(this, "CloseBtn", QStringLiteral("Close"));
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl, 1);
  layout->addLayout(bottom);
}

QWidget* TSysAdmin::BuildControlsPage() {
  auto* page = new QWidget(this);
  ControlBox = new QTableWidget(static_cast<int>(kControlRowCount), 3, page);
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
    const char* caption = row < static_cast<int>(kToolCount) ? ToolRoles()[row].rowCaption
                                                              : kOtherCaptions[row - kToolCount];
    ControlBox->setItem(row, ColCaption, new QTableWidgetItem(QLatin1String(caption)));
    ControlBox->setItem(row, ColText, new QTableWidgetItem);
    auto* picture = new QTableWidgetItem;
    if (HasFolderPicture(row)) picture->setIcon(folder);
    ControlBox->setItem(row, ColFolder, picture);
  }
  connect(ControlBox, &QTableWidget::cellClicked, this, [this](int row, int column) {
    if (column == ColFolder && HasFolderPicture(row))
      FolderClick(row);
    else
      ControlBoxClick(row);
  });

  ControlEdit = new QLineEdit(page);
  ControlEdit->setObjectName(QStringLiteral("ControlEdit"));
  StoreBtn = Button(page, "StoreBtn", QStringLiteral("store"));
  connect(StoreBtn, &QPushButton::clicked, this, &TSysAdmin::StoreBtnClick);
  connect(ControlEdit, &QLineEdit::returnPressed, this, &TSysAdmin::StoreBtnClick);

  SimWait = new QCheckBox(QStringLiteral("wait for Simulator"), page);
  SimWait->setObjectName(QStringLiteral("SimWait"));
  DebugWait = new QCheckBox(QStringLiteral("wait for Debugger"), page);
  DebugWait->setObjectName(QStringLiteral("DebugWait"));
  RomSimWait = new QCheckBox(QStringLiteral("wait for Prommer"), page);
  RomSimWait->setObjectName(QStringLiteral("RomSimWait"));
  for (QCheckBox* wait : {SimWait, DebugWait, RomSimWait})
    connect(wait, &QCheckBox::clicked, this, [this] { CtrlChanged = true; });
  CtrlSaveBtn = Button(page, "CtrlSaveBtn", QStringLiteral("Save"));
  connect(CtrlSaveBtn, &QPushButton::clicked, this, &TSysAdmin::CtrlSaveBtnClick);

  auto* editRow = new QHBoxLayout;
  editRow->addWidget(ControlEdit, 1);
  editRow->addWidget(StoreBtn);
  auto* waitRow = new QHBoxLayout;
  waitRow->addWidget(SimWait);
  waitRow->addWidget(DebugWait);
  waitRow->addWidget(RomSimWait);
  waitRow->addStretch(1);
  waitRow->addWidget(CtrlSaveBtn);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(ControlBox, 1);
  layout->addLayout(editRow);
  layout->addLayout(waitRow);
  return page;
}

QWidget* TSysAdmin::BuildSyntaxPage() {
  auto* page = new QWidget(this);

  LangBox = new QListWidget(page);
  LangBox->setObjectName(QStringLiteral("LangBox"));
  QPushButton* load = Button(page, "LoadBtn", QStringLiteral("Load"));
  QPushButton* add = Button(page, "NewBtn", QStringLiteral("New"));
  QPushButton* remove = Button(page, "DeleteBtn", QStringLiteral("Delete"));
  connect(load, &QPushButton::clicked, this, [this] {
    if (const QListWidgetItem* item = LangBox->currentItem()) LoadLanguage(item->text());
  });
  connect(LangBox, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { LoadLanguage(item->text()); });
  connect(add, &QPushButton::clicked, this, &TSysAdmin::NewBtnClick);
  connect(remove, &QPushButton::clicked, this, &TSysAdmin::DeleteBtnClick);

  // The name and extension of a new language, shown by "New" until the name is left.
  NameField = new QLineEdit(page);
  NameField->setObjectName(QStringLiteral("NameField"));
  ExtField = new QLineEdit(page);
  ExtField->setObjectName(QStringLiteral("ExtField"));
  ExtField->setFixedWidth(60);
  for (QLineEdit* field : {NameField, ExtField}) {
    field->setVisible(false);
    field->installEventFilter(this);
    connect(field, &QLineEdit::returnPressed, this, &TSysAdmin::NameFieldExit);
  }

  auto* langButtons = new QHBoxLayout;
  langButtons->addWidget(load);
  langButtons->addWidget(add);
  langButtons->addWidget(remove);
  auto* newRow = new QHBoxLayout;
  newRow->addWidget(NameField, 1);
  newRow->addWidget(ExtField);
  auto* langColumn = new QVBoxLayout;
  langColumn->addWidget(new QLabel(QStringLiteral("Languages"), page));
  langColumn->addWidget(LangBox, 1);
  langColumn->addLayout(newRow);
  langColumn->addLayout(langButtons);

  SyntaxBox = new QListWidget(page);
  SyntaxBox->setObjectName(QStringLiteral("SyntaxBox"));
  connect(SyntaxBox, &QListWidget::itemDoubleClicked, this, &TSysAdmin::EditBtnClick);

  ItemEdit = new QLineEdit(page);
  ItemEdit->setObjectName(QStringLiteral("ItemEdit"));
  auto* grid = new QGridLayout;
  grid->setSpacing(4);
  for (int i = 0; i < static_cast<int>(kGridColours.size()); ++i) {
    auto* cell = new QToolButton(page);
    cell->setObjectName(QStringLiteral("Colour%1").arg(i));
    cell->setCheckable(true);
    cell->setFixedSize(24, 24);
    cell->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid gray; }"
                                       " QToolButton:checked { border: 3px solid black; }")
                            .arg(FromColorRef(kGridColours[i]).name()));
    connect(cell, &QToolButton::clicked, this, [this, i] { ColourClick(i); });
    grid->addWidget(cell, i / 4, i % 4);
    ColourGrid[i] = cell;
  }
  StyleGroup = new QButtonGroup(page);
  auto* styleRow = new QHBoxLayout;
  const char* styles[3] = {"Normal", "Bold", "Italic"};  // in TStyleButton order
  for (int id = StyleNormal; id <= StyleItalic; ++id) {
    auto* button = new QToolButton(page);
    button->setObjectName(QLatin1String(styles[id]) + QStringLiteral("Btn"));
    button->setText(QLatin1String(styles[id]));
    button->setCheckable(true);
    StyleGroup->addButton(button, id);
    styleRow->addWidget(button);
  }
  connect(StyleGroup, &QButtonGroup::idClicked, this, [this] { ShowItemStyle(CurrentStyle()); });
  CaseBox = new QCheckBox(QStringLiteral("Case"), page);
  CaseBox->setObjectName(QStringLiteral("CaseBox"));
  styleRow->addWidget(CaseBox);
  styleRow->addStretch(1);

  QPushButton* edit = Button(page, "EditBtn", QStringLiteral("Edit"));
  QPushButton* store = Button(page, "ItemStoreBtn", QStringLiteral("Store"));
  QPushButton* del = Button(page, "DelBtn", QStringLiteral("Del"));
  QPushButton* save = Button(page, "SaveBtn", QStringLiteral("Save"));
  connect(edit, &QPushButton::clicked, this, &TSysAdmin::EditBtnClick);
  connect(store, &QPushButton::clicked, this, &TSysAdmin::ItemStoreBtnClick);
  connect(del, &QPushButton::clicked, this, &TSysAdmin::DelBtnClick);
  connect(save, &QPushButton::clicked, this, &TSysAdmin::SaveBtnClick);
  connect(ItemEdit, &QLineEdit::returnPressed, this, &TSysAdmin::ItemStoreBtnClick);
  auto* itemButtons = new QGridLayout;
  itemButtons->addWidget(edit, 0, 0);
  itemButtons->addWidget(store, 0, 1);
  itemButtons->addWidget(del, 1, 0);
  itemButtons->addWidget(save, 1, 1);
  auto* syntaxColumn = new QVBoxLayout;
  syntaxColumn->addWidget(new QLabel(QStringLiteral("Syntax items"), page));
  syntaxColumn->addWidget(SyntaxBox, 1);
  syntaxColumn->addLayout(itemButtons);

  auto* itemColumn = new QVBoxLayout;
  itemColumn->addWidget(new QLabel(QStringLiteral("Item"), page));
  itemColumn->addWidget(ItemEdit);
  auto* gridRow = new QHBoxLayout;
  gridRow->addLayout(grid);
  gridRow->addStretch(1);
  itemColumn->addLayout(gridRow);
  itemColumn->addLayout(styleRow);
  itemColumn->addStretch(1);

  auto* layout = new QHBoxLayout(page);
  layout->addLayout(langColumn, 2);
  layout->addLayout(syntaxColumn, 2);
  layout->addLayout(itemColumn, 3);
  return page;
}

bool TSysAdmin::eventFilter(QObject* watched, QEvent* event) {
  // Leaving the new language's fields, but not for each other or another window, ends the entry.
  if (event->type() == QEvent::FocusOut && (watched == NameField || watched == ExtField)) {
    const QWidget* next = QApplication::focusWidget();
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (next != NameField && next != ExtField && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason)
      NameFieldExit();
  }
  return QDialog::eventFilter(watched, event);
}

void TSysAdmin::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  PageControl->setCurrentIndex(0);
  CtrlChanged = false;
  ReadControlRows();

  LangChanged = false;
  SyntaxBox->clear();
  LangList.Clear();
  LangFName.clear();
  FLangName.clear();
  ItemEdit->clear();
  ItemEdit->setFont(QFont(Q(FOptions.FontName), FOptions.FontSize));
  QPalette palette = ItemEdit->palette();
  palette.setColor(QPalette::Base, FromColorRef(FOptions.TextBack));
  ItemEdit->setPalette(palette);
  ShowItemStyle({FOptions.TextColor, false, false, false});
  NameField->hide();
  ExtField->hide();

  FillLanguageBox();
  const QString language = Q(FControlIni.ReadStr(kDiverse, "Language", ""));
  if (!language.isEmpty())
    for (int i = 0; i < LangBox->count(); ++i)
      if (EqualsNoCase(LangBox->item(i)->text().toStdString(), language.toStdString())) {
        LoadLanguage(LangBox->item(i)->text());
        break;
      }
}

void TSysAdmin::done(int result) {
  OfferLanguageSave();
  if (CtrlChanged && MessageDlgC(QStringLiteral("Control changed. Save?"), TMsgDlgType::Confirmation,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
    CtrlSaveBtnClick();
  QDialog::done(result);
}

// ---- Page "Controls" ----

void TSysAdmin::ReadControlRows() {
  FValues = zarvo::ReadControlRows(FControlIni, FHomePath.toStdString());
  for (int row = 0; row < static_cast<int>(kControlRowCount); ++row) SetRowText(row, Q(FValues.rows[row]));
  SimWait->setChecked(FValues.SimWait);
  DebugWait->setChecked(FValues.DebugWait);
  RomSimWait->setChecked(FValues.RomSimWait);
  SetControlsEnabled(true);
}

QString TSysAdmin::RowText(int row) const { return ControlBox->item(row, ColText)->text(); }

void TSysAdmin::SetRowText(int row, const QString& text) {
  QTableWidgetItem* item = ControlBox->item(row, ColText);
  item->setText(text);
  item->setToolTip(text);
}

void TSysAdmin::SetControlsEnabled(bool enabled) {
  ControlBox->setEnabled(enabled);
  for (QCheckBox* wait : {SimWait, DebugWait, RomSimWait}) wait->setEnabled(enabled);
  SetEditMode(false);
}

void TSysAdmin::SetEditMode(bool editing) {
  ControlEdit->setEnabled(editing);
  StoreBtn->setEnabled(editing);
  if (!editing) FEditRow = -1;
}

void TSysAdmin::ControlBoxClick(int row) {
  if (!ControlBox->isEnabled()) return;
  ControlBox->setCurrentCell(row, ColText);
  if (row == crLanguage) {
    QStringList languages;
    for (int i = 0; i < LangBox->count(); ++i) languages << LangBox->item(i)->text();
    TMaskDlg dialog(this);
    dialog.SetValues(languages, RowText(row), Q(FValues.MaskString), FValues.commentDelimiters);
    if (dialog.exec() != QDialog::Accepted) return;
    SetRowText(row, dialog.Language());
    FValues.MaskString = dialog.MaskString().toStdString();
    FValues.commentDelimiters = dialog.CommentDelimiters();
    CtrlChanged = true;
  } else if (row == crErrorFile) {
    TErrDefDlg dialog(this);
    dialog.SetValues(RowText(row), FValues.errorDelimiters);
    if (dialog.exec() != QDialog::Accepted) return;
    SetRowText(row, dialog.ErrorFile());
    FValues.errorDelimiters = dialog.Delimiters();
    CtrlChanged = true;
  } else if (row == crHelpFile || row == crTemplate) {
    const bool help = row == crHelpFile;
    const QStringList chosen = ChooseOpenFiles(
        this, help ? QStringLiteral("HelpFile for VOZeza") : QStringLiteral("Template for VOZeza"),
        Q(FolderOf(RowText(row).toStdString())),
        help ? QStringLiteral("Help Files (*.chm)") : QStringLiteral("Template Files (*.tmpl)"), {}, false);
    if (chosen.isEmpty()) return;
    SetRowText(row, chosen.front());
    CtrlChanged = true;
  } else {
    SetEditMode(true);
    FEditRow = row;
    ControlEdit->setText(RowText(row));
    ControlEdit->setFocus();
  }
}

void TSysAdmin::FolderClick(int row) {
  if (!ControlBox->isEnabled() || !HasFolderPicture(row)) return;
  // The chooser starts where the program of the command lives, parameters cut off.
  const QString program = RowText(row).section(QLatin1Char(' '), 0, 0);
  const QString title = QLatin1String(row == crAppWiz ? kWizardTitle : kExeTitles[row]);
  // Programs of this platform need not end in ".exe".
  const QString filter = row == 0 ? QStringLiteral("Exe Files (*.exe)")
                                  : QStringLiteral("Exe Files (*.exe);;All Files (*)");
  const QStringList chosen = ChooseOpenFiles(this, title, Q(FolderOf(program.toStdString())), filter, {}, false);
  if (chosen.isEmpty()) return;
  SetRowText(row, chosen.front());
  CtrlChanged = true;
}

void TSysAdmin::StoreBtnClick() {
  if (FEditRow < 0) return;
  SetRowText(FEditRow, ControlEdit->text());
  SetEditMode(false);
  CtrlChanged = true;
}

void TSysAdmin::CtrlSaveBtnClick() {
  if (!CtrlChanged) return;
  for (int row = 0; row < static_cast<int>(kControlRowCount); ++row) FValues.rows[row] = RowText(row).toStdString();
  FValues.SimWait = SimWait->isChecked();
  FValues.DebugWait = DebugWait->isChecked();
  FValues.RomSimWait = RomSimWait->isChecked();
  zarvo::SaveControl(FControlIni, FHomePath.toStdString(), FValues);
  CtrlChanged = false;
  // The rows are emptied; the page stays disabled until the dialog is shown again, so a
  // later edit cannot write the empty rows over the saved file.
  for (int row = 0; row < static_cast<int>(kControlRowCount); ++row) SetRowText(row, {});
  SetControlsEnabled(false);
}

// ---- Page "Syntax" ----

void TSysAdmin::FillLanguageBox() {
  LangBox->clear();
  for (int k = 1; k <= kMaxLanguages; ++k) {
    const std::string name = FIdeConfig.ReadStr(kLanguagesSection, LanguageKey(k).toStdString(), "");
    if (!name.empty()) LangBox->addItem(Q(name));
  }
}

void TSysAdmin::OfferLanguageSave() {
  if (LangChanged && MessageDlgC(QStringLiteral("Language ") + FLangName + QStringLiteral("\rchanged. Save?"),
                                 TMsgDlgType::Confirmation, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
    SaveBtnClick();
  LangChanged = false;
}

void TSysAdmin::LoadLanguage(const QString& name) {
  OfferLanguageSave();
  FLangName = name;
  LangFName = Q(LanguageFileName(FHomePath.toStdString(), name.toStdString()));
  // A file that cannot be read leaves the list empty.
  LangList.LoadFromFile(LangFName.toStdString());
  ShowWords({});
}

void TSysAdmin::ShowWords(const QString& selected) {
  SyntaxBox->clear();
  for (const std::string& word : LangList.Words()) SyntaxBox->addItem(Q(word));
  const auto found = SyntaxBox->findItems(selected, Qt::MatchFixedString);
  if (!selected.isEmpty() && !found.isEmpty()) SyntaxBox->setCurrentItem(found.front());
}

void TSysAdmin::NewBtnClick() {
  NameField->clear();
  ExtField->setText(QStringLiteral(".pas"));
  NameField->show();
  ExtField->show();
  NameField->setFocus();
}

void TSysAdmin::NameFieldExit() {
  if (NameField->isHidden()) return;
  // Hidden first: a message box takes the focus away and must not end the entry twice.
  NameField->hide();
  ExtField->hide();
  const QString name = NameField->text().trimmed();
  const QString ext = ExtField->text().trimmed();
  const auto warn = [](const char* text) {
    MessageDlgC(QLatin1String(text), TMsgDlgType::Warning, QMessageBox::Ok);
  };
  if (name.size() <= 2) return warn("Name too short");
  if (ext.size() <= 1) return warn("File-Extension too short");
  const QString language = name + ext;
  int freeSlot = 0;
  for (int k = 1; k <= kMaxLanguages; ++k) {
    const std::string entry = FIdeConfig.ReadStr(kLanguagesSection, LanguageKey(k).toStdString(), "");
    if (entry.empty()) {
      if (freeSlot == 0) freeSlot = k;
    } else if (EqualsNoCase(entry, language.toStdString())) {
      return warn("Language exists");
    }
  }
  if (freeSlot == 0) return warn("No free language entry: at most 9 languages");
  FIdeConfig.WriteStr(kLanguagesSection, LanguageKey(freeSlot).toStdString(), language.toStdString());
  LangBox->addItem(language);
}

void TSysAdmin::DeleteBtnClick() {
  QListWidgetItem* item = LangBox->currentItem();
  if (!item || MessageDlgC(QStringLiteral("Delete Language ?"), TMsgDlgType::Confirmation,
                           QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  const std::string name = item->text().toStdString();
  for (int k = 1; k <= kMaxLanguages; ++k) {
    const std::string key = LanguageKey(k).toStdString();
    if (EqualsNoCase(FIdeConfig.ReadStr(kLanguagesSection, key, ""), name))
      FIdeConfig.WriteStr(kLanguagesSection, key, "");
  }
  // The lists empty, so whatever language was being edited is offered first and then let go.
  OfferLanguageSave();
  SyntaxBox->clear();
  LangList.Clear();
  LangFName.clear();
  FLangName.clear();
  delete item;
}

void TSysAdmin::EditBtnClick() {
  const QListWidgetItem* item = SyntaxBox->currentItem();
  if (!item) return;
  ItemEdit->setText(item->text());
  const std::optional<TLanguageItem> found = LangList.Find(item->text().toStdString());
  ShowItemStyle(DecodeAttribute(found ? found->attribute : 0));
}

void TSysAdmin::ShowItemStyle(const TWordStyle& style) {
  for (int i = 0; i < static_cast<int>(kGridColours.size()); ++i)
    ColourGrid[i]->setChecked(kGridColours[i] == style.colour);
  FItemColour = style.colour;
  QPalette palette = ItemEdit->palette();
  palette.setColor(QPalette::Text, FromColorRef(style.colour));
  ItemEdit->setPalette(palette);
  StyleGroup->button(style.italic ? StyleItalic : style.bold ? StyleBold : StyleNormal)->setChecked(true);
  QFont font = ItemEdit->font();
  font.setBold(style.bold);
  font.setItalic(style.italic);
  ItemEdit->setFont(font);
  CaseBox->setChecked(style.matchCase);
}

TWordStyle TSysAdmin::CurrentStyle() const {
  TWordStyle style;
  style.colour = FItemColour;
  style.italic = StyleGroup->checkedId() == StyleItalic;
  style.bold = StyleGroup->checkedId() == StyleBold;
  style.matchCase = CaseBox->isChecked();
  return style;
}

void TSysAdmin::ColourClick(int index) {
  TWordStyle style = CurrentStyle();
  style.colour = kGridColours[index];
  ShowItemStyle(style);
}

void TSysAdmin::ItemStoreBtnClick() {
  const QString word = ItemEdit->text().trimmed();
  // Items belong to a loaded language.
  if (word.isEmpty() || LangFName.isEmpty()) return;
  const QString selected = SyntaxBox->currentItem() ? SyntaxBox->currentItem()->text() : QString();
  LangList.Store(word.toStdString(), EncodeAttribute(CurrentStyle()));
  LangChanged = true;
  ItemEdit->clear();
  ShowWords(selected);
}

void TSysAdmin::DelBtnClick() {
  QListWidgetItem* item = SyntaxBox->currentItem();
  if (!item) return;
  LangList.Remove(item->text().toStdString());
  delete item;
  LangChanged = true;
}

void TSysAdmin::SaveBtnClick() {
  if (!LangChanged || LangFName.isEmpty()) return;
  // A file that cannot be written stays changed, so closing offers it again.
  if (LangList.SaveToFile(LangFName.toStdString())) LangChanged = false;
}

}  // namespace zarvo
