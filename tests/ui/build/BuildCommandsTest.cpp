// The build commands as the user meets them: the F9 family through the keyboard, the
// refreshes after a run without messages (build counter, function list), nothing of them
// after a failed run, the "{$OPTIMISE}" switch and the post-processor outside the chain.
#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <memory>

#include <QToolBar>

#include "support/BuildKeys.h"
#include "support/MainWindow.h"
#include "ui/editor/SyntMemo.h"
#include "ui/shared/ZarvoApplication.h"

using namespace zarvo;

// Each test calls Start itself because the PostProc entry and the main file differ per test; init
// only prepares the fixture.
class BuildCommandsTest : public zarvo::testing::MainWindowFixture {
  Q_OBJECT

  void WriteScript(const QString& name, const QByteArray& body) {
    home->Write(name, "#!/bin/sh\n" + body);
    // Adds the owner execute bit to the permissions the file already has, so the script can be
    // started directly.
    QFile::setPermissions(home->File(name), QFile::permissions(home->File(name)) | QFileDevice::ExeOwner);
  }
  // Each tool logs its name and arguments; the compiler reports the lines of "errors.txt".
  QString Ran() { return QString::fromUtf8(home->Read("ran.log")).trimmed(); }
  // Reads PROJECTBUILD from the project ini, or 0 if it is absent. Start writes 4, so one counted
  // build reads 5.
  int BuildCounter() { return form->Slot().ProjectIni->ReadInt("MainParams", "PROJECTBUILD", 0); }
  // The toolbar button of a build command, clicked as a user would.
  QToolButton* Button(CommandId id) {
    // qobject_cast gives null if the toolbar's widget for that action is not a QToolButton.
    return qobject_cast<QToolButton*>(form->ToolBar2->widgetForAction(form->Commands()[id]));
  }

  void PressF9(Qt::KeyboardModifiers held) { testing::PressF9(form->windowHandle(), held); }

  void Start(const QByteArray& postProc, const QByteArray& mainFile) {
    // Each tool appends its script name without ".sh", then " $2" only if a second argument is
    // non-empty. A call "compiler.sh proj -S" therefore logs "compiler -S".
    const QByteArray log = "echo \"$(basename \"$0\" .sh)${2:+ $2}\" >> \"" + home->File("ran.log").toUtf8() + "\"\n";
    // The compiler always exits 0. It reports errors only by replacing blinky.err with a copy of
    // errors.txt, or by removing it when there is no errors.txt.
    WriteScript("compiler.sh",
                log +
                    "dir=$(dirname \"$1\")\nrm -f \"$dir/blinky.err\"\n"
                    "[ -f \"$dir/errors.txt\" ] && cp \"$dir/errors.txt\" \"$dir/blinky.err\"\nexit 0\n");
    for (const char* tool : {"make.sh", "makeopt.sh", "optimiser.sh", "assembler.sh"}) WriteScript(tool, log);
    home->Write("compiler.funcs", "zeta=procedure Zeta;\nAlpha=function Alpha: byte;\n");
    // postProc is written verbatim as the PostProc entry. Tests pass either the "|2|8|7" value or
    // a plain command line.
    home->Write("VOZeza.Ctrl",
                "[Controls]\nMake={$i}make.sh %Proj\nCompiler={$i}compiler.sh %Proj\n"
                "MakeOpt={$i}makeopt.sh %Proj\nPostProc=" +
                    postProc +
                    "\n"
                    "DisAsm={$i}optimiser.sh %Proj\nAssembler={$i}assembler.sh %Proj\n"
                    "ErrorFile=%Mp\\%Mb.err\n");
    QDir(home->Path()).mkpath("blinky");
    home->Write("blinky/blinky.pas", mainFile);
    // The build counter starts at 4, and INT0 is the one interrupt that appears in the function
    // list after a clean build.
    home->Write("blinky/blinky.ppro",
                "[MainParams]\nMainFile=blinky.pas\nPROJECTBUILD=4\n[Interrupts]\ncount=1\n1=INT0\n"
                "[Files]\nFile1=blinky.pas\nTopLine1=0\nCaretY1=0\n");
    home->Write("Zarvo32.ini", "[Projects_VOZeza]\nA|blinky={$i}blinky/blinky.ppro\n[Diverse]\nShowCompile=True\n");
    // QVERIFY only returns from Start on failure. The calling test then carries on, so a failure
    // here shows up again in its checks.
    QVERIFY(StartMainWindow());
    form->Projects().LoadProject("blinky", 'A', false);
    QVERIFY(form->Pages().HaveEditor());
  }

 private slots:
  void init() { SetUp(); }

  void cleanup() { TearDown(); }

  void theF9FamilyClicksItsButtons_data() {
    QTest::addColumn<int>("held");
    QTest::addColumn<QString>("ran");
    // Modifiers are stored as int so the column can be fetched with QFETCH. The expected logs show
    // F9 running the whole chain, Shift compiling, Ctrl making and Ctrl+Shift making with
    // optimisation.
    QTest::newRow("F9") << 0 << "compiler\noptimiser\nassembler";
    QTest::newRow("Shift+F9") << int(Qt::ShiftModifier) << "compiler";
    QTest::newRow("Ctrl+F9") << int(Qt::ControlModifier) << "make";
    QTest::newRow("Ctrl+Shift+F9") << int(Qt::ControlModifier | Qt::ShiftModifier) << "makeopt";
  }

  void theF9FamilyClicksItsButtons() {
    QFETCH(int, held);
    QFETCH(QString, ran);
    Start("|2|8|7", "program blinky;\nbegin\nend.\n");
    PressF9(Qt::KeyboardModifiers(held));
    QCOMPARE(Ran(), ran);
  }

