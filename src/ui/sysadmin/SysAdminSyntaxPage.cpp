/*
 * Builds the "Syntax" page and runs its edits of the language list and of one language's syntax
 * items. The language names live in the "Languages" section of the IDE config as numbered entries.
 * The loaded language's items, file name and changed flag live in the dialog (FAdmin.LangList,
 * LangFName, LangChanged), so the dialog can also check them. Restart fills the language list;
 * LoadLanguage offers to save the previous language, then reads the file and ShowWords lists its
 * words. Edit copies an item and its decoded style into the item editor, Store encodes the
 * editor's style back into the list, and Save writes the file.
 */
#include "ui/sysadmin/SysAdminSyntaxPage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/common/Text.h"
#include "ui/shared/Colours.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"
#include "ui/sysadmin/SysAdmin.h"

namespace zarvo {
namespace {

constexpr const char* kLanguagesSection = "Languages";

// Keys count from 1: LanguageKey(3) gives "Lang3".
QString LanguageKey(int k) { return QStringLiteral("Lang%1").arg(k); }

}  // namespace

// Lays out three columns stretched 2:2:3 (languages, syntax items, item editor); the new-language
// fields start hidden and are watched by eventFilter.
TSysAdminSyntaxPage::TSysAdminSyntaxPage(TSysAdmin& admin, TIniEditor& ideConfig, const QString& homePath,
                                         const TEditorOptions& options)
    : TSysAdminPage(admin, homePath), FIdeConfig(ideConfig), FOptions(options) {
  LangBox = new QListWidget(this);
  LangBox->setObjectName(QStringLiteral("LangBox"));
  QPushButton* load = Button(this, "LoadBtn", QStringLiteral("Load"));
  QPushButton* add = Button(this, "NewBtn", QStringLiteral("New"));
  QPushButton* remove = Button(this, "DeleteBtn", QStringLiteral("Delete"));
  // With no language selected, "Load" does nothing.
  connect(load, &QPushButton::clicked, this, [this] {
    if (const QListWidgetItem* item = LangBox->currentItem()) LoadLanguage(item->text());
  });
  connect(LangBox, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { LoadLanguage(item->text()); });
  connect(add, &QPushButton::clicked, this, &TSysAdminSyntaxPage::NewBtnClick);
  connect(remove, &QPushButton::clicked, this, &TSysAdminSyntaxPage::DeleteBtnClick);

  // The name and extension of a new language, shown by "New" until the name is left.
  NameField = new QLineEdit(this);
  NameField->setObjectName(QStringLiteral("NameField"));
  ExtField = new QLineEdit(this);
  ExtField->setObjectName(QStringLiteral("ExtField"));
  ExtField->setFixedWidth(60);
  // Return in either field, or leaving both fields, ends the entry through NameFieldExit.
  for (QLineEdit* field : {NameField, ExtField}) {
    field->setVisible(false);
    field->installEventFilter(this);
    connect(field, &QLineEdit::returnPressed, this, &TSysAdminSyntaxPage::NameFieldExit);
  }

  auto* langButtons = new QHBoxLayout;
  langButtons->addWidget(load);
  langButtons->addWidget(add);
  langButtons->addWidget(remove);
  auto* newRow = new QHBoxLayout;
  newRow->addWidget(NameField, 1);
  newRow->addWidget(ExtField);
  auto* langColumn = new QVBoxLayout;
  langColumn->addWidget(new QLabel(QStringLiteral("Languages"), this));
  langColumn->addWidget(LangBox, 1);
  langColumn->addLayout(newRow);
  langColumn->addLayout(langButtons);

  SyntaxBox = new QListWidget(this);
  SyntaxBox->setObjectName(QStringLiteral("SyntaxBox"));
  connect(SyntaxBox, &QListWidget::itemDoubleClicked, this, &TSysAdminSyntaxPage::EditBtnClick);

  ItemEdit = new QLineEdit(this);
  ItemEdit->setObjectName(QStringLiteral("ItemEdit"));
  auto* grid = new QGridLayout;
  grid->setSpacing(4);
  // Four cells per row: colour index 6 goes to row 1, column 2, and its click calls
  // ColourClick(6).
  for (int i = 0; i < static_cast<int>(TSysAdmin::kGridColours.size()); ++i) {
    auto* cell = new QToolButton(this);
    cell->setObjectName(QStringLiteral("Colour%1").arg(i));
    cell->setCheckable(true);
    cell->setFixedSize(24, 24);
    cell->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid gray; }"
                                       " QToolButton:checked { border: 3px solid black; }")
                            .arg(FromColorRef(TSysAdmin::kGridColours[i]).name()));
    connect(cell, &QToolButton::clicked, this, [this, i] { ColourClick(i); });
    grid->addWidget(cell, i / 4, i % 4);
    ColourGrid[i] = cell;
  }
  StyleGroup = new QButtonGroup(this);
  auto* styleRow = new QHBoxLayout;
  const char* styles[3] = {"Normal", "Bold", "Italic"};  // in TSysAdmin::TStyleButton order
  // Each id serves both as the index into styles and as the button group's id, so the enum values
  // must run 0, 1, 2 in this order.
  for (int id = TSysAdmin::StyleNormal; id <= TSysAdmin::StyleItalic; ++id) {
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(styles[id]) + QStringLiteral("Btn"));
    button->setText(QLatin1String(styles[id]));
    button->setCheckable(true);
    StyleGroup->addButton(button, id);
    styleRow->addWidget(button);
  }
  // The group has already changed its checked button when idClicked arrives, so CurrentStyle picks
  // up the new style and the editor's font follows it.
  connect(StyleGroup, &QButtonGroup::idClicked, this, [this] { ShowItemStyle(CurrentStyle()); });
  CaseBox = new QCheckBox(QStringLiteral("Case"), this);
  CaseBox->setObjectName(QStringLiteral("CaseBox"));
  styleRow->addWidget(CaseBox);
  styleRow->addStretch(1);

  QPushButton* edit = Button(this, "EditBtn", QStringLiteral("Edit"));
  QPushButton* store = Button(this, "ItemStoreBtn", QStringLiteral("Store"));
  QPushButton* del = Button(this, "DelBtn", QStringLiteral("Del"));
  QPushButton* save = Button(this, "SaveBtn", QStringLiteral("Save"));
  connect(edit, &QPushButton::clicked, this, &TSysAdminSyntaxPage::EditBtnClick);
  connect(store, &QPushButton::clicked, this, &TSysAdminSyntaxPage::ItemStoreBtnClick);
  connect(del, &QPushButton::clicked, this, &TSysAdminSyntaxPage::DelBtnClick);
  connect(save, &QPushButton::clicked, this, &TSysAdminSyntaxPage::SaveBtnClick);
  connect(ItemEdit, &QLineEdit::returnPressed, this, &TSysAdminSyntaxPage::ItemStoreBtnClick);
  auto* itemButtons = new QGridLayout;
  itemButtons->addWidget(edit, 0, 0);
  itemButtons->addWidget(store, 0, 1);
  itemButtons->addWidget(del, 1, 0);
  itemButtons->addWidget(save, 1, 1);
  auto* syntaxColumn = new QVBoxLayout;
  syntaxColumn->addWidget(new QLabel(QStringLiteral("Syntax items"), this));
  syntaxColumn->addWidget(SyntaxBox, 1);
  syntaxColumn->addLayout(itemButtons);

  auto* itemColumn = new QVBoxLayout;
  itemColumn->addWidget(new QLabel(QStringLiteral("Item"), this));
  itemColumn->addWidget(ItemEdit);
  auto* gridRow = new QHBoxLayout;
  gridRow->addLayout(grid);
  gridRow->addStretch(1);
  itemColumn->addLayout(gridRow);
  itemColumn->addLayout(styleRow);
  itemColumn->addStretch(1);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(langColumn, 2);
  layout->addLayout(syntaxColumn, 2);
  layout->addLayout(itemColumn, 3);
}

