// The beautifier run on the current editor, by Ctrl+D and by its button: the file is saved
// first, an unsure state is warned about, a failure leaves the text as it was.
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "support/MainWindow.h"
#include "ui/editor/SyntMemo.h"
#include "ui/shared/ZarvoApplication.h"

using namespace zarvo;

namespace {

// Kept as bytes so the same value can be written to disk and compared with the file's contents. In
// the editor its 0-based lines are 0 "program p;", 2 "begin", 3 "x:=1;", 4 "if x=1 then" and 7
// "end.".
const QByteArray kUnformatted = "program p;\nvar x:byte;\nbegin\nx:=1;\nif x=1 then\nx:=2;\nendif;\nend.\n";
// This is the expected formatter output for kUnformatted. It adds spaces after ":" and around "=",
// and indents two spaces per level, so "x:=2;" under the "if" becomes "    x:= 2;". The line count
// stays eight.
const QString kFormatted = "program p;\nvar x: byte;\nbegin\n  x:= 1;\n  if x = 1 then\n    x:= 2;\n  endif;\nend.\n";
// Compared character for character with the warning box text, so the "\r\n" breaks and the double
// space must stay exactly as written.
const QString kUnsureState =
    "The current state of the system\r\neither source modified or compiler errors\r\ncan lead to unexpected  "
    "formatting results!";

}  // namespace

// Every slot gets a fresh main window, because init starts one and cleanup tears it down.
class FormatCommandTest : public zarvo::testing::MainWindowFixture {
  Q_OBJECT

  TSyntMemo* Open(const QString& name, const QByteArray& text) {
    home->Write(name, text);
    // The returned editor is the one just opened only if opening a file makes its page current.
    form->Pages().OpenAFile(home->File(name), false, false);
    return form->CurEditor();
  }

 private slots:
  void init() {
    SetUp();
    QVERIFY(StartMainWindow());
  }

  void cleanup() { TearDown(); }

  void ctrlDFormatsTheSavedTextAndKeepsTheCaretLine() {
    TSyntMemo* editor = Open("p.pas", kUnformatted);
    editor->insertAt("x:=3;\n", 3, 0);  // an unsaved change: saved before formatting
    editor->setCursorPosition(5, 0);
    QTest::keyClick(editor, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(editor->text(), QString(kFormatted).replace("begin\n", "begin\n  x:= 3;\n"));
    // Only the saved text is on disk: the formatted result is not written back.
    QCOMPARE(home->Read("p.pas"), QByteArray(kUnformatted).replace("begin\n", "begin\nx:=3;\n"));
    QVERIFY(boxes->texts.isEmpty());
    QVERIFY(editor->isModified());
    QCOMPARE(editor->CaretLine(), 5);
    // The formatting is one step back.
    QVERIFY(editor->isUndoAvailable());
    // A single Ctrl+Z brings back exactly the saved text and clears the modified flag, so the
    // formatting is one undo step on top of the save point.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor->text(), QString(kUnformatted).replace("begin\n", "begin\nx:=3;\n"));
    QVERIFY(!editor->isModified());
  }

  void linesTheFormatterLeavesKeepTheirMarks() {
    // Only lines 1 to 6 change: the bookmarks on the first and last lines stay with them,
    // also once the formatting is undone.
    TSyntMemo* editor = Open("p.pas", kUnformatted);
    // Bookmark 1 sits on "program p;" and bookmark 2 on "end.", the two lines the formatter leaves
    // as they are.
    editor->SetBookmark(1, 0);
    editor->SetBookmark(2, 7);
    QTest::keyClick(editor, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(editor->text(), kFormatted);
    QCOMPARE(editor->BookmarkLine(1), 0);
    QCOMPARE(editor->BookmarkLine(2), 7);
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor->text(), QString::fromUtf8(kUnformatted));
    QCOMPARE(editor->BookmarkLine(1), 0);
    QCOMPARE(editor->BookmarkLine(2), 7);
  }

  void theButtonKeepsWindowsLineEnds() {
    // On disk every line ends in "\r\n". The expected editor text keeps "\r\n" on every formatted
    // line as well.
    TSyntMemo* editor = Open("w.pas", QByteArray(kUnformatted).replace("\n", "\r\n"));
    // Triggering the action takes the same path as clicking the toolbar button.
    form->Commands()[CommandId::FormatBtn]->trigger();
    QCOMPARE(editor->text(), QString(kFormatted).replace("\n", "\r\n"));
  }

  void anUnsureStateIsWarnedAboutAndCancelStops_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("formatted");
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
    QTest::newRow("ignore") << int(QMessageBox::Ignore) << true;
  }

