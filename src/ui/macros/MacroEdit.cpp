/*
 * Edits a fixed-size table of macros, each row holding a key text and a macro text. Rows are
 * numbered from 1 in the public methods, one more than the table's own row index. The key field
 * and text field edit the current row, CurRow. ItemChanged marks field edits not yet stored into
 * the row, and TableChanged marks stored rows not yet written to the file. FFilling is set while
 * the code itself changes the selection or the fields, so those changes are not taken for user
 * edits. LoadAll must run before SaveAll writes anything, because it sets the file written.
 */
#include "ui/macros/MacroEdit.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"
#include "ui/shared/ShortcutText.h"

namespace zarvo {
namespace {

// The row is 1-based; a missing item gives an empty text.
QString CellText(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row - 1, column);
  return item ? item->text() : QString();
}

// Only the first combination of a sequence is turned into text.
QString KeyText(const QKeySequence& keys) { return keys.isEmpty() ? QString() : ShortCutToText(keys[0]); }

QKeySequence KeysOf(const QString& text) {
  const QKeyCombination key = ShortCutFromText(text);
  // A key text that is empty or cannot be parsed combines to 0 and gives an empty sequence.
  return key.toCombined() == 0 ? QKeySequence() : QKeySequence(key);
}

}  // namespace

TMacroEdit::TMacroEdit(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("MacroEdit"));
  setWindowTitle(QStringLiteral("Zarvo32 Macro Editor [Keyboard]"));
  // The macro file's name is then taken as a full path.
  FIni.SetFileLocation(TFileLocation::PathInFileName);

  MacroTable = new QTableWidget(kMaxMacros, 3, this);
  MacroTable->setObjectName(QStringLiteral("MacroTable"));
  MacroTable->setHorizontalHeaderLabels({QStringLiteral("keys"), QStringLiteral("macro"), QString()});
  MacroTable->verticalHeader()->hide();
  MacroTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  MacroTable->setSelectionMode(QAbstractItemView::SingleSelection);
  MacroTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MacroTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MacroTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int widths[] = {158, 280, 64};
  for (int column = 0; column < 3; ++column) MacroTable->setColumnWidth(column, widths[column]);
  // The minimum width is the three column widths plus the vertical scroll bar and a small margin,
  // so every column stays visible without horizontal scrolling.
  MacroTable->setMinimumWidth(158 + 280 + 64 + MacroTable->verticalScrollBar()->sizeHint().width() + 4);
  // An item is made for every cell up front, so LoadAll and StoreItemClick can call setText on
  // item() without a null check.
  for (int row = 0; row < kMaxMacros; ++row)
    for (int column = 0; column < 3; ++column) MacroTable->setItem(row, column, new QTableWidgetItem);

  HotKeyEdit = new QKeySequenceEdit(this);
  HotKeyEdit->setObjectName(QStringLiteral("HotKeyEdit"));
  MacroText = new QPlainTextEdit(this);
  MacroText->setObjectName(QStringLiteral("MacroText"));
  MacroText->setLineWrapMode(QPlainTextEdit::NoWrap);
  MacroText->setTabChangesFocus(true);
  MacroText->setFixedHeight(80);
  SaveAllBtn = new QPushButton(QStringLiteral("save all"), this);
  StoreItemBtn = new QPushButton(QStringLiteral("store item"), this);
  SaveAllBtn->setAutoDefault(false);
  StoreItemBtn->setAutoDefault(false);

  auto* fields = new QVBoxLayout;
  fields->addWidget(new QLabel(QStringLiteral("select HotKey"), this));
  fields->addWidget(HotKeyEdit);
  fields->addWidget(MacroText);
  auto* buttons = new QVBoxLayout;
  buttons->addStretch();
  buttons->addWidget(StoreItemBtn);
  buttons->addWidget(SaveAllBtn);
  auto* editing = new QHBoxLayout;
  editing->addLayout(fields, 1);
  editing->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MacroTable);
  layout->addLayout(editing);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(MacroTable, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
    // Selections the code makes itself are ignored, as are moves between cells of the same row;
    // the row index is shifted to the 1-based numbering.
    if (!FFilling && row >= 0 && row != previous) SelectRow(row + 1);
  });
  // One combination per macro: the field would otherwise collect up to four.
  connect(HotKeyEdit, &QKeySequenceEdit::keySequenceChanged, this, [this](const QKeySequence& keys) {
    if (keys.count() > 1) {
      HotKeyEdit->setKeySequence(QKeySequence(keys[0]));
      return;
    }
    FieldEdited();
  });
  connect(MacroText, &QPlainTextEdit::textChanged, this, [this] {
    const QString text = MacroText->toPlainText();
    if (text.size() > static_cast<int>(kMaxMacroTextLength)) {
      // The blocker keeps the truncating setPlainText from firing textChanged again; the cursor is
      // then moved to the end of the shortened text.
      const QSignalBlocker block(MacroText);
      MacroText->setPlainText(text.left(static_cast<int>(kMaxMacroTextLength)));
      MacroText->moveCursor(QTextCursor::End);
    }
    FieldEdited();
  });
  connect(StoreItemBtn, &QPushButton::clicked, this, [this] { StoreItemClick(); });
  connect(SaveAllBtn, &QPushButton::clicked, this, [this] { SaveAllClick(); });
}

void TMacroEdit::SetLanguage(const QString& language) {
  // completeBaseName drops the folder and the last extension: "/x/pascal.lng" gives the caption
  // "Zarvo32 Macro Editor [pascal]".
  setWindowTitle(QStringLiteral("Zarvo32 Macro Editor [%1]").arg(QFileInfo(language).completeBaseName()));
}

