// Find and replace on an editor page through the Search menu's dialogs: the find text the
// commands preset, finding on and around, counting, replacing one by one, with prompts and
// all at once as one undo step.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "support/MainWindow.h"
#include "ui/editor/SyntMemo.h"
#include "ui/search/DialogPlacement.h"
#include "ui/search/EditorFinder.h"
#include "ui/search/FindTextDlg.h"
#include "ui/search/ReplaceTextDlg.h"
#include "ui/search/SearchCommands.h"

using namespace zarvo;

// Each test gets a fresh main window from init. `boxes` collects the message boxes shown, and the
// tests read its last text to see what a command reported.
class FindReplaceTest : public zarvo::testing::MainWindowFixture {
  Q_OBJECT

  TSyntMemo* editor = nullptr;

  // Every dialog and command is reached through the window's own search commands, so the tests
  // drive the same dialog instances the Search menu opens.
  TSearchCommands& Search() { return form->Search(); }
  // A page with the text, the caret at the start.
  void Open(const QByteArray& text) {
    home->Write(QStringLiteral("page.pas"), text);
    QVERIFY(form->Pages().OpenAFile(home->File("page.pas"), false, false));
    editor = form->CurEditor();
    // Starting at the top makes each find begin from a known place, whatever caret the page opened
    // with.
    editor->setCursorPosition(0, 0);
  }
  // Setting the combo box's edit text stands for typing it; the click then searches with the
  // dialog's current options.
  void Find(TFindTextDlg& dialog, const QString& text) {
    dialog.FindTextBox->setEditText(text);
    dialog.FindButton->click();
  }

 private slots:
  void init() {
    SetUp();
    QVERIFY(StartMainWindow());
  }
  void cleanup() { TearDown(); }

  void findGoesOnWrapsAroundAndSaysWhenNothingIsThere() {
    Open("count := 0;\nx := count + 1;\nCount := count;\n");
    editor->setCursorPosition(1, 0);
    Search().FindClick();
    TFindTextDlg& dialog = Search().FindDialog();
    QVERIFY(dialog.isVisible());
    Find(dialog, QStringLiteral("count"));
    QCOMPARE(editor->selectedText(), QStringLiteral("count"));
    int line = 0, index = 0;
    editor->getCursorPosition(&line, &index);
    QCOMPARE(line, 1);
    // After a hit the button reads Find Next; changing an option puts it back to Find.
    QCOMPARE(dialog.FindButton->text(), QStringLiteral("&Find Next"));
    dialog.FindButton->click();  // "Count" on line 2: case does not count
    editor->getCursorPosition(&line, &index);
    QCOMPARE(QPair(line, index), QPair(2, 5));
    dialog.CaseSensitive->setChecked(true);
    QCOMPARE(dialog.FindButton->text(), QStringLiteral("&Find"));
    dialog.FindButton->click();  // "count" after "Count :="
    dialog.FindButton->click();  // around to the first line
    editor->getCursorPosition(&line, &index);
    QCOMPARE(QPair(line, index), QPair(0, 5));
    // F3 repeats the search.
    Search().SearchAgainClick();
    editor->getCursorPosition(&line, &index);
    QCOMPARE(line, 1);
    dialog.BackwardOnly->setChecked(true);
    dialog.FindButton->click();
    editor->getCursorPosition(&line, &index);
    QCOMPARE(line, 0);
    Find(dialog, QStringLiteral("nowhere"));
    QCOMPARE(boxes->texts.last(), QStringLiteral("Search string 'nowhere' not found."));
    Find(dialog, QStringLiteral("count"));
    dialog.FindAllButton->click();
    QCOMPARE(boxes->texts.last(), QStringLiteral("3 occurrences found."));
    dialog.WholeWords->setChecked(true);
    Find(dialog, QStringLiteral("x"));
    dialog.FindAllButton->click();
    QCOMPARE(boxes->texts.last(), QStringLiteral("1 occurrence found."));
    // The buttons need a find text.
    dialog.FindTextBox->setEditText(QString());
    QVERIFY(!dialog.FindButton->isEnabled());
    QVERIFY(!dialog.FindAllButton->isEnabled());
    QVERIFY(!dialog.FindInFilesButton->isEnabled());
  }

