// Project slots as a user meets them: a registered project loads with its pages, saves
// them back when it closes, tabs can be dragged, an example project stays read-only.
#include <QDir>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <memory>

#include "core/settings/IniEditor.h"
#include "support/MainWindow.h"
#include "ui/editor/SyntMemo.h"
#include "ui/shared/ZarvoApplication.h"

using namespace zarvo;

// Each private slot below is a test; QTest runs init before every slot and cleanup after it, so
// each test starts with blinky registered and the main window started. The fixture's boxes,
// choosers and message presenter answer or record the dialogs.
class ProjectSlotsTest : public zarvo::testing::MainWindowFixture {
  Q_OBJECT

  TIniEditor Ini(const QString& file) {
    // Returns a new editor each call, bound to a file under the test home folder by its full path.
    TIniEditor ini;
    ini.SetFileLocation(TFileLocation::PathInFileName);
    ini.SetFileName(home->File(file).toStdString());
    return ini;
  }

  // A project "name" in folder "name" with a main file and a unit, registered on page A.
  void MakeProject(const QString& name, const QByteArray& extraFiles = {}) {
    QDir(home->Path()).mkpath(name);
    home->Write(name + "/" + name + ".pas", "program " + name.toUtf8() + ";\nuses lib;\nbegin\nend.\n");
    home->Write(name + "/lib.pas", "unit lib;\ninterface\nimplementation\nend.\n");
    // Both pages get caret lines (2 and 1); File=lib.pas names lib.pas as well, and bookmark 3 of
    // the second file sits at text position 15. "unit lib;\n" is 10 characters, so 15 falls on
    // lib's second line. extraFiles is appended after the bookmarks section, so it lands inside it
    // unless it starts its own section.
    home->Write(name + "/" + name + ".ppro", "[MainParams]\nMainFile=" + name.toUtf8() +
                                                 ".pas\nCurAccount=0.5\n"
                                                 "UnusedVars=True\n[Files]\nFile1=" +
                                                 name.toUtf8() +
                                                 ".pas\nTopLine1=0\nCaretY1=2\nFile2=lib.pas\nTopLine2=0\nCaretY2=1\n"
                                                 "File=lib.pas\n[BookMarks2]\nBookMarkX3=1\nBookMarkY3=15\n" +
                                                 extraFiles);
    // The key is the page letter and project name. LoadProject(name, 'A', false) finds the project
    // through this key, which the load test sees again as ProjSearch.
    Ini("Zarvo32.ini")
        .WriteStr("Projects_VOZeza", ("A|" + name).toStdString(), ("{$i}" + name + "/" + name + ".ppro").toStdString());
  }

 private slots:
  void init() {
    SetUp();
    // Any Yes/No question raised while starting or loading is accepted, so no dialog blocks the
    // test.
    boxes->answer = QMessageBox::Yes;
    MakeProject("blinky");
    // The language file is written before the window starts; the load test expects its extension,
    // .PAS, to reach the toolchain.
    home->Write("VOZeza.Ctrl", "[Diverse]\nLanguage=VOZeza.pas\n");
    QVERIFY(StartMainWindow());
  }

  void cleanup() { TearDown(); }

