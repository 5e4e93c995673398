// Keyboard macros in the main window: the IDE menu's entry opens the dialog of the
// configured language, a project load reads the language's macro file, and a macro's key
// pressed in an editor page types the macro's text there.
#include <QTest>

#include "support/MainWindow.h"
#include "support/ModalDialogs.h"
#include "ui/editor/SyntMemo.h"
#include "ui/macros/KeyMacros.h"
#include "ui/macros/MacroEdit.h"

using namespace zarvo;
using zarvo::testing::OnModal;

class KeyMacrosTest : public zarvo::testing::MainWindowFixture {
  Q_OBJECT

  void Start(const QByteArray& language) {
    QDir(home->Path()).mkpath("blinky");
    home->Write("VOZeza.Ctrl", "[Controls]\nErrorFile=%Mp\\%Mb.err\n[Diverse]\nLanguage=" + language + "\n");
    home->Write("blinky/blinky.pas", "program blinky;\nbegin\nend.\n");
    home->Write("blinky/blinky.ppro", "[MainParams]\nMainFile=blinky.pas\n[Files]\nFile1=blinky.pas\n");
    home->Write("Zarvo32.ini", "[Projects_VOZeza]\nA|blinky={$i}blinky/blinky.ppro\n");
    QVERIFY(StartMainWindow());
  }
  void LoadProject() {
    form->Projects().LoadProject("blinky", 'A', false);
    QVERIFY(form->Pages().OpenAFile(home->File("blinky/blinky.pas"), false, false));
  }

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  void aMacroKeyTypesItsTextIntoTheEditor() {
    home->Write("VOZeza.macro",
                "[Macro1]\nHotKey=Ctrl+Shift+B\nMac=\xC3\xBE  begin\xC3\xBF"
                "end\n[Macro2]\nHotKey=Ctrl+S\nMac=x\n");
    Start("VOZeza.pas");
    LoadProject();
    if (QTest::currentTestFailed()) return;
    TSyntMemo* editor = form->CurEditor();
    editor->setFocus();
    editor->setCursorPosition(1, 5);
    QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(editor->text(1), QStringLiteral("begin  begin\n"));
    QCOMPARE(editor->text(2), QStringLiteral("end\n"));
    int line = 0, column = 0;
    editor->getCursorPosition(&line, &column);
    QCOMPARE(line, 2);
    QCOMPARE(column, 3);
    // A macro on a menu's key wins while the editor has the focus: no save happens.
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(editor->text(2).startsWith("endx"));
    QVERIFY(editor->isModified());
    // Keys without a macro reach the editor as before.
    QTest::keyClick(editor, Qt::Key_Q);
    QVERIFY(editor->text(2).startsWith("endxq"));
  }

  void theMenuOpensTheDialogOfTheLanguage() {
    home->Write("VOZeza.macro", "[Macro1]\nHotKey=F5\nMac=one\n");
    Start("VOZeza.pas");
    QVERIFY(form->Commands()[CommandId::EditMacros1]->isEnabled());
    QString caption, row;
    OnModal<TMacroEdit>([&](TMacroEdit* dialog) {
      caption = dialog->windowTitle();
      row = dialog->RowText(1);
      dialog->reject();
    });
    form->Commands()[CommandId::EditMacros1]->trigger();
    QCOMPARE(caption, QStringLiteral("Zarvo32 Macro Editor [VOZeza]"));
    QCOMPARE(row, QStringLiteral("one"));
  }

  void withoutALanguageTheMenuEntryIsOff() {
    Start("");
    QVERIFY(!form->Commands()[CommandId::EditMacros1]->isEnabled());
  }

  void everyProjectLoadReadsTheFileAgain() {
    Start("VOZeza.pas");
    QCOMPARE(form->Macros().Dialog().RowText(1), QString());
    home->Write("VOZeza.macro", "[Macro1]\nHotKey=F5\nMac=one\n");
    LoadProject();
    QCOMPARE(form->Macros().Dialog().RowText(1), QStringLiteral("one"));
    QCOMPARE(form->Macros().Dialog().MacroFile(), home->File("VOZeza.macro"));
  }
};

QTEST_MAIN(KeyMacrosTest)
#include "KeyMacrosTest.moc"