  void findTakesItsTextFromTheSelectionOrTheWordAtTheCaret() {
    Open("procedure LongEnoughName; begin LongEnoughName; end;\n");
    // Column 12 lies inside the first LongEnoughName, which spans columns 10 to 24, so the word
    // around the caret becomes the find text.
    editor->setCursorPosition(0, 12);
    Search().FindClick();
    QCOMPARE(Search().FindDialog().FindTextBox->currentText(), QStringLiteral("LongEnoughName"));
    editor->setSelection(0, 0, 0, 9);
    Search().FindClick();
    QCOMPARE(Search().FindDialog().FindTextBox->currentText(), QStringLiteral("procedure"));
    // A short selection becomes the find text, and the scope stays the whole document.
    QVERIFY(Search().FindDialog().EntireDocument->isChecked());
    // A selection longer than 30 characters is the scope instead.
    editor->setSelection(0, 0, 0, 40);
    // Columns 0 to 40 make 40 characters: the dialog opens with no find text, Selected Text as
    // scope and Entire Scope as origin.
    Search().FindClick();
    TFindTextDlg& dialog = Search().FindDialog();
    QCOMPARE(dialog.FindTextBox->currentText(), QString());
    QVERIFY(dialog.SelectedText->isChecked());
    QVERIFY(dialog.EntireScope->isChecked());
    Find(dialog, QStringLiteral("LongEnoughName"));
    // The second occurrence spans columns 32 to 46 and ends past column 40, so this click wraps
    // inside the selection back to the first one.
    dialog.FindButton->click();
    // Only the one in the selection is found, again and again.
    int line = 0, index = 0;
    editor->getCursorPosition(&line, &index);
    // Both clicks leave the caret at column 24, the end of the first occurrence.
    QCOMPARE(index, 24);
    // Another page is searched whole: the scope was the first page's.
    home->Write(QStringLiteral("other.pas"), "{" + QByteArray(50, ' ') + "} LongEnoughName;\n");
    QVERIFY(form->Pages().OpenAFile(home->File("other.pas"), false, false));
    Search().SearchAgainClick();
    QCOMPARE(form->CurEditor()->selectedText(), QStringLiteral("LongEnoughName"));
  }

  void replaceStartsWithTheWordAtTheCaretAsWholeWords() {
    Open("  i := i + 1;\n");
    // This option is set on the finder before the dialog opens, to show that the Replace dialog
    // does not take it: the dialog opens with Case Sensitive unchecked.
    Search().Finder().Options.caseSensitive = true;
    editor->setCursorPosition(0, 2);
    Search().ReplaceClick();
    TReplaceTextDlg& dialog = Search().ReplaceDialog();
    QVERIFY(dialog.isVisible());
    QVERIFY(!Search().FindDialog().isVisible());
    QCOMPARE(dialog.FindTextBox->currentText(), QStringLiteral("i"));
    QVERIFY(dialog.WholeWords->isChecked());
    QVERIFY(!dialog.CaseSensitive->isChecked());
    QVERIFY(!dialog.RegularExpressions->isChecked());
    // Replace with Template stays disabled while Regular Expressions is off.
    QVERIFY(!dialog.ReplaceWithTemplate->isEnabled());
    // "Replace" first finds, then replaces the selected match and finds the next.
    dialog.ReplaceTextBox->setEditText(QStringLiteral("index"));
    dialog.FindButton->click();
    // Find selects the "i" at column 2; Replace swaps that selection for "index" and selects the
    // next match.
    dialog.ReplaceButton->click();
    QCOMPARE(editor->text(0), QStringLiteral("  index := i + 1;\n"));
    // The new selection is the "i" after ":="; the second Replace turns it into "index" too.
    QCOMPARE(editor->selectedText(), QStringLiteral("i"));
    dialog.ReplaceButton->click();
    QCOMPARE(editor->text(0), QStringLiteral("  index := index + 1;\n"));
  }