  void anUnsureStateIsWarnedAboutAndCancelStops() {
    QFETCH(int, answer);
    QFETCH(bool, formatted);
    TSyntMemo* editor = Open("p.pas", kUnformatted);
    form->Messages().ErrorPanel->show();  // the last build left messages
    // Each row supplies the answer to the warning: Cancel must leave the text alone, Ignore must
    // go on and format.
    boxes->answer = QMessageBox::StandardButton(answer);
    form->Format().FormatBtnClick();
    // Exactly one box is expected, so nothing else may be shown on either path.
    QCOMPARE(boxes->texts, QStringList{kUnsureState});
    QCOMPARE(editor->text(), formatted ? kFormatted : QString::fromUtf8(kUnformatted));
  }

  void aTextThatCannotBeFormattedStaysAsItWas() {
    QByteArray deep = "program p;\n";
    // The test expects this 1200-deep nesting of begin blocks to make the formatter report an
    // error.
    for (int i = 0; i < 1200; ++i) deep += "begin\n";
    for (int i = 0; i < 1200; ++i) deep += "end;\n";
    deep += "end.\n";
    TSyntMemo* editor = Open("deep.pas", deep);
    form->Format().FormatBtnClick();
    QCOMPARE(editor->text(), QString::fromUtf8(deep));
    // A failed format must also leave the modified flag unset.
    QVERIFY(!editor->isModified());
    QCOMPARE(boxes->texts.last(), QStringLiteral("Error occurred, cannot format"));
  }

  void aTextWithoutHeaderIsFormattedAsIncludeOnlyWhenAnswered_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("result");
    QTest::newRow("yes") << int(QMessageBox::Yes) << QStringLiteral("x:= 1;\n  y:= 2;\n");
    // With "No" the text stays byte for byte. With "Yes" it is formatted: "x:= 1;" stays at column
    // 0 and "y:= 2;" is indented by two.
    QTest::newRow("no") << int(QMessageBox::No) << QStringLiteral("x:=1;\ny:=2;\n");
  }

  void aTextWithoutHeaderIsFormattedAsIncludeOnlyWhenAnswered() {
    QFETCH(int, answer);
    QFETCH(QString, result);
    TSyntMemo* editor = Open("part.pas", "x:=1;\ny:=2;\n");
    boxes->answer = QMessageBox::StandardButton(answer);
    form->Format().FormatBtnClick();
    // The question text, including its padding, the lone "\r" and its spelling, must match
    // exactly.
    QCOMPARE(boxes->texts.first(), QStringLiteral(" No Program/Unit header found \r assume as inlude ?"));
    QCOMPARE(editor->text(), result);
  }

  void aTinyTextOrNoEditorChangesNothing() {
    // With no page open, the call must not fail and must show no box.
    form->Format().FormatBtnClick();  // no page: only a beep
    // "x:=1" has no line end. The test expects it to be left as it is, with no box shown.
    TSyntMemo* editor = Open("t.pas", "x:=1");
    form->Format().FormatBtnClick();
    QCOMPARE(editor->text(), QStringLiteral("x:=1"));
    QVERIFY(boxes->texts.isEmpty());
  }

  void onlyProgramAndUnitSourcesAreFormatted_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("formatted");
    QTest::newRow("pas") << "a.pas" << true;
    // The upper-case ".PPAS" still counts, so the extension check ignores case.
    QTest::newRow("ppas") << "a.PPAS" << true;
    QTest::newRow("inc") << "a.inc" << false;
    QTest::newRow("asm") << "a.asm" << false;
  }

  void onlyProgramAndUnitSourcesAreFormatted() {
    QFETCH(QString, file);
    QFETCH(bool, formatted);
    TSyntMemo* editor = Open(file, kUnformatted);
    QCOMPARE(form->Commands()[CommandId::FormatBtn]->isEnabled(), formatted);
    // Calling the click handler directly bypasses the disabled button, so the file-type check must
    // also hold inside the handler itself.
    form->Format().FormatBtnClick();
    QCOMPARE(editor->text() == kFormatted, formatted);
  }
};

int main(int argc, char** argv) {
  // The application object has to exist before any widget of the fixture is built.
  TZarvoApplication app(argc, argv);
  FormatCommandTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "FormatCommandTest.moc"
