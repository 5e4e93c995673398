/*
 * Lists the editor's own commands and the library's bindings of other categories in one table,
 * with the current keys. Choosing a row loads its keys into the key editor, and Assign or Clear
 * writes the editor's first key into the row and marks it changed. Find runs the Find Command
 * dialog and moves to the next matching row, wrapping around. OK and Cancel only close the dialog;
 * the library changes only when StoreChanges writes back the changed rows.
 */
#include "ui/editor/KeyMappingDlg.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/editor/LexerLibrary.h"
#include "ui/editor/KeyBindings.h"
#include "ui/editor/SyntMemo.h"
#include "ui/shared/MessageDlg.h"

namespace zarvo {
namespace {

enum TColumn { ColCommand, ColCategory, ColKeys };
// Both roles live on the Command column's item: the command number and whether the row was
// changed.
constexpr int kCommandRole = Qt::UserRole;
constexpr int kChangedRole = Qt::UserRole + 1;

// Each call appends one row at the end of the table.
void AddRow(QTableWidget* table, int command, const QString& name, const QString& category, const QString& keys) {
  const int row = table->rowCount();
  table->insertRow(row);
  auto* nameItem = new QTableWidgetItem(name);
  nameItem->setData(kCommandRole, command);
  table->setItem(row, ColCommand, nameItem);
  table->setItem(row, ColCategory, new QTableWidgetItem(category));
  table->setItem(row, ColKeys, new QTableWidgetItem(keys));
}

}  // namespace

TKeyMappingDlg::TKeyMappingDlg(TSyntMemo& editor, TLexerLibrary& library, QWidget* parent)
    : QDialog(parent), FLibrary(library) {
  setObjectName(QStringLiteral("KeyMappingDlg"));
  setWindowTitle(QStringLiteral("Key Mapping"));
  resize(560, 480);

  FTable = new QTableWidget(0, 3, this);
  FTable->setObjectName(QStringLiteral("KeyTable"));
  FTable->setHorizontalHeaderLabels({QStringLiteral("Command"), QStringLiteral("Category"), QStringLiteral("Keys")});
  FTable->horizontalHeader()->setSectionResizeMode(ColCommand, QHeaderView::Stretch);
  FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  FTable->setSelectionMode(QAbstractItemView::SingleSelection);
  FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FTable->verticalHeader()->hide();
  // Editor commands come from the editor's live command set; library bindings in the Editor
  // category are skipped below, so each editor command appears once.
  for (QsciCommand* command : editor.standardCommands()->commands())
    AddRow(FTable, command->command(), command->description(), QString::fromLatin1(kEditorCategory),
           KeyTextOf(command->key()));
  for (const TKeyBinding& binding : library.KeyBindings())
    if (binding.category != kEditorCategory)
      AddRow(FTable, binding.command, QString::fromStdString(binding.name), QString::fromStdString(binding.category),
             QString::fromStdString(binding.keys));

  FKeyEdit = new QKeySequenceEdit(this);
  FKeyEdit->setObjectName(QStringLiteral("KeyEdit"));
  auto* assign = new QPushButton(QStringLiteral("&Assign"), this);
  auto* clear = new QPushButton(QStringLiteral("C&lear"), this);
  auto* find = new QPushButton(QStringLiteral("&Find..."), this);
  find->setObjectName(QStringLiteral("FindCommand"));
  FFindDlg = new TFindTextInCmdTreeDlg(this);
  auto* keyRow = new QHBoxLayout;
  keyRow->addWidget(FKeyEdit, 1);
  keyRow->addWidget(assign);
  keyRow->addWidget(clear);
  keyRow->addWidget(find);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FTable, 1);
  layout->addLayout(keyRow);
  layout->addWidget(buttons);