  // Files given on the command line or by a second start: a project file loads into the
  // first free slot (registered first when new), a source opens as a page, and nothing is
  // loaded twice or into a slot that holds a project.
  void handedOverFilesOpenAsProjectsAndPages() {
    // Writes a minimal project but does not register it, so the open request itself must add it to
    // the registry.
    const auto project = [this](const QString& name) {
      QDir(home->Path()).mkpath(name);
      home->Write(name + "/" + name + ".pas", "program " + name.toUtf8() + ";\nbegin\nend.\n");
      home->Write(name + "/" + name + ".ppro", "[MainParams]\nMainFile=" + name.toUtf8() + ".pas\n");
      return home->File(name + "/" + name + ".ppro");
    };
    form->OpenRequests().Open({home->File("blinky/blinky.ppro")});
    QCOMPARE(form->Slots().CurrentSlot, 0);
    QCOMPARE(form->Slot().ProjName, QStringLiteral("blinky"));
    // other takes slot 1, the first free one, and is registered under page A. blinky is already
    // open in slot 0, so it is not loaded again; its slot just becomes current.
    form->OpenRequests().Open({project("other"), home->File("blinky/blinky.ppro")});
    QCOMPARE(form->Slots().ProjRecs[1].ProjName, QStringLiteral("other"));
    QCOMPARE(form->Slots().CurrentSlot, 0);  // blinky was open already: its slot comes to the front
    QCOMPARE(QString::fromStdString(Ini("Zarvo32.ini").ReadStr("Projects_VOZeza", "A|other", "")),
             home->File("other/other.ppro"));

    home->Write("notes.txt", "remember");
    // Comparing the whole message list proves the existing file opened silently and only the
    // missing one was reported.
    form->OpenRequests().Open({home->File("notes.txt"), home->File("gone.pas")});
    QCOMPARE(form->CurEditor()->FileName(), home->File("notes.txt"));
    QCOMPARE(boxes->texts, QStringList{QStringLiteral("File \"%1\" not found").arg(home->File("gone.pas"))});

    // File, Open of a project file offers to load it as one.
    choosers->files << project("third");
    // The chooser hands back the queued project file; the default Yes accepts loading it as a
    // project, which puts third into slot 2.
    form->Pages().OpenClick();
    QCOMPARE(form->Slots().ProjRecs[2].ProjName, QStringLiteral("third"));
    form->OpenRequests().Open({project("fourth")});
    boxes->texts.clear();
    // With blinky, other, third and fourth in slots 0 to 3, fifth finds no free slot. The call
    // returns false after exactly one message.
    QVERIFY(!form->OpenRequests().OpenProjectFile(project("fifth")));
    QCOMPARE(boxes->texts.size(), 1);
    QVERIFY(boxes->texts[0].startsWith(QStringLiteral("All project slots are in use")));
  }

