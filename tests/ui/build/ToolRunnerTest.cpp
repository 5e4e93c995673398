// Tools run from the IDE against a loaded project: a stand-in compiler written by the test
// leaves an error file; the chain stops at a failing step; messages land in the list and
// the gutter; a tool that is still running is not started twice without asking.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "support/MainWindow.h"
#include "ui/editor/SyntMemo.h"
#include "ui/messages/PickBox.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/ZarvoApplication.h"

using namespace zarvo;

// init writes every script, the tool control file and the project before the window starts.
// cleanup kills any slow.sh still running so it cannot reach the next test.
class ToolRunnerTest : public zarvo::testing::MainWindowFixture {
  Q_OBJECT

  void WriteScript(const QString& name, const QByteArray& body) {
    home->Write(name, "#!/bin/sh\n" + body);
    // The owner execute bit is added on top of the file's current permissions.
    QFile::setPermissions(home->File(name), QFile::permissions(home->File(name)) | QFileDevice::ExeOwner);
  }

  QString Ran() { return QString::fromUtf8(home->Read("ran.log")).trimmed(); }

 private slots:
  void init() {
    SetUp();
    // The stand-in compiler reports the lines listed in "errors.txt" of the project.
    const QByteArray log = "echo \"$(basename \"$0\")\" >> \"" + home->File("ran.log").toUtf8() + "\"\n";
    WriteScript("compiler.sh",
                log +
                    "dir=$(dirname \"$1\")\nrm -f \"$dir/blinky.err\"\n"
                    "[ -f \"$dir/errors.txt\" ] && cp \"$dir/errors.txt\" \"$dir/blinky.err\"\nexit 0\n");
    WriteScript("optimiser.sh", log);
    WriteScript("assembler.sh", log);
    // After logging, slow.sh sleeps 5 s, so it is still running when a test tries to start it a
    // second time.
    WriteScript("slow.sh", log + "sleep 5\n");
    WriteScript("wizard.sh", "echo \"wizard $1 $2\" >> \"" + home->File("ran.log").toUtf8() + "\"\n");
    // SimulatorW and DebugW are False, so those runs return without waiting. Tests then poll the
    // log with QTRY_COMPARE.
    home->Write("VOZeza.Ctrl",
                "[Controls]\nCompiler={$i}compiler.sh %Proj\nDisAsm={$i}optimiser.sh %Proj\n"
                "Assembler={$i}assembler.sh %Proj\nSimulator={$i}slow.sh %Proj\n"
                "Debugger={$i}slow.sh %Proj\nErrorFile=%Mp\\%Mb.err\nAppWiz={$i}wizard.sh\n"
                "[Waits]\nSimulatorW=False\nDebugW=False\n");
    QDir(home->Path()).mkpath("blinky");
    home->Write("blinky/blinky.pas", "program blinky;\nvar x: byte;\nbegin\n  y := 1;\nend.\n");
    home->Write(
        "blinky/blinky.ppro",
        "[MainParams]\nMainFile=blinky.pas\nWarningsX=True\n[Files]\nFile1=blinky.pas\nTopLine1=0\nCaretY1=0\n");
    home->Write("Zarvo32.ini", "[Projects_VOZeza]\nA|blinky={$i}blinky/blinky.ppro\n[Diverse]\nShowCompile=True\n");
    QVERIFY(StartMainWindow());
    form->Projects().LoadProject("blinky", 'A', false);
    QVERIFY(form->Pages().HaveEditor());
  }

  // The copies of "slow.sh" of this test that still run.
  int SlowRunning() {
    QProcess count;
    // pgrep -f matches the full command line, so only copies started from this test's slow.sh path
    // are counted.
    count.start("pgrep", {"-f", home->File("slow.sh")});
    count.waitForFinished();
    const QByteArray pids = count.readAllStandardOutput().trimmed();
    // Empty output means no match, which counts as 0. Otherwise there is one pid per line.
    return pids.isEmpty() ? 0 : int(pids.split('\n').size());
  }

  void cleanup() {
    // The window is destroyed before pkill runs, so the window's own teardown never has to deal
    // with a killed tool.
    form.reset();
    QProcess::execute("pkill", {"-f", home->File("slow.sh")});
    TearDown();
  }