  void replaceAllIsOneUndoStep() {
    const QByteArray text = "a := a + ab;\nwriteln(a);\n";
    Open(text);
    // The caret at the start sits on the word "a", so Whole Words comes checked and "ab" is left
    // alone: three replacements.
    Search().ReplaceClick();
    TReplaceTextDlg& dialog = Search().ReplaceDialog();
    dialog.FindTextBox->setEditText(QStringLiteral("a"));
    dialog.ReplaceTextBox->setEditText(QStringLiteral("aa"));
    dialog.ReplaceAllButton->click();
    QCOMPARE(editor->text(), QStringLiteral("aa := aa + ab;\nwriteln(aa);\n"));
    QCOMPARE(boxes->texts.last(), QStringLiteral("3 occurrences replaced."));
    // One undo restores all three replacements at once.
    editor->undo();
    QCOMPARE(editor->text(), QString::fromUtf8(text));
    // A pattern that matches empty replaces once per place, and templates name groups.
    dialog.WholeWords->setChecked(false);
    dialog.RegularExpressions->setChecked(true);
    dialog.ReplaceWithTemplate->setChecked(true);
    dialog.FindTextBox->setEditText(QStringLiteral("(\\w+)\\((\\w*)\\)"));
    dialog.ReplaceTextBox->setEditText(QStringLiteral("$1[$2]"));
    dialog.ReplaceAllButton->click();
    QCOMPARE(editor->text(1), QStringLiteral("writeln[a];\n"));
    dialog.FindTextBox->setEditText(QStringLiteral("^"));
    dialog.ReplaceTextBox->setEditText(QStringLiteral("// "));
    dialog.ReplaceAllButton->click();
    // "^" matches an empty place at each line start. Each place gets "// " once, and nothing is
    // added after the final newline.
    QCOMPARE(editor->text(), QStringLiteral("// a := a + ab;\n// writeln[a];\n"));
  }

  void replaceAllAsksForEachMatchWhenPrompting() {
    Open("x x x x\n");
    Search().ReplaceClick();
    TReplaceTextDlg& dialog = Search().ReplaceDialog();
    dialog.FindTextBox->setEditText(QStringLiteral("x"));
    dialog.ReplaceTextBox->setEditText(QStringLiteral("y"));
    dialog.PromptOnReplace->setChecked(true);
    // Answers are used in order. Yes replaces the first x, No skips the second, Yes replaces the
    // third, Cancel stops before the fourth, and Ok closes the box with the count.
    boxes->answers = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Yes, QMessageBox::Cancel, QMessageBox::Ok};
    dialog.ReplaceAllButton->click();
    QCOMPARE(editor->text(0), QStringLiteral("y x y x\n"));
    QVERIFY(boxes->texts.contains(QStringLiteral("Replace this occurence of 'x'?")));
    QCOMPARE(boxes->texts.last(), QStringLiteral("2 occurrences replaced."));
    // Yes to All answers the first prompt and replaces the remaining x's without asking again.
    boxes->answers = {QMessageBox::YesToAll, QMessageBox::Ok};
    dialog.ReplaceAllButton->click();
    QCOMPARE(editor->text(0), QStringLiteral("y y y y\n"));
    // The undo takes back only the second run: each Replace All is its own step.
    editor->undo();
    QCOMPARE(editor->text(0), QStringLiteral("y x y x\n"));
  }

  void aReadOnlyPageIsNotChanged() {
    Open("a a\n");
    editor->setReadOnly(true);
    Search().ReplaceClick();
    TReplaceTextDlg& dialog = Search().ReplaceDialog();
    dialog.FindTextBox->setEditText(QStringLiteral("a"));
    dialog.ReplaceAllButton->click();
    QCOMPARE(editor->text(0), QStringLiteral("a a\n"));
    // Nothing is replaced on a read-only page, and the count still reads in the singular at zero.
    QCOMPARE(boxes->texts.last(), QStringLiteral("0 occurrence replaced."));
  }

  // PlaceClearOf returns the dialog's new top-left. The dialog covers x 100 to 399 and y 100 to
  // 299, and each moved place leaves ten free pixels between dialog and match.
  void theDialogMovesOffTheMatchByTheLeastShift() {
    const QRect screen(0, 0, 1000, 800);
    const QRect dialog(100, 100, 300, 200);
    struct {
      QRect match;
      QPoint place;
    } cases[] = {
        {QRect(600, 500, 50, 15), QPoint(100, 100)},  // already clear
        {QRect(380, 150, 50, 15), QPoint(70, 100)},   // near its right edge: left is shortest
        {QRect(150, 280, 50, 15), QPoint(100, 70)},   // near its bottom: up
        {QRect(150, 110, 50, 15), QPoint(100, 135)},  // near its top: down, up would leave the screen
    };
    // Worked: moving left by 30 puts the right edge at 369, ten pixels short of the match at 380.
    // In the last case going up would need a negative top, so the dialog moves down 35 to a top of
    // 135, ten below the match's bottom at 124.
    for (const auto& c : cases) QCOMPARE(PlaceClearOf(dialog, c.match, screen), c.place);
  }
};

QTEST_MAIN(FindReplaceTest)
#include "FindReplaceTest.moc"