// Focus passing between the two fields, or lost to window deactivation or a popup, keeps the entry
// open; the event is always passed on, never consumed.
bool TSysAdminSyntaxPage::eventFilter(QObject* watched, QEvent* event) {
  // Leaving the new language's fields, but not for each other or another window, ends the entry.
  if (event->type() == QEvent::FocusOut && (watched == NameField || watched == ExtField)) {
    const QWidget* next = QApplication::focusWidget();
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (next != NameField && next != ExtField && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason)
      NameFieldExit();
  }
  return QWidget::eventFilter(watched, event);
}

// LangChanged is cleared before anything else, so unsaved item changes are dropped without an
// offer. The item editor goes back to the options' font, background and text colour, with plain
// style and no case.
void TSysAdminSyntaxPage::Restart(const QString& language) {
  FAdmin.LangChanged = false;
  SyntaxBox->clear();
  FAdmin.LangList.Clear();
  FAdmin.LangFName.clear();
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
  // The match ignores case, but the language is loaded under the spelling the list shows.
  if (!language.isEmpty())
    for (int i = 0; i < LangBox->count(); ++i)
      if (EqualsNoCase(LangBox->item(i)->text().toStdString(), language.toStdString())) {
        LoadLanguage(LangBox->item(i)->text());
        break;
      }
}

