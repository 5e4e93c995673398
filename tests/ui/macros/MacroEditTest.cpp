// The keyboard macro dialog as the user meets it: rows filled from the macro file, a key
// and a text stored into a row, the table saved, the question about an unstored item, the
// refusal of the file's marker characters and the message of a failed write.
#include <QKeySequenceEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include "support/UiFixture.h"
#include "ui/macros/MacroEdit.h"

using namespace zarvo;

class MacroEditTest : public zarvo::testing::UiFixture {
  Q_OBJECT

  std::unique_ptr<TMacroEdit> dialog;

  QString File() const { return home->File("VOZeza.macro"); }
  void Load(const QByteArray& content) {
    home->Write("VOZeza.macro", content);
    // LoadAll reads the first path and writes to the second; here both are the same file, while
    // aFailedWriteSaysSo passes a different write target.
    dialog->LoadAll(File(), File());
  }
  // The user's way into a row: a click on it, a key typed into the key field, a text.
  void Edit(int row, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text) {
    // Selecting the row first loads its key and text; clearing the key field afterwards leaves
    // only the newly typed key in it.
    dialog->SelectRow(row);
    dialog->HotKeyEdit->clear();
    QTest::keyClick(dialog->HotKeyEdit, key, mods);
    dialog->MacroText->setPlainText(text);
  }

 private slots:
  void init() {
    SetUp();
    // Each test gets a new dialog with no parent, created after SetUp and destroyed in cleanup
    // before TearDown.
    dialog = std::make_unique<TMacroEdit>(nullptr);
  }
  void cleanup() {
    dialog.reset();
    TearDown();
  }

  // Macro2 has a key but no Mac entry, so it gets no row and Macro3 moves up to row 2; row 1 then
  // becomes current and fills the key and text fields.
  void rowsFillWithoutGapsAndOldRowsGo() {
    Load(
        "[Macro1]\nHotKey=Ctrl+PgDn\nMac=\xC3\xBE  begin\xC3\xBF"
        "end\n[Macro2]\nHotKey=F5\n[Macro3]\nHotKey=Alt+W\nMac=writeln;\n");
    QCOMPARE(dialog->RowKey(1), QStringLiteral("Ctrl+PgDn"));
    QCOMPARE(dialog->RowText(1), QStringLiteral("  begin\nend"));
    QCOMPARE(dialog->RowKey(2), QStringLiteral("Alt+W"));
    QCOMPARE(dialog->CurRow, 1);
    QCOMPARE(dialog->MacroText->toPlainText(), QStringLiteral("  begin\nend"));
    QCOMPARE(dialog->HotKeyEdit->keySequence(), QKeySequence(Qt::CTRL | Qt::Key_PageDown));

    // Another language's file has one macro: the second row must not keep "Alt+W".
    home->Write("PASCAL.macro", "[Macro1]\nHotKey=F9\nMac=x\n");
    // The second file holds one macro, so every row past row 1 must come back empty rather than
    // keep the previous file's entries.
    dialog->LoadAll(home->File("PASCAL.macro"), home->File("PASCAL.macro"));
    QCOMPARE(dialog->RowKey(2), QString());
    QCOMPARE(dialog->RowText(2), QString());
    dialog->SetLanguage("PASCAL.PAS");
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Zarvo32 Macro Editor [PASCAL]"));
  }

  void storedRowsAreSavedAndClearedRowsErased() {
    Load("[Macro1]\nHotKey=F5\nMac=one\n[Macro2]\nHotKey=F6\nMac=two\n[Macro3]\nHotKey=F7\nMac=three\n");
    // Row 4 is the first empty row after the three loaded macros.
    Edit(4, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier, "  begin\nend");
    QVERIFY(dialog->ItemChanged);
    QVERIFY(dialog->StoreItemClick());
    // The stored key reads Shift before Ctrl, whatever order the modifiers were given in.
    QCOMPARE(dialog->RowKey(4), QStringLiteral("Shift+Ctrl+B"));
    QVERIFY(dialog->TableChanged);

    // Row 1 cleared: its macro is gone from the file, and so is the last section.
    dialog->SelectRow(1);
    dialog->HotKeyEdit->clear();
    dialog->MacroText->clear();
    // Storing a row with no key and no text counts as erasing it, and saving after that shows no
    // message box.
    QVERIFY(dialog->StoreItemClick());
    dialog->SaveAllClick();
    QVERIFY(!dialog->TableChanged);
    QCOMPARE(boxes->texts, QStringList());

    dialog->LoadAll(File(), File());
    // Once row 1 is erased, the rows close up: two and three move to rows 1 and 2, and the new
    // macro moves to row 3.
    QCOMPARE(dialog->RowText(1), QStringLiteral("two"));
    QCOMPARE(dialog->RowText(2), QStringLiteral("three"));
    QCOMPARE(dialog->RowKey(3), QStringLiteral("Shift+Ctrl+B"));
    QCOMPARE(dialog->RowText(3), QStringLiteral("  begin\nend"));
    QCOMPARE(dialog->RowText(4), QString());
    QVERIFY(home->Read("VOZeza.macro")
                .contains("Mac=\xC3\xBE  begin\xC3\xBF"
                          "end"));
    // Three macros remain, so the save leaves no fourth section in the file.
    QVERIFY(!home->Read("VOZeza.macro").contains("Macro4"));
  }