  // Only the new current row is taken from the signal's arguments.
  connect(FTable, &QTableWidget::currentCellChanged, this, [this](int row) { ShowRow(row); });
  connect(assign, &QPushButton::clicked, this, [this] { AssignKey(); });
  // Clearing assigns an empty key and marks the row changed, so StoreChanges writes the binding
  // with empty keys.
  connect(clear, &QPushButton::clicked, this, [this] {
    FKeyEdit->clear();
    AssignKey();
  });
  connect(find, &QPushButton::clicked, this, [this] { FindClick(); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TKeyMappingDlg::ShowRow(int row) {
  // The row is -1 when there is no current cell.
  if (row < 0) return;
  FKeyEdit->setKeySequence(QKeySequence::fromString(FTable->item(row, ColKeys)->text(), QKeySequence::PortableText));
}

void TKeyMappingDlg::AssignKey() {
  const int row = FTable->currentRow();
  if (row < 0) return;
  const QKeySequence keys = FKeyEdit->keySequence();
  // Only the first key of what was typed is stored: "Ctrl+K, Ctrl+C" becomes "Ctrl+K".
  const QString text = keys.isEmpty() ? QString() : QKeySequence(keys[0]).toString(QKeySequence::PortableText);
  FTable->item(row, ColKeys)->setText(text);
  // The flag is never cleared, so assigning a row its old key still marks it changed.
  FTable->item(row, ColCommand)->setData(kChangedRole, true);
}

void TKeyMappingDlg::StoreChanges() {
  for (int row = 0; row < FTable->rowCount(); ++row) {
    const QTableWidgetItem* command = FTable->item(row, ColCommand);
    // Unchanged rows are skipped; a changed row is written back from its command number, key text,
    // caption and category.
    if (!command->data(kChangedRole).toBool()) continue;
    FLibrary.SetKeyBinding({command->data(kCommandRole).toInt(), FTable->item(row, ColKeys)->text().toStdString(),
                            command->text().toStdString(), FTable->item(row, ColCategory)->text().toStdString()});
  }
}

void TKeyMappingDlg::FindClick() {
  if (FFindDlg->exec() != QDialog::Accepted) return;
  const int row =
      FindCommand(FFindDlg->FindText().trimmed(), FFindDlg->Scope(), FFindDlg->CaseSensitive(), FFindDlg->WholeWords());
  // The not-found message shows the text as typed, untrimmed.
  if (row < 0) {
    MessageDlgC(QStringLiteral("Search string '%1' not found.").arg(FFindDlg->FindText()), TMsgDlgType::Information,
                QMessageBox::Ok);
    return;
  }
  FTable->setCurrentCell(row, ColCommand);
  FTable->scrollToItem(FTable->item(row, ColCommand));
}

int TKeyMappingDlg::FindCommand(const QString& text, TCommandFindScope scope, bool caseSensitive,
                                bool wholeWords) const {
  // The text is escaped so it matches literally; with whole words it must stand between word
  // boundaries, so "line" does not match "LineDown".
  QRegularExpression caption(
      wholeWords ? QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(text)) : QRegularExpression::escape(text),
      caseSensitive ? QRegularExpression::NoPatternOption : QRegularExpression::CaseInsensitiveOption);
  const QKeySequence shortcut = scope == TCommandFindScope::Shortcut ? CommandShortcutOf(text) : QKeySequence();
  const int rows = FTable->rowCount();
  // The search starts after the current row and wraps, checking the current row last: with 5 rows
  // and row 3 current the order is 4, 0, 1, 2, 3; with no current row (-1) it is 0 to 4.
  for (int step = 1; step <= rows; ++step) {
    const int row = (FTable->currentRow() + step + rows) % rows;
    const QTableWidgetItem* command = FTable->item(row, ColCommand);
    switch (scope) {
      case TCommandFindScope::Caption:
        if (caption.match(command->text()).hasMatch()) return row;
        break;
      case TCommandFindScope::Shortcut:
        // Both sides are parsed from portable text, so spacing or order differences in the Keys
        // column do not matter.
        if (!shortcut.isEmpty() &&
            QKeySequence::fromString(FTable->item(row, ColKeys)->text(), QKeySequence::PortableText) == shortcut)
          return row;
        break;
      case TCommandFindScope::CommandId:
        // The dialog has already refused texts that are not integers.
        if (command->data(kCommandRole).toInt() == text.toInt()) return row;
        break;
    }
  }
  // -1 when no row matches, and also for an empty table, where the loop does not run.
  return -1;
}

}  // namespace zarvo