  void aCleanChainRunsEveryStep() {
    // The chain runs compiler, optimiser and assembler in that order, and each step produces a
    // clean result.
    QVERIFY(form->Runner().Run(TTools::PostProc, "PostProcessor", true).Clean());
    QCOMPARE(Ran(), QStringLiteral("compiler.sh\noptimiser.sh\nassembler.sh"));
    // Only the prefix is checked; the text inside the parentheses may vary.
    QVERIFY2(form->Panels[9]->text().startsWith(QStringLiteral("PostProcessor: no errors (")),
             qPrintable(form->Panels[9]->text()));
    QVERIFY(!form->Messages().ErrorPanel->isVisible());
    // Each step's check reports on its own (the project shows warnings, so the box comes).
    QCOMPARE(boxes->texts, QStringList(3, QStringLiteral("PostProcessor\rNo errors found")));
  }

  void aFailingStepStopsTheChainAndItsMessagesAreListedAndMarked() {
    const QByteArray file = home->File("blinky/blinky.pas").toUtf8();
    // The banner line has no "*<line>,<col>#" part. The expected list has only the error at 4,3
    // and the warning at 2,5.
    home->Write("blinky/errors.txt", "Zarvo compiler 1.0\n" + file + "*4,3# : Error: unknown identifier y\n" + file +
                                         "*2,5# : Warning: variable x never used\n");
    QVERIFY(!form->Runner().Run(TTools::PostProc, "PostProcessor", true).Clean());
    QCOMPARE(Ran(), QStringLiteral("compiler.sh"));
    // ToolErr records the compiler as the step that failed, which is why optimiser and assembler
    // never ran.
    QCOMPARE(form->Slot().Messages.ToolErr, TTools::Compiler);
    QVERIFY(form->Messages().ErrorPanel->isVisible());
    QCOMPARE(form->Messages().ErrorBox->count(), 2);
    QCOMPARE(form->Messages().ErrorBox->RowText(0), QStringLiteral(" Error: unknown identifier y"));
    QCOMPARE(boxes->texts, QStringList{QStringLiteral("PostProcessor\r2 errors found")});
    TSyntMemo* editor = form->CurEditor();
    QCOMPARE(editor->GetErrorCount(), 2);
    QCOMPARE(editor->CaretLine(), 3);  // message 0 is selected
    form->Messages().GetNextError(1);
    QCOMPARE(editor->CaretLine(), 1);
    // The warning is counted as well, giving 2.
    QCOMPARE(form->Messages().ErrorCount->text(), QStringLiteral("Errors: 2"));
    QVERIFY2(form->Panels[9]->text().startsWith(QStringLiteral("PostProcessor: 2 messages (")),
             qPrintable(form->Panels[9]->text()));
    // The caption names the page as its tab does, never by its full path.
    QCOMPARE(form->windowTitle(), QStringLiteral("Norvik Zarvo32  [blinky]-[blinky]"));
    // Two messages still open a list of six rows.
    QVERIFY2(form->Messages().ErrorPanel->height() >= 6 * TPickBox::kRowHeight,
             qPrintable(QString::number(form->Messages().ErrorPanel->height())));

    // The next clean run empties the list and the marks.
    QFile::remove(home->File("blinky/errors.txt"));
    // With errors.txt gone, the compiler deletes blinky.err and copies nothing in its place.
    QVERIFY(form->Runner().Run(TTools::Compiler, "Compiler", true).Clean());
    QVERIFY(!form->Messages().ErrorPanel->isVisible());
    QCOMPARE(editor->GetErrorCount(), 0);
  }

