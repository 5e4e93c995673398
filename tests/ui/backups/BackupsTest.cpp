// Versions of a loaded project as a user meets them: stored with a comment, listed with
// their files, restored as a new project or over the project (which reloads), moved to the
// trash, stored when the project closes, and the project copied to another folder.
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

#include "core/settings/IniEditor.h"
#include "support/MainWindow.h"
#include "support/ModalDialogs.h"
#include "support/Privileges.h"
#include "ui/backups/Backups.h"
#include "ui/backups/ProjNameDlg.h"
#include "ui/backups/SCCSdialog.h"
#include "ui/backups/ShowHistFile.h"
#include "ui/editor/SyntMemo.h"

using namespace zarvo;
using zarvo::testing::OnModal;

class BackupsTest : public zarvo::testing::MainWindowFixture {
  Q_OBJECT

  TIniEditor Ini(const QString& file) {
    TIniEditor ini;
    ini.SetFileLocation(TFileLocation::PathInFileName);
    ini.SetFileName(home->File(file).toStdString());
    return ini;
  }

  TSCCSdialog& Dialog() { return form->Backups().Dialog(); }

  // The comment editor of the next stored version gets this text.
  static void CommentWith(const QString& text) {
    OnModal<TShowHistFile>([text](TShowHistFile* editor) {
      editor->Memo->setPlainText(text);
      editor->accept();
    });
  }

  QString Store(const QString& comment = QStringLiteral("works")) {
    CommentWith(comment);
    Dialog().StoreVersion(false);
    Dialog().Refresh();
    return Dialog().hList.value(Dialog().hList.size() - 1);
  }

  QString VersionFolder(const QString& name) { return home->File("blinky/_sccs_/" + name + "/"); }