  void anUnstoredItemIsAskedFor_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("rowText");
    QTest::newRow("yes stores it") << int(QMessageBox::Yes) << "changed";
    QTest::newRow("no discards it") << int(QMessageBox::No) << "one";
  }
  void anUnstoredItemIsAskedFor() {
    QFETCH(int, answer);
    QFETCH(QString, rowText);
    Load("[Macro1]\nHotKey=F5\nMac=one\n[Macro2]\nHotKey=F6\nMac=two\n");
    boxes->answer = QMessageBox::StandardButton(answer);
    dialog->MacroText->setPlainText("changed");
    // Table row index 1 is row number 2, because RowText and CurRow count from 1; moving there
    // while row 1 has an unstored edit raises the question.
    dialog->MacroTable->setCurrentCell(1, 0);
    QCOMPARE(boxes->texts, QStringList{"Item changed! Save it?"});
    QCOMPARE(dialog->RowText(1), rowText);
    QCOMPARE(dialog->CurRow, 2);
    QCOMPARE(dialog->MacroText->toPlainText(), QStringLiteral("two"));
    QVERIFY(!dialog->ItemChanged);
  }

  void markerCharactersAreRefused() {
    Load("[Macro1]\nHotKey=F5\nMac=one\n");
    // Each text holds one of the two marker characters, and the message must name both of them.
    for (const QString& text : {QStringLiteral("a\u00FFb"), QStringLiteral("\u00FE x")}) {
      boxes->texts.clear();
      dialog->MacroText->setPlainText(text);
      QVERIFY(!dialog->StoreItemClick());
      QCOMPARE(boxes->texts.size(), 1);
      QVERIFY2(boxes->texts[0].contains(QChar(0xFF)) && boxes->texts[0].contains(QChar(0xFE)),
               qPrintable(boxes->texts[0]));
      QCOMPARE(dialog->RowText(1), QStringLiteral("one"));
    }
  }

  void closingSaves_data() {
    QTest::addColumn<bool>("changeTable");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("rewritten");
    // The loaded file skips Macro2, so even an unchanged table is written back on close, and with
    // no question.
    QTest::newRow("unchanged: rewritten without a question") << false << int(QMessageBox::Yes) << QStringList{} << true;
    QTest::newRow("changed, yes") << true << int(QMessageBox::Yes) << QStringList{"HotKeys changed! Save it?"} << true;
    QTest::newRow("changed, no") << true << int(QMessageBox::No) << QStringList{"HotKeys changed! Save it?"} << false;
  }
  void closingSaves() {
    QFETCH(bool, changeTable);
    QFETCH(int, answer);
    QFETCH(QStringList, questions);
    QFETCH(bool, rewritten);
    // A gap in the file: any save closes it.
    const QByteArray original = "[Macro1]\nHotKey=F5\nMac=one\n[Macro3]\nHotKey=F7\nMac=three\n";
    Load(original);
    boxes->answer = QMessageBox::StandardButton(answer);
    // Storing the unedited row is enough to mark the table as changed, so closing asks first.
    if (changeTable) QVERIFY(dialog->StoreItemClick());
    dialog->reject();
    QCOMPARE(boxes->texts, questions);
    QCOMPARE(home->Read("VOZeza.macro") != original, rewritten);
    if (rewritten) QVERIFY(home->Read("VOZeza.macro").contains("[Macro2]"));
  }

  void aFailedWriteSaysSo() {
    home->Write("VOZeza.macro", "[Macro1]\nHotKey=F5\nMac=one\n");
    // A plain file named blocked sits where the target's folder should be, so the write has to
    // fail.
    home->Write("blocked", "a file where a folder should be");
    const QString target = home->File("blocked/VOZeza.macro");
    dialog->LoadAll(File(), target);
    QVERIFY(dialog->StoreItemClick());
    QVERIFY(!dialog->SaveAll());
    QCOMPARE(boxes->texts.size(), 1);
    QVERIFY2(boxes->texts[0].contains(target) && boxes->texts[0].contains("could not be written"),
             qPrintable(boxes->texts[0]));
    // After a failed write the table stays marked as changed, so the unsaved state is not lost.
    QVERIFY(dialog->TableChanged);
  }
};

QTEST_MAIN(MacroEditTest)
#include "MacroEditTest.moc"