  // Numbers past the text put the caret at its end; the message is listed and marked.
  void theErrorListOpensWithTheHeightItWasDraggedTo() {
    home->Write("blinky/errors.txt", home->File("blinky/blinky.pas").toUtf8() + "*4,3# : Error: unknown identifier y\n");
    // The window is made large enough that the splitter has room to move 60 px.
    form->resize(1000, 800);
    form->Runner().Run(TTools::Compiler, "Compiler", true);
    QApplication::processEvents();
    QWidget* panel = form->Messages().ErrorPanel;
    const int opened = panel->height();
    // Handle 1 lies above the error panel. Dragging it up 60 px grows the panel, and the "more
    // than 30 px" check leaves room for splitter rounding.
    QWidget* handle = form->SplitterV->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip - QPoint(0, 60));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(0, 60));
    QApplication::processEvents();
    const int dragged = panel->height();
    QVERIFY2(dragged > opened + 30, qPrintable(QStringLiteral("%1 -> %2").arg(opened).arg(dragged)));
    // After hiding the panel and running again, it must come back at the dragged height.
    form->Messages().HideError();
    form->Runner().Run(TTools::Compiler, "Compiler", true);
    QApplication::processEvents();
    QCOMPARE(panel->height(), dragged);
    form->close();
    // Closing the window stores the panel height in Zarvo32.ini as "ErrorBox=<height>".
    QVERIFY(home->Read("Zarvo32.ini").contains("ErrorBox=" + QByteArray::number(dragged)));
  }

  void aMessageWithHugeNumbersStopsAtTheEndOfTheText() {
    const QByteArray file = home->File("blinky/blinky.pas").toUtf8();
    home->Write("blinky/errors.txt", file + "*0,2147483647# : Error: col\n" + file + "*2147483647,5# : Error: line\n");
    QVERIFY(!form->Runner().Run(TTools::Compiler, "Compiler", true).Clean());
    QCOMPARE(form->Messages().ErrorBox->count(), 2);
    TSyntMemo* editor = form->CurEditor();
    QCOMPARE(editor->GetErrorCount(), 2);
    form->Messages().GetNextError(0);
    int line = -1, column = -1;
    editor->getCursorPosition(&line, &column);
    QCOMPARE(line, 0);
    QCOMPARE(column, int(QStringLiteral("program blinky;").size()));
    form->Messages().GetNextError(1);
    QCOMPARE(editor->CaretLine(), editor->lines() - 1);
  }

  void unusedHintsWithoutAPageToShowThemStayWithinTheList() {
    QByteArray hints;
    for (int i = 0; i < 40; ++i)
      hints += home->File("blinky/gone.pas").toUtf8() + "*1,1# : Information: x never used\n";
    hints += home->File("blinky/blinky.pas").toUtf8() + "*2,5# : Information: x never used\n";
    home->Write("blinky/blinky.unuv", hints);
    form->Slot().Messages.SetAllFilters(true);
    while (form->EditorsPageCtrl()->count() > 0) form->Pages().CloseFileClick();
    form->Messages().CheckForUnused(true);
    // Even with all pages closed, the current message index must stay below kPlaces.
    QVERIFY(form->Slot().Messages.Current() < TMessageList::kPlaces);
  }

  void aMissingToolIsReportedAndNothingRuns() {
    QFile::remove(home->File("optimiser.sh"));
    // Without the optimiser, the chain stops after the compiler, so the assembler never logs.
    QVERIFY(!form->Runner().Run(TTools::PostProc, "PostProcessor", true).Clean());
    QCOMPARE(Ran(), QStringLiteral("compiler.sh"));
    QCOMPARE(boxes->texts.last(), QStringLiteral("Error\roptimiser.sh\rnot found"));
  }

  void theWizardRunsWithTheProjectAndItsName() {
    QVERIFY(form->Commands()[CommandId::WizzBtn]->isEnabled());
    // The project path and the name reach the script as $1 and $2.
    form->Runner().StartWizz(home->File("blinky/blinky.ppro"), "Blinky");
    QCOMPARE(Ran(), "wizard " + home->File("blinky/blinky.ppro") + " Blinky");
    QFile::remove(home->File("wizard.sh"));
    form->Runner().StartWizz();
    // Once the script is gone, the call with no arguments shows the "Execution of" box.
    QCOMPARE(boxes->texts, QStringList{QStringLiteral("Execution of\rApplication Wizzard\rfailed")});
  }

  void aStillRunningSimulatorWithTheSameParametersIsNotStartedAgain() {
    QVERIFY(form->Runner().Run(TTools::Simulator, "Simulator", false).Clean());
    // QTRY_COMPARE polls because the run returned without waiting for the tool.
    QTRY_COMPARE(Ran(), QStringLiteral("slow.sh"));
    // A second start with the same parameters while the first still runs starts nothing, asks
    // nothing and is not clean.
    QVERIFY(!form->Runner().Run(TTools::Simulator, "Simulator", false).Clean());  // nothing ran
    // The pause gives any second copy time to write its log line.
    QTest::qWait(300);
    QCOMPARE(Ran(), QStringLiteral("slow.sh"));
    QVERIFY(boxes->texts.isEmpty());
  }

  void aStillRunningToolStartsAgainOnlyWhenTheUserSaysYes() {
    // Cancel is the answer to the "still running" question. The first start asks nothing, because
    // no copy is running yet.
    boxes->answer = QMessageBox::Cancel;
    QVERIFY(form->Runner().Run(TTools::Debugger, "Debugger", false).Clean());
    QTRY_COMPARE(Ran(), QStringLiteral("slow.sh"));
    form->Runner().Run(TTools::Debugger, "Debugger", false);
    QCOMPARE(boxes->texts, QStringList{QStringLiteral("Debugger\rProcess is still running!\rStart a new on?")});
    QTest::qWait(300);
    QCOMPARE(Ran(), QStringLiteral("slow.sh"));

    // Answering Yes starts a second copy alongside the first.
    boxes->answer = QMessageBox::Yes;
    form->Runner().Run(TTools::Debugger, "Debugger", false);
    QTRY_COMPARE(Ran(), QStringLiteral("slow.sh\nslow.sh"));
    // Both copies run: the first is not killed by starting the second.
    QTest::qWait(200);
    QCOMPARE(SlowRunning(), 2);
  }

  // A compiler that hangs, stopped with Esc: the wait ends, the step counts as failed, the
  // chain goes no further, and what the tool started is gone too.
  void aHungToolStoppedWithEscEndsTheWaitWithEverythingItStarted() {
    // This compiler never logs, and its unique "sleep 997" command line is what pgrep looks for
    // later.
    WriteScript("compiler.sh", "sleep 997\n");
    // Yes is the answer to the box asking whether to stop the running tool.
    boxes->answer = QMessageBox::Yes;
    // Esc arrives from the event loop while Run is still waiting, so Run has to keep processing
    // events during its wait.
    QTimer::singleShot(300, form.get(), [this] { QTest::keyClick(form.get(), Qt::Key_Escape); });
    QElapsedTimer clock;
    clock.start();
    const TToolRun run = form->Runner().Run(TTools::PostProc, "PostProcessor", true);
    // The run ends within 10 s, far short of the 997 s sleep.
    QVERIFY(clock.elapsed() < 10000);
    QVERIFY(!run.allStepsRan);
    QVERIFY(!run.Clean());
    QCOMPARE(Ran(), QString());  // the optimiser and assembler steps never ran
    QCOMPARE(boxes->texts.size(), 1);
    QVERIFY(boxes->texts.front().contains(QStringLiteral("is still running.\rStop it?")));
    QProcess count;
    // Finding no "sleep 997" shows that the child the script started was killed along with the
    // script.
    count.start("pgrep", {"-f", "sleep 997"});
    count.waitForFinished();
    QCOMPARE(count.readAllStandardOutput().trimmed(), QByteArray());
    // The window takes input again.
    QVERIFY(!form->Runner().isCompiling());
    // Both checks show that compiling has ended and the build toolbar is enabled again.
    QVERIFY(form->ToolBar2->isEnabled());
  }

  void aToolLeftRunningOutlivesTheWindow() {
    QVERIFY(form->Runner().Run(TTools::Debugger, "Debugger", false).Clean());
    QTRY_COMPARE(Ran(), QStringLiteral("slow.sh"));
    // Destroying the window must not kill the debugger it started; cleanup's pkill removes it
    // afterwards.
    form.reset();
    QTest::qWait(200);
    QCOMPARE(SlowRunning(), 1);
  }
};

int main(int argc, char** argv) {
  // The application object has to exist before the test creates any window.
  TZarvoApplication app(argc, argv);
  ToolRunnerTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ToolRunnerTest.moc"