// Empty slots are skipped, so the list follows slot order and gaps between slots are allowed.
void TSysAdminSyntaxPage::FillLanguageBox() {
  LangBox->clear();
  for (int k = 1; k <= TSysAdmin::kMaxLanguages; ++k) {
    const std::string name = FIdeConfig.ReadStr(kLanguagesSection, LanguageKey(k).toStdString(), "");
    if (!name.empty()) LangBox->addItem(Q(name));
  }
}

void TSysAdminSyntaxPage::OfferLanguageSave() {
  if (FAdmin.LangChanged &&
      MessageDlgC(QStringLiteral("Language ") + FLangName + QStringLiteral("\rchanged. Save?"),
                  TMsgDlgType::Confirmation, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
    SaveBtnClick();
  FAdmin.LangChanged = false;
}

// The save offer must come before FLangName and LangFName change, because SaveBtnClick writes to
// the current LangFName.
void TSysAdminSyntaxPage::LoadLanguage(const QString& name) {
  OfferLanguageSave();
  FLangName = name;
  FAdmin.LangFName = Q(LanguageFileName(FHomePath.toStdString(), name.toStdString()));
  // A file that cannot be read leaves the list empty.
  FAdmin.LangList.LoadFromFile(FAdmin.LangFName.toStdString());
  ShowWords({});
}

// The list is rebuilt from LangList. The earlier selection is found again with a case-insensitive
// exact match, and an empty selection selects nothing.
void TSysAdminSyntaxPage::ShowWords(const QString& selected) {
  SyntaxBox->clear();
  for (const std::string& word : FAdmin.LangList.Words()) SyntaxBox->addItem(Q(word));
  const auto found = SyntaxBox->findItems(selected, Qt::MatchFixedString);
  if (!selected.isEmpty() && !found.isEmpty()) SyntaxBox->setCurrentItem(found.front());
}

// A new language starts with an empty name and the extension ".pas".
void TSysAdminSyntaxPage::NewBtnClick() {
  NameField->clear();
  ExtField->setText(QStringLiteral(".pas"));
  NameField->show();
  ExtField->show();
  NameField->setFocus();
}

// The language name is name plus extension: "VOZeza" and ".pas" give "VOZeza.pas". It is written
// to the first free slot and appended to the list, but it is not loaded.
void TSysAdminSyntaxPage::NameFieldExit() {
  if (NameField->isHidden()) return;
  // Hidden first: a message box takes the focus away and must not end the entry twice.
  NameField->hide();
  ExtField->hide();
  const QString name = NameField->text().trimmed();
  const QString ext = ExtField->text().trimmed();
  const auto warn = [](const char* text) { MessageDlgC(QLatin1String(text), TMsgDlgType::Warning, QMessageBox::Ok); };
  // A name needs at least three characters ("ab" fails, "abc" passes) and an extension at least
  // two (".p" passes, "." fails).
  if (name.size() <= 2) return warn("Name too short");
  if (ext.size() <= 1) return warn("File-Extension too short");
  const QString language = name + ext;
  int freeSlot = 0;
  // The scan goes through every slot. It remembers the first empty one and rejects a
  // case-insensitive duplicate even when that duplicate lies after the free slot.
  for (int k = 1; k <= TSysAdmin::kMaxLanguages; ++k) {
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

// Every slot matching the name, ignoring case, is emptied, so duplicate entries go as well. Only
// the config entries change here.
void TSysAdminSyntaxPage::DeleteBtnClick() {
  QListWidgetItem* item = LangBox->currentItem();
  if (!item || MessageDlgC(QStringLiteral("Delete Language ?"), TMsgDlgType::Confirmation,
                           QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  const std::string name = item->text().toStdString();
  for (int k = 1; k <= TSysAdmin::kMaxLanguages; ++k) {
    const std::string key = LanguageKey(k).toStdString();
    if (EqualsNoCase(FIdeConfig.ReadStr(kLanguagesSection, key, ""), name))
      FIdeConfig.WriteStr(kLanguagesSection, key, "");
  }
  // The lists empty, so whatever language was being edited is offered first and then let go.
  OfferLanguageSave();
  SyntaxBox->clear();
  FAdmin.LangList.Clear();
  FAdmin.LangFName.clear();
  FLangName.clear();
  delete item;
}

// A word that is not in LangList shows the style decoded from attribute 0.
void TSysAdminSyntaxPage::EditBtnClick() {
  const QListWidgetItem* item = SyntaxBox->currentItem();
  if (!item) return;
  ItemEdit->setText(item->text());
  const std::optional<TLanguageItem> found = FAdmin.LangList.Find(item->text().toStdString());
  ShowItemStyle(DecodeAttribute(found ? found->attribute : 0));
}

// Only the grid cell whose colour equals the style's colour is checked. A colour outside the grid
// checks no cell but is still kept in FItemColour. Italic wins over bold, since only one style
// button can be checked.
void TSysAdminSyntaxPage::ShowItemStyle(const TWordStyle& style) {
  for (int i = 0; i < static_cast<int>(TSysAdmin::kGridColours.size()); ++i)
    ColourGrid[i]->setChecked(TSysAdmin::kGridColours[i] == style.colour);
  FItemColour = style.colour;
  QPalette palette = ItemEdit->palette();
  palette.setColor(QPalette::Text, FromColorRef(style.colour));
  ItemEdit->setPalette(palette);
  const TSysAdmin::TStyleButton button = style.italic ? TSysAdmin::StyleItalic
                                         : style.bold ? TSysAdmin::StyleBold
                                                      : TSysAdmin::StyleNormal;
  StyleGroup->button(button)->setChecked(true);
  QFont font = ItemEdit->font();
  font.setBold(style.bold);
  font.setItalic(style.italic);
  ItemEdit->setFont(font);
  CaseBox->setChecked(style.matchCase);
}

// Bold and italic come from the one checked button, so at most one of them is set.
TWordStyle TSysAdminSyntaxPage::CurrentStyle() const {
  TWordStyle style;
  style.colour = FItemColour;
  style.italic = StyleGroup->checkedId() == TSysAdmin::StyleItalic;
  style.bold = StyleGroup->checkedId() == TSysAdmin::StyleBold;
  style.matchCase = CaseBox->isChecked();
  return style;
}

// Only the colour changes; the style button and "Case" keep their state.
void TSysAdminSyntaxPage::ColourClick(int index) {
  TWordStyle style = CurrentStyle();
  style.colour = TSysAdmin::kGridColours[index];
  ShowItemStyle(style);
}

// The selection is read before Store so that ShowWords can select the same word again after the
// rebuild.
void TSysAdminSyntaxPage::ItemStoreBtnClick() {
  const QString word = ItemEdit->text().trimmed();
  // Items belong to a loaded language.
  if (word.isEmpty() || FAdmin.LangFName.isEmpty()) return;
  const QString selected = SyntaxBox->currentItem() ? SyntaxBox->currentItem()->text() : QString();
  FAdmin.LangList.Store(word.toStdString(), EncodeAttribute(CurrentStyle()));
  FAdmin.LangChanged = true;
  ItemEdit->clear();
  ShowWords(selected);
}

// The word is removed from both LangList and the box, so no rebuild is needed.
void TSysAdminSyntaxPage::DelBtnClick() {
  QListWidgetItem* item = SyntaxBox->currentItem();
  if (!item) return;
  FAdmin.LangList.Remove(item->text().toStdString());
  delete item;
  FAdmin.LangChanged = true;
}

// Nothing is written when the language is unchanged or none is loaded.
void TSysAdminSyntaxPage::SaveBtnClick() {
  if (!FAdmin.LangChanged || FAdmin.LangFName.isEmpty()) return;
  // A file that cannot be written stays changed, so closing offers it again.
  if (FAdmin.LangList.SaveToFile(FAdmin.LangFName.toStdString())) FAdmin.LangChanged = false;
}

}  // namespace zarvo