QString TMacroEdit::MacroFile() const { return Q(FIni.FileName()); }

QString TMacroEdit::RowKey(int row) const { return CellText(MacroTable, row, 0); }
QString TMacroEdit::RowText(int row) const { return CellText(MacroTable, row, 1); }

QString TMacroEdit::MacroFor(const QString& keyText) const {
  if (keyText.isEmpty()) return QString();
  for (int row = 1; row <= kMaxMacros; ++row)
    if (!RowText(row).isEmpty() && KeyText(KeysOf(RowKey(row))) == keyText) return RowText(row);
  return QString();
}

void TMacroEdit::LoadAll(const QString& readPath, const QString& writePath) {
  // Writes go to writePath, while a separate editor reads from readPath.
  FIni.SetFileName(S(writePath));
  TIniEditor source;
  source.SetFileLocation(TFileLocation::PathInFileName);
  source.SetFileName(S(readPath));
  const std::vector<TMacroItem> items = ReadMacros(source);
  // Rows of a file read before (another language's) must not be saved into this one.
  for (int row = 1; row <= kMaxMacros; ++row) {
    const bool filled = row <= static_cast<int>(items.size());
    MacroTable->item(row - 1, 0)->setText(filled ? Q(items[row - 1].HotKey) : QString());
    QString text = filled ? Q(items[row - 1].Text) : QString();
    // The file's "\r\n" breaks are shown as "\n"; Rows() converts them back when saving.
    MacroTable->item(row - 1, 1)->setText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  }
  ItemChanged = false;
  TableChanged = false;
  CurRow = 1;
  // Selecting the first cell under FFilling keeps the cell-change handler from calling SelectRow
  // and asking about an unstored item.
  FFilling = true;
  MacroTable->setCurrentCell(0, 0);
  FFilling = false;
  ShowRow(1);
}

std::vector<TMacroItem> TMacroEdit::Rows() const {
  std::vector<TMacroItem> rows;
  // Every row is passed, including empty ones.
  for (int row = 1; row <= kMaxMacros; ++row) {
    QString text = RowText(row);
    rows.push_back({S(RowKey(row)), S(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")))});
  }
  return rows;
}

bool TMacroEdit::SaveAll() {
  // With no file name, nothing is written and the call counts as a success.
  if (FIni.FileName().empty()) return true;
  if (!WriteMacros(FIni, Rows())) {
    MessageDlgC(QStringLiteral("Macro file %1\rcould not be written.").arg(MacroFile()), TMsgDlgType::Error,
                QMessageBox::Ok);
    return false;
  }
  // The change flags are cleared only after a successful write.
  ItemChanged = false;
  TableChanged = false;
  return true;
}

bool TMacroEdit::StoreItemClick() {
  const QString text = MacroText->toPlainText();
  if (HoldsMacroMarker(S(text))) {
    MessageDlgC(QStringLiteral("A macro text cannot hold the characters %1 and %2:\r"
                               "the macro file uses them to mark line breaks and leading blanks.")
                    .arg(QChar(0xFF))
                    .arg(QChar(0xFE)),
                TMsgDlgType::Warning, QMessageBox::Ok);
    return false;
  }
  // The fields go into CurRow, and TableChanged makes closing ask before saving.
  MacroTable->item(CurRow - 1, 0)->setText(KeyText(HotKeyEdit->keySequence()));
  MacroTable->item(CurRow - 1, 1)->setText(text);
  ItemChanged = false;
  TableChanged = true;
  return true;
}

void TMacroEdit::ItemQuestion() {
  if (ItemChanged) {
    QApplication::beep();
    if (MessageDlgC(QStringLiteral("Item changed! Save it?"), TMsgDlgType::Confirmation,
                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
      StoreItemClick();
  }
  // The flag is cleared whether or not the item was stored, so a "No" discards the field edits.
  ItemChanged = false;
}

void TMacroEdit::SelectRow(int row) {
  if (row < 1 || row > kMaxMacros) return;
  // The question comes before CurRow moves, so a stored item lands in the row it was edited in.
  ItemQuestion();
  CurRow = row;
  if (MacroTable->currentRow() != row - 1) {
    FFilling = true;
    MacroTable->setCurrentCell(row - 1, 0);
    FFilling = false;
  }
  ShowRow(row);
}

void TMacroEdit::ShowRow(int row) {
  // Filling the fields under FFilling keeps FieldEdited from marking them as changed.
  FFilling = true;
  MacroText->setPlainText(RowText(row));
  HotKeyEdit->setKeySequence(KeysOf(RowKey(row)));
  FFilling = false;
}

void TMacroEdit::FieldEdited() {
  if (FFilling) return;
  // Editing a field back to the row's stored value clears the flag again.
  ItemChanged = KeyText(HotKeyEdit->keySequence()) != RowKey(CurRow) || MacroText->toPlainText() != RowText(CurRow);
}

void TMacroEdit::SaveAllClick() {
  ItemQuestion();
  SaveAll();
}

// Accept and reject both end here, so the dialog cannot close without these questions.
void TMacroEdit::done(int result) {
  // Asking first lets a just-stored item count toward TableChanged.
  ItemQuestion();
  if (TableChanged) {
    QApplication::beep();
    if (MessageDlgC(QStringLiteral("HotKeys changed! Save it?"), TMsgDlgType::Confirmation,
                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
      SaveAll();
  } else {
    // With nothing stored, the save runs without asking.
    SaveAll();
  }
  // The dialog closes even when saving failed or was declined.
  QDialog::done(result);
}

}  // namespace zarvo