 private slots:
  void init() {
    SetUp();
    qputenv("XDG_DATA_HOME", home->File("data").toUtf8());
    boxes->answer = QMessageBox::Yes;
    QDir(home->Path()).mkpath("data");  // the desktop's trash goes below it
    QDir(home->Path()).mkpath("blinky");
    home->Write("blinky/blinky.pas", "program blinky;\nuses lib;\nbegin\nend.\n");
    home->Write("blinky/lib.pas", "unit lib;\ninterface\nimplementation\nend.\n");
    home->Write("blinky/defs.inc", "const a = 1;\n");
    home->Write("blinky/old.pcu", "precompiled");
    home->Write("blinky/blinky.ppro",
                "[MainParams]\nMainFile=blinky.pas\n[Units]\nlib=lib.pas\nold=old.pcu\n[Includes]\ndefs=defs.inc\n"
                "[SCCS]\n$MainFile=True\nlib=True\n[Files]\nFile1=blinky.pas\nTopLine1=0\nCaretY1=1\n"
                "File2=lib.pas\nTopLine2=0\nCaretY2=1\nFile=lib.pas\n");
    Ini("Zarvo32.ini").WriteStr("Projects_VOZeza", "A|blinky", home->File("blinky/blinky.ppro").toStdString());
    QVERIFY(StartMainWindow());
    form->Projects().LoadProject("blinky", 'A', false);
    QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join("|")));
  }

  void cleanup() {
    TearDown();
    qunsetenv("XDG_DATA_HOME");
  }

  // A stored version is a folder with the project's files and its comment; the list shows
  // it, and its file list ticks what it holds; a click on a tick changes nothing.
  void aStoredVersionIsListedWithItsFiles() {
    const QString first = Store(QString());
    QVERIFY(first.startsWith("sccs_"));
    QVERIFY(first.endsWith("(blinky)"));
    QCOMPARE(home->Read("blinky/_sccs_/" + first + "/Backup.info"), QByteArray(" "));
    for (const char* file : {"blinky.ppro", "blinky.pas", "lib.pas", "defs.inc", "old.pcu"})
      QVERIFY2(QFileInfo::exists(VersionFolder(first) + file), file);

    // A second version within the minute does not replace the first.
    const QString second = Store(QStringLiteral("second"));
    QCOMPARE(Dialog().hList, (QStringList{first, second}));
    QCOMPARE(Dialog().HistList->count(), 2);
    QVERIFY(Dialog().HistList->item(1)->text().endsWith(" blinky [2]"));
    QCOMPARE(home->Read("blinky/_sccs_/" + second + "/Backup.info"), QByteArray("second"));

    QVERIFY(!Dialog().RestoreButton->isEnabled());
    Dialog().show();
    Dialog().HistList->setCurrentRow(0);
    QVERIFY(Dialog().RestoreButton->isEnabled());
    QListWidget* files = Dialog().ListBox;
    QStringList rows;
    for (int i = 0; i < files->count(); ++i)
      rows << files->item(i)->text() + (files->item(i)->checkState() == Qt::Checked ? "+" : "");
    QCOMPARE(rows, (QStringList{"Project", "blinky+", "Units", "lib+", "old+", "Includes", "defs+", "AnyFiles"}));
    QCOMPARE(Dialog().IncludePos, 5);

    const QRect tick = files->visualItemRect(files->item(3));
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, QPoint(tick.left() + 8, tick.center().y()));
    QCOMPARE(files->item(3)->checkState(), Qt::Checked);
    QVERIFY(Dialog().ViewButton->isEnabled());
    files->setCurrentRow(2);  // a header
    QVERIFY(!Dialog().ViewButton->isEnabled());

    // "view file" shows the stored text read-only; a precompiled unit is not shown.
    files->setCurrentRow(3);
    QString shown;
    bool readOnly = false;
    OnModal<TShowHistFile>([&](TShowHistFile* viewer) {
      shown = viewer->windowTitle() + "|" + viewer->Memo->toPlainText();
      readOnly = viewer->Memo->isReadOnly();
      viewer->accept();
    });
    Dialog().ViewFile();
    QCOMPARE(shown, QStringLiteral("View backup file lib.pas|unit lib;\ninterface\nimplementation\nend.\n"));
    QVERIFY(readOnly);
    files->setCurrentRow(4);
    shown.clear();
    Dialog().ViewFile();
    QVERIFY(shown.isEmpty());

    // "view info" saves a changed comment when the user says so.
    OnModal<TShowHistFile>([](TShowHistFile* viewer) {
      viewer->Memo->setPlainText("edited");
      viewer->accept();
    });
    Dialog().ViewInfo();
    QVERIFY(boxes->texts.contains("Backup info modified\r\nSave info to file?"));
    QCOMPARE(home->Read("blinky/_sccs_/" + first + "/Backup.info"), QByteArray("edited"));
    Dialog().hide();
  }

  // Restoring to another folder proposes the first free name, refuses a short one, and
  // registers a copy that opens with its main file in one page.
  void aVersionRestoredElsewhereBecomesANewProject() {
    Ini("Zarvo32.ini").WriteStr("Projects_VOZeza", "A|blinky_1", "taken");
    const QString version = Store();
    home->Write("blinky/blinky.pas", "program blinky; { changed later }\nbegin\nend.\n");
    Dialog().HistList->setCurrentRow(0);

    QDir(home->Path()).mkpath("copy");
    choosers->files << home->File("copy");
    QString proposed;
    QStringList refusals;
    OnModal<TProjNameDlg>([&](TProjNameDlg* names) {
      proposed = names->NameEdit->text();
      names->NameEdit->setText("abc");
      names->accept();
      refusals = boxes->texts;
      if (names->isVisible()) {
        names->NameEdit->setText(proposed);
        names->accept();
      }
    });
    Dialog().RestoreVersion();
    QCOMPARE(proposed, QStringLiteral("blinky_2"));
    QCOMPARE(choosers->titles.value(0), QStringLiteral("Restore project [blinky] to"));
    QVERIFY(refusals.contains("This will copy files of the stored version into a different folder!"));
    QVERIFY(refusals.contains("Project Name too short!"));
    QCOMPARE(QString::fromStdString(Ini("Zarvo32.ini").ReadStr("Projects_VOZeza", "A|blinky_2", "")),
             home->File("copy/blinky_2.ppro"));
    QCOMPARE(home->Read("copy/blinky.pas"), QByteArray("program blinky;\nuses lib;\nbegin\nend.\n"));
    QVERIFY(!QFileInfo::exists(home->File("blinky/_sccs_/" + version + "/blinky_2.ppro")));

    QVERIFY(form->Projects().CloseProjFiles());
    form->Projects().LoadProject("blinky_2", 'A', false);
    QCOMPARE(form->Slot().ProjPath, home->File("copy/"));
    QCOMPARE(form->EditorsPageCtrl()->count(), 1);
    QCOMPARE(form->CurEditor()->FileName(), home->File("copy/blinky.pas"));
  }

  // Restoring over the project puts the stored files back and loads the project again.
  void aVersionRestoredInPlaceReloadsTheSlot() {
    Store();
    form->CurEditor()->setText("unit lib; { edited }\ninterface\nimplementation\nend.\n");
    form->Pages().SaveEditorFiles(false, false);
    QCOMPARE(home->Read("blinky/lib.pas"), QByteArray("unit lib; { edited }\ninterface\nimplementation\nend.\n"));
    home->Write("blinky/blinky.ppro", "[MainParams]\nMainFile=blinky.pas\n");
    Dialog().HistList->setCurrentRow(0);
    choosers->files << home->File("blinky");
    Dialog().RestoreVersion();
    QVERIFY(boxes->texts.contains("This will overwrite files of the current version!"));
    QCOMPARE(home->Read("blinky/lib.pas"), QByteArray("unit lib;\ninterface\nimplementation\nend.\n"));
    QCOMPARE(form->Slot().ProjName, QStringLiteral("blinky"));
    QVERIFY(form->Slot().IsOpen);
    QCOMPARE(form->EditorsPageCtrl()->count(), 2);
    QCOMPARE(form->CurEditor()->FileName(), home->File("blinky/lib.pas"));
    QCOMPARE(form->CurEditor()->text(), QStringLiteral("unit lib;\ninterface\nimplementation\nend.\n"));
  }

  // A project folder nobody may write: the restore names the files it could not put back,
  // every file keeps its text, and the project is loaded again.
  void aRestoreIntoAReadOnlyFolderLeavesTheProjectIntact() {
    Store();
    home->Write("blinky/lib.pas", "unit lib; { newer }\ninterface\nimplementation\nend.\n");
    Dialog().HistList->setCurrentRow(0);
    choosers->files << home->File("blinky");
    {
      const zarvo::testing::TUnprivileged user({home->File("blinky").toStdString()});
      QVERIFY(user.Ok());
      QVERIFY(QFile::setPermissions(home->File("blinky"), QFile::ReadOwner | QFile::ExeOwner));
      Dialog().RestoreVersion();
      QVERIFY(QFile::setPermissions(home->File("blinky"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QVERIFY(std::any_of(boxes->texts.begin(), boxes->texts.end(),
                        [](const QString& text) { return text.startsWith("These files could not be copied:"); }));
    QCOMPARE(home->Read("blinky/lib.pas"), QByteArray("unit lib; { newer }\ninterface\nimplementation\nend.\n"));
    QVERIFY(form->Slot().IsOpen);
    QCOMPARE(form->Slot().ProjName, QStringLiteral("blinky"));
    QCOMPARE(QDir(home->File("blinky")).entryList(QDir::Files).size(), 5);  // no temporary file
  }

  void aDeletedVersionGoesToTheTrash() {
    const QString version = Store();
    Dialog().HistList->setCurrentRow(0);
    Dialog().DeleteVersion();
    QCOMPARE(boxes->texts.last(), QStringLiteral("Version moved to RecycleBin"));
    QVERIFY(!QFileInfo::exists(VersionFolder(version)));
    QVERIFY(QFileInfo::exists(home->File("data/Trash/files/" + version + "/lib.pas")));
    QCOMPARE(Dialog().HistList->count(), 0);

    // A version that vanished meanwhile cannot be moved.
    const QString gone = Store();
    Dialog().HistList->setCurrentRow(0);
    QVERIFY(QDir(VersionFolder(gone)).removeRecursively());
    Dialog().DeleteVersion();
    QCOMPARE(boxes->texts.last(), QStringLiteral("Version delete failed!"));
  }

  // With "project close" chosen, closing the project stores a version once confirmed.
  void closingTheProjectStoresAVersionWhenTheModeSaysSo() {
    Dialog().Refresh();
    QVERIFY(Dialog().ManualMode->isChecked());
    Dialog().CloseMode->click();
    QVERIFY(form->Config().Options.AutoVersion);

    boxes->answers = {QMessageBox::Cancel};
    QVERIFY(form->Projects().CloseProjFiles());
    QCOMPARE(boxes->texts.value(0),
             QStringLiteral("Automatic SCCS backup selected for:\r\nblinky\r\nPlease confirm operation"));
    QVERIFY(!QFileInfo::exists(home->File("blinky/_sccs_")));

    form->Projects().LoadProject("blinky", 'A', false);
    form->CurEditor()->setText("unit lib; { unsaved }\ninterface\nimplementation\nend.\n");
    CommentWith("on close");
    QVERIFY(form->Projects().CloseProjFiles());
    const QStringList versions = QDir(home->File("blinky/_sccs_")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(versions.size(), 1);
    // The pages were saved without asking before the version was taken.
    QCOMPARE(home->Read("blinky/_sccs_/" + versions[0] + "/lib.pas"),
             QByteArray("unit lib; { unsaved }\ninterface\nimplementation\nend.\n"));
    QCOMPARE(home->Read("blinky/_sccs_/" + versions[0] + "/Backup.info"), QByteArray("on close"));
  }

  void saveProjectAsCopiesToAnotherFolder() {
    choosers->files << home->File("blinky");
    form->Backups().SaveProjectasItemClick();
    QCOMPARE(boxes->texts, QStringList{"Select a different directory!"});

    choosers->files << home->File("saved/new") << home->File("saved/new/motor.ppro");
    form->Backups().SaveProjectasItemClick();
    QCOMPARE(choosers->presets.value(0), home->File("saved/new/blinky.ppro"));
    QVERIFY(boxes->texts.contains("Add new project to project list?"));
    QCOMPARE(QString::fromStdString(Ini("Zarvo32.ini").ReadStr("Projects_VOZeza", "A|motor", "")),
             home->File("saved/new/motor.ppro"));
    QCOMPARE(home->Read("saved/new/lib.pas"), home->Read("blinky/lib.pas"));
    QCOMPARE(form->Slot().ProjName, QStringLiteral("blinky"));  // the project stays loaded
  }
};

QTEST_MAIN(BackupsTest)
#include "BackupsTest.moc"