  void releasingCtrlBeforeF9GivesThePlainFastBuild() {
    Start("|2|8|7", "program blinky;\nbegin\nend.\n");
    QWindow* window = form->windowHandle();
    // No F9 press is sent, and Ctrl is already up when F9 is released, so the release alone must
    // start the plain fast build.
    QTest::keyPress(window, Qt::Key_Control);
    QTest::keyRelease(window, Qt::Key_Control);
    QTest::keyRelease(window, Qt::Key_F9);
    QCOMPARE(Ran(), QStringLiteral("compiler\noptimiser\nassembler"));
    // A disabled button ignores its key.
    QFile::remove(home->File("ran.log"));
    // Closing the project files disables the button. The log was removed just before, so an empty
    // Ran() means nothing started.
    form->Projects().CloseProjFiles();
    QTest::keyRelease(window, Qt::Key_F9);
    QCOMPARE(Ran(), QString());
  }

  void aCleanBuildRefreshesAndAFailedOneLeavesEverythingAsItWas() {
    Start("|2|8|7", "program blinky;\nbegin\nend.\n");
    // A marker entry shows whether the list was replaced or left alone.
    form->Symbols().FuncList = QStringList{"old=entry"};
    Button(CommandId::GoBtn)->click();
    QCOMPARE(BuildCounter(), 5);
    // Alpha comes first although the funcs file lists zeta first. The interrupt entry built from
    // the project's INT0 comes last.
    QCOMPARE(form->Symbols().FuncList, (QStringList{"Alpha=function Alpha: byte;", "zeta=procedure Zeta;",
                                                    "Interrupt INT0=Interrupt Interrupt INT0;"}));

    form->Symbols().FuncList = QStringList{"old=entry"};
    const QByteArray file = home->File("blinky/blinky.pas").toUtf8();
    home->Write("blinky/errors.txt", file + "*2,1# : Error: unknown identifier y\n");
    Button(CommandId::GoBtn)->click();
    // After the failed run the counter stays at 5 and the marker list is untouched.
    QCOMPARE(BuildCounter(), 5);
    QCOMPARE(form->Symbols().FuncList, QStringList{"old=entry"});
    QCOMPARE(boxes->texts.last(), QStringLiteral("MakeOpt\r1 errors found"));
    QCOMPARE(form->CurEditor()->GetErrorCount(), 1);
  }

  void aToolThatDoesNotRunIsNoSuccessfulBuild_data() {
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << true << "Error\rmake.sh\rnot found";
    QTest::newRow("cannot start") << false << "Execution of\rmake.sh\rfailed";
  }

  void aToolThatDoesNotRunIsNoSuccessfulBuild() {
    QFETCH(bool, removed);
    QFETCH(QString, message);
    Start("|2|8|7", "program blinky;\nbegin\nend.\n");
    if (removed)
      QFile::remove(home->File("make.sh"));
    else
      QFile::setPermissions(home->File("make.sh"), QFileDevice::ReadOwner);
    Button(CommandId::MakeBtn)->click();
    QCOMPARE(BuildCounter(), 4);
    QCOMPARE(boxes->texts, QStringList{message});
  }

  void theOptimiseSwitchTurnsMakeIntoMakeAndOptimise_data() {
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<QString>("ran");
    // The switch works in lower case on the first line, but is ignored when it stands on the
    // second line.
    QTest::newRow("switch") << QByteArray("program blinky; {$optimise}") << "makeopt";
    QTest::newRow("no switch") << QByteArray("program blinky;") << "make";
    QTest::newRow("second line") << QByteArray("program blinky;\n{$OPTIMISE}") << "make";
  }

  void theOptimiseSwitchTurnsMakeIntoMakeAndOptimise() {
    QFETCH(QByteArray, firstLine);
    QFETCH(QString, ran);
    Start("|2|8|7", firstLine + "\nbegin\nend.\n");
    Button(CommandId::MakeBtn)->click();
    QCOMPARE(Ran(), ran);
    QCOMPARE(BuildCounter(), 5);
  }

  void aPostProcessorOutsideTheChainRunsWithoutCheckOrRefresh() {
    // With a plain command line as PostProc, the Go button runs make.sh alone.
    Start("{$i}make.sh %Proj", "program blinky;\nbegin\nend.\n");
    const QByteArray file = home->File("blinky/blinky.pas").toUtf8();
    // This stale error file is left in place because make.sh never touches it. The build must
    // neither read it nor count itself.
    home->Write("blinky/blinky.err", file + "*2,1# : Error: left from before\n");
    Button(CommandId::GoBtn)->click();
    QCOMPARE(Ran(), QStringLiteral("make"));
    QVERIFY(!form->Messages().ErrorPanel->isVisible());
    QCOMPARE(BuildCounter(), 4);
  }

  void aSyntaxCheckWithoutPageLeavesTheNextCompileNormal() {
    Start("|2|8|7", "program blinky;\nbegin\nend.\n");
    form->Projects().CloseProjFiles();
    // With no page open, the syntax check starts nothing.
    form->Build().SyntaxBtnClick();
    QCOMPARE(Ran(), QString());
    form->Projects().LoadProject("blinky", 'A', false);
    form->Build().SyntaxBtnClick();
    form->Build().CompBtnClick();
    // The log shows the syntax check with -S and then a compile without it, so -S is not carried
    // into the next compile.
    QCOMPARE(Ran(), QStringLiteral("compiler -S\ncompiler"));
  }
};

int main(int argc, char** argv) {
  // qExec runs each private slot in turn, wrapped in init and cleanup.
  TZarvoApplication app(argc, argv);
  BuildCommandsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "BuildCommandsTest.moc"