  void aProjectLoadsWithItsPagesCaretsAndBookmarks() {
    form->Projects().LoadProject("blinky", 'A', false);
    QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join("|")));
    tProjRec& slot = form->Slot();
    QVERIFY(slot.IsOpen);
    QCOMPARE(slot.ProjSearch, QStringLiteral("A|blinky"));
    QCOMPARE(slot.ProjPath, home->File("blinky/"));
    QCOMPARE(slot.ProjMainFile, home->File("blinky/blinky.pas"));
    QCOMPARE(form->EditorsPageCtrl()->count(), 2);
    QCOMPARE(form->EditorsPageCtrl()->tabText(form->EditorsPageCtrl()->currentIndex()), QStringLiteral("lib"));
    QCOMPARE(form->Pages().GetEditor(0)->CaretLine(), 2);
    QCOMPARE(form->Pages().GetEditor(1)->BookmarkLine(3), 1);  // text position 15 lies on the second line
    QCOMPARE(form->ProjPageControl->tabText(0), QStringLiteral("blinky"));
    QCOMPARE(form->Projects().HistList.value(0), QStringLiteral("A|blinky"));
    // The older message-filter key is gone; the toolchain's settings were copied in.
    TIniEditor project = Ini("blinky/blinky.ppro");
    // The default "gone" is only returned when the key is absent, so this proves loading removed
    // UnusedVars.
    QCOMPARE(QString::fromStdString(project.ReadStr("MainParams", "UnusedVars", "gone")), QStringLiteral("gone"));
    QCOMPARE(QString::fromStdString(project.ReadStr("Error_File", "NRightDelim", "")), QStringLiteral("#"));
    // The configured language comes with the project.
    QCOMPARE(QString::fromStdString(form->Toolchain().LangDict.GetFileExt()), QStringLiteral(".PAS"));
  }

  // Closing the window saves every page; one whose save fails (here a folder stands where
  // its file was, which defeats even root) keeps the window open until the user discards it.
  void aPageThatCannotBeSavedKeepsTheWindowOpenUntilTheUserLetsItGo() {
    form->Projects().LoadProject("blinky", 'A', false);
    TSyntMemo* lib = form->Pages().GetEditor(1);
    lib->insert(QStringLiteral("{ keep me }"));
    // A folder now stands where lib.pas was, so every save of that page fails, whatever the
    // permissions.
    QVERIFY(QFile::remove(home->File("blinky/lib.pas")));
    QVERIFY(QDir(home->Path()).mkpath("blinky/lib.pas"));
    // Answers are used in order: Retry, then Cancel. Once the list is empty, every later failure
    // answers Discard.
    QList<QMessageBox::StandardButton> answers = {QMessageBox::Retry, QMessageBox::Cancel};
    QStringList failures;
    // Every other message is answered Yes, so only save failures are counted.
    SetMessagePresenter([&](const QString& text, TMsgDlgType, QMessageBox::StandardButtons) {
      if (!text.contains(QStringLiteral("could not be saved"))) return QMessageBox::Yes;
      failures << text;
      return answers.isEmpty() ? QMessageBox::Discard : answers.takeFirst();
    });
    // The first failure retries and fails again; the second cancels, so close returns false and
    // the page stays modified.
    QVERIFY(!form->close());
    QCOMPARE(failures.size(), 2);  // retried once, then the close was cancelled
    QVERIFY(failures.front().contains(home->File("blinky/lib.pas")));
    QVERIFY(form->Slot().IsOpen);
    QCOMPARE(form->EditorsPageCtrl()->count(), 2);
    QVERIFY(lib->isModified());
    QVERIFY(lib->text().contains(QStringLiteral("{ keep me }")));

    // Only an explicit discard lets the text go.
    QVERIFY(form->close());
    QCOMPARE(failures.size(), 3);
    QVERIFY(!form->Slot().IsOpen);
  }

  void closingSavesPagesAndWorkingTime() {
    form->Projects().LoadProject("blinky", 'A', false);
    // The caret move must show up as CaretY1=3 once the pages are saved on close.
    form->Pages().GetEditor(0)->setCursorPosition(3, 0);
    form->Projects().CloseProjFiles();
    QCOMPARE(form->EditorsPageCtrl()->count(), 0);
    QVERIFY(!form->Slot().IsOpen);
    QCOMPARE(form->ProjPageControl->tabText(0), QStringLiteral(" ---"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Norvik Zarvo32 []"));
    TIniEditor project = Ini("blinky/blinky.ppro");
    QCOMPARE(project.ReadInt("Files", "CaretY1", -1), 3);
    QCOMPARE(QString::fromStdString(project.ReadStr("Files", "File2", "")), QStringLiteral("lib.pas"));
    QCOMPARE(project.ReadInt("BookMarks2", "BookMarkX3", 0), 1);
    // The time saved must not fall below the 0.5 already stored; it only grows.
    QVERIFY(project.ReadReal("MainParams", "CurAccount", 0) >= 0.5);
    QVERIFY(project.ReadReal("MainParams", "LastAccess", 0) > 45000);
  }

  void aMissingRegistryEntryOrProjectFileIsReported() {
    // No "B|nowhere" entry exists, so loading reports it and leaves the slot closed.
    form->Projects().LoadProject("nowhere", 'B', false);
    QCOMPARE(boxes->texts, QStringList{QStringLiteral("Project \rnowhere\rnot found")});
    QVERIFY(!form->Slot().IsOpen);
    // This entry exists but points at a file that does not, so a second, different message follows
    // and no project file is recorded.
    Ini("Zarvo32.ini").WriteStr("Projects_VOZeza", "C|ghost", "{$i}ghost/ghost.ppro");
    form->Projects().LoadProject("ghost", 'C', false);
    QCOMPARE(boxes->texts.size(), 2);
    QVERIFY(boxes->texts[1].startsWith(QStringLiteral("Project file ")));
    QVERIFY(boxes->texts[1].endsWith(QStringLiteral("\rnot found!")));
    QVERIFY(form->Slot().ProjIniF.isEmpty());
  }

  void anExampleProjectIsMarkedReadOnly() {
    QDir(home->Path()).mkpath("Brisko/Demos/led");
    home->Write("Brisko/Demos/led/led.pas", "program led;\nbegin\nend.\n");
    home->Write("Brisko/Demos/led/led.ppro", "[MainParams]\nMainFile=led.pas\n[Files]\nFile1=led.pas\n");
    // With true as the last argument, LoadProject looks the project up in Samples.ini. ProjSearch
    // therefore takes the key "VOZeza|led", not "A|led", and loading writes ReadOnly=True back
    // into the project file.
    home->Write("Samples.ini", "[Projects]\nVOZeza|led={$i}Brisko/Demos/led/led.ppro\n");
    form->Projects().LoadProject("led", 'A', true);
    QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join("|")));
    QVERIFY(form->Slot().sample);
    QVERIFY(form->Slot().ReadOnly);
    QCOMPARE(form->Slot().ProjSearch, QStringLiteral("VOZeza|led"));
    QCOMPARE(QString::fromStdString(Ini("Brisko/Demos/led/led.ppro").ReadStr("MainParams", "ReadOnly", "")),
             QStringLiteral("True"));
  }

  void draggingProjectTabZeroOntoTwoShiftsTheOthers() {
    MakeProject("second");
    MakeProject("third");
    const QStringList names = {"blinky", "second", "third"};
    // Each project loads into whichever slot's tab is current at that moment.
    for (int slot = 0; slot < 3; ++slot) {
      form->ProjPageControl->setCurrentIndex(slot);
      form->Projects().LoadProject(names[slot], 'A', false);
    }
    // The tree pointer is kept to prove that the record's widgets move with it instead of being
    // rebuilt.
    QTreeView* blinkyTree = form->Slots().ProjRecs[0].Trees[TreeUnit];
    form->ProjPageControl->setCurrentIndex(0);
    // Order [blinky, second, third] becomes [second, third, blinky], so each record behind the
    // moved one shifts down by one.
    form->ProjPageControl->tabBar()->moveTab(0, 2);
    QCOMPARE(form->Slots().ProjRecs[0].ProjName, QStringLiteral("second"));
    QCOMPARE(form->Slots().ProjRecs[1].ProjName, QStringLiteral("third"));
    QCOMPARE(form->Slots().ProjRecs[2].ProjName, QStringLiteral("blinky"));
    QCOMPARE(form->Slots().ProjRecs[2].Trees[TreeUnit], blinkyTree);
    QCOMPARE(form->Slots().ProjRecs[2].PageControl->count(), 2);
    QCOMPARE(form->ProjPageControl->tabText(2), QStringLiteral("blinky"));
    // After the move, the current slot must still match the tab bar's index.
    QCOMPARE(form->Slots().CurrentSlot, form->ProjPageControl->currentIndex());

    // The moved slot's editor tabs still drive the current editor.
    form->ProjPageControl->setCurrentIndex(2);
    QTabWidget* pages = form->Slots().ProjRecs[2].PageControl;
    // 1 - index flips between the two editor tabs (0 to 1 or 1 to 0), so the tab change is always
    // a real switch.
    pages->setCurrentIndex(1 - pages->currentIndex());
    QCOMPARE(form->CurEditor(), form->Pages().GetEditor(pages->currentIndex()));
  }

  void closingTheWindowWritesTheOpenProjectsInOrder() {
    MakeProject("second");
    form->Projects().LoadProject("blinky", 'A', false);
    // Slot 1 is left empty and second goes to slot 2. On close, ProjectLoad lists only the open
    // projects, numbered 0 and 1 without the gap. OpenProj stores 2, the slot current at close.
    form->ProjPageControl->setCurrentIndex(2);
    form->Projects().LoadProject("second", 'A', false);
    QVERIFY(form->close());
    TIniEditor config = Ini("Zarvo32.ini");
    QCOMPARE(config.ReadInt("ProjectLoad", "Files", -1), 2);
    QCOMPARE(QString::fromStdString(config.ReadStr("ProjectLoad", "0", "")), QStringLiteral("A|blinky"));
    QCOMPARE(QString::fromStdString(config.ReadStr("ProjectLoad", "1", "")), QStringLiteral("A|second"));
    QCOMPARE(config.ReadInt("ProjectLoad", "OpenProj", -1), 2);
  }
};

int main(int argc, char** argv) {
  // The application object is created before the test object and its widgets; qExec then runs the
  // private slots with init and cleanup around each.
  TZarvoApplication app(argc, argv);
  ProjectSlotsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ProjectSlotsTest.moc"
