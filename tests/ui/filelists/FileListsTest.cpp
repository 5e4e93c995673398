// The project's file lists as a user meets them: files added and removed in the list
// dialog land in the project file with their backup marks, a new unit is written from the
// template and listed only on request, and a missing main file is made.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>
#include <memory>

#include "core/settings/IniEditor.h"
#include "support/MainWindow.h"
#include "support/ModalDialogs.h"
#include "support/Privileges.h"
#include "ui/editor/SyntMemo.h"
#include "ui/filelists/AddDlg.h"
#include "ui/filelists/FileLists.h"
#include "ui/filelists/UnitNewDlg.h"

using namespace zarvo;
using zarvo::testing::OnModal;

// Receives what the desktop's file manager would be asked to show.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls << url; }
};

class FileListsTest : public zarvo::testing::MainWindowFixture {
  Q_OBJECT

  TIniEditor Project() {
    TIniEditor ini;
    ini.SetFileLocation(TFileLocation::PathInFileName);
    ini.SetFileName(home->File("blinky/blinky.ppro").toStdString());
    return ini;
  }
  QString Entry(const char* section, const char* name) {
    return QString::fromStdString(Project().ReadStr(section, name, "-"));
  }

  QStringList Rows(const TAddDlg* dialog) {
    QStringList rows;
    for (int i = 0; i < dialog->ListBox->count(); ++i) {
      const QListWidgetItem* item = dialog->ListBox->item(i);
      const bool checkable = item->flags() & Qt::ItemIsUserCheckable;
      rows << (checkable ? (item->checkState() == Qt::Checked ? "[x] " : "[ ] ") : "") + item->text();
    }
    return rows;
  }
  int RowOf(const TAddDlg* dialog, const QString& text) {
    return dialog->ListBox->row(dialog->ListBox->findItems(text, Qt::MatchExactly).value(0));
  }

  // Shows the list dialog and lets `work` act in it; the dialog is closed afterwards.
  void InAddDlg(const std::function<void(TAddDlg*)>& work) {
    bool shown = false;
    OnModal<TAddDlg>([&](TAddDlg* dialog) {
      shown = true;
      work(dialog);
      if (dialog->isVisible()) dialog->ExitBtn->click();
    });
    form->FileLists().ProjFilesItemClick();
    QVERIFY(shown);
  }

  // Shows the new-unit dialog from its menu command and lets `work` act in it.
  void InUnitNewDlg(const std::function<void(TUnitNewDlg*)>& work) {
    OnModal<TUnitNewDlg>([&](TUnitNewDlg* dialog) {
      work(dialog);
      if (dialog->isVisible()) dialog->AbortBtn->click();
    });
    form->FileLists().CreateUnitItemClick();
  }

  void TypeName(TUnitNewDlg* dialog, const QString& name) {
    dialog->FNameEdit->setText(name);
    dialog->CheckBtn->click();
  }

  void WriteControl(const QByteArray& extra = {}) {
    home->Write("VOZeza.Ctrl", "[Controls]\nTemplate={$i}Template.tmpl\n" + extra);
  }

 private slots:
  void init() {
    SetUp();
    QDir(home->Path()).mkpath("blinky");
    QDir(home->Path()).mkpath("lib");
    home->Write("blinky/blinky.pas", "program blinky;\nuses lib;\nbegin\nend.\n");
    home->Write("blinky/lib.pas", "unit lib;\ninterface\nimplementation\nend.\n");
    home->Write("blinky/a.inc", "const a = 1;\n");
    home->Write("blinky/a.pas", "unit a;\ninterface\nimplementation\nend.\n");
    home->Write("blinky/a.txt", "notes");
    home->Write("lib/defs.inc", "const d = 2;\n");
    home->Write("blinky/blinky.ppro",
                "[MainParams]\nMainFile=blinky.pas\n[Files]\nFile1=blinky.pas\nTopLine1=0\nCaretY1=1\n"
                "[Units]\nlib=lib.pas\n[SCCS]\nlib=True\n");
    home->Write("Zarvo32.ini", "[Projects_VOZeza]\nA|blinky={$i}blinky/blinky.ppro\n");
    home->Write("Template.tmpl", "{ template }\ninterface\n\nimplementation\n");
    WriteControl();
    QVERIFY(StartMainWindow());
    form->Projects().LoadProject("blinky", 'A', false);
    QVERIFY(form->Pages().HaveEditor());
  }

  void cleanup() { TearDown(); }

  // A unit and an include named "a" clash, "a.txt" does not; removing an include drops its
  // entry and mark; ticks are the backup marks; a file outside the project folder shows in
  // red with its way there.
  void addedAndRemovedFilesLandInTheProjectFile() {
    InAddDlg([&](TAddDlg* dialog) {
      QCOMPARE(Rows(dialog), (QStringList{"Project", "[ ] blinky", "Units", "[x] lib", "Includes", "AnyFiles"}));
      QVERIFY(!dialog->RemoveBtn->isEnabled());
      choosers->files << home->File("blinky/a.inc") << home->File("blinky/a.pas") << home->File("blinky/a.txt")
                      << home->File("lib/defs.inc");
      dialog->AddIncludeBtn->click();
      dialog->AddUnitBtn->click();  // refused: "a" is listed
      dialog->AddAnyBtn->click();
      dialog->AddIncludeBtn->click();
      QCOMPARE(Rows(dialog), (QStringList{"Project", "[ ] blinky", "Units", "[x] lib", "Includes", "[x] a", "[x] defs",
                                          "AnyFiles", "[x] a.txt"}));
      QCOMPARE(dialog->IncludePos, 4);
      QCOMPARE(dialog->AnyFilePos, 7);
      QCOMPARE(choosers->titles,
               (QStringList{"Add Include files", "Add Unit files", "Add any files", "Add Include files"}));

      dialog->ListBox->setCurrentRow(RowOf(dialog, "defs"));
      QCOMPARE(dialog->FNameLabel->text(), QStringLiteral(" ../lib/defs.inc"));
      QVERIFY(dialog->FNameLabel->styleSheet().contains("red"));
      dialog->DoubleClickRow(RowOf(dialog, "defs"));
      dialog->DoubleClickRow(RowOf(dialog, "a.txt"));
      dialog->DoubleClickRow(dialog->AnyFilePos);  // a header says nothing
      dialog->ListBox->setCurrentRow(RowOf(dialog, "a"));
      QCOMPARE(dialog->FNameLabel->text(), QStringLiteral(" a.inc"));
      QVERIFY(dialog->FNameLabel->styleSheet().contains("black"));
      dialog->RemoveBtn->click();
      dialog->ListBox->item(1)->setCheckState(Qt::Checked);
      dialog->ListBox->item(RowOf(dialog, "lib"))->setCheckState(Qt::Unchecked);
      dialog->ListBox->setCurrentRow(1);
      QVERIFY(!dialog->RemoveBtn->isEnabled());  // the main file stays
      QVERIFY(dialog->OpenBtn->isEnabled());
      dialog->ListBox->setCurrentRow(0);
      QVERIFY(!dialog->OpenBtn->isEnabled());  // a header is no file
    });
    QCOMPARE(boxes->texts, (QStringList{"File a\ralready listed!", "File location\r" + home->File("lib/defs.inc"),
                                        "File \r\na.txt\r\nis in project's path."}));
    QCOMPARE(Entry("Includes", "a"), QStringLiteral("-"));
    QCOMPARE(Entry("SCCS", "a"), QStringLiteral("-"));
    QCOMPARE(Entry("Includes", "defs"), QStringLiteral("../lib/defs.inc"));
    QCOMPARE(Entry("AnyFiles", "a.txt"), QStringLiteral("a.txt"));
    QCOMPARE(Entry("SCCS", "a.txt"), QStringLiteral("True"));
    QCOMPARE(Entry("SCCS", "$MainFile"), QStringLiteral("True"));
    QCOMPARE(Entry("SCCS", "lib"), QStringLiteral("False"));
    QVERIFY(QFile::exists(home->File("blinky/a.inc")));  // removed from the list, not from the disk

    // Shown again, the dialog reads the same from the project file.
    InAddDlg([&](TAddDlg* dialog) {
      QCOMPARE(Rows(dialog), (QStringList{"Project", "[x] blinky", "Units", "[ ] lib", "Includes", "[x] defs",
                                          "AnyFiles", "[x] a.txt"}));
      dialog->ListBox->setCurrentRow(RowOf(dialog, "defs"));
      dialog->OpenBtn->click();
    });
    QCOMPARE(form->CurEditor()->FileName(), home->File("lib/defs.inc"));
  }

  // Listed files open from the project folder whatever the process's folder, a name no
  // longer listed is told, and the folders go to the desktop's file manager.
  void listedFilesOpenFromTheProjectFolder() {
    Project().WriteStr("Includes", "defs", "../lib/defs.inc");
    QDir::setCurrent(home->Path());
    form->FileLists().OpenallprojectfilesClick();
    QCOMPARE(form->EditorsPageCtrl()->count(), 3);
    QCOMPARE(form->CurEditor()->FileName(), home->File("lib/defs.inc"));
    QVERIFY(form->FileLists().OpenUnit("lib"));
    QCOMPARE(form->CurEditor()->FileName(), home->File("blinky/lib.pas"));
    QVERIFY(!form->FileLists().OpenUnit("gone"));
    QVERIFY(!form->FileLists().OpenInclude("lib"));
    QCOMPARE(boxes->texts, (QStringList{"Unit gone\rnot found!", "Include lib\rnot found!"}));

    boxes->texts.clear();
    form->FileLists().ShowfilepathItemClick();
    QCOMPARE(boxes->texts, QStringList{"File path for\rlib.pas\r" + home->File("blinky")});
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    form->FileLists().OpenPathItemClick();
    form->FileLists().Pages().OpenAFile(home->File("lib/defs.inc"), false, false);
    form->FileLists().openFilePathItemClick();
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(catcher.urls,
             (QList<QUrl>{QUrl::fromLocalFile(home->File("blinky/")), QUrl::fromLocalFile(home->File("lib"))}));
  }

  // "Foo.inc" gives Foo.pas headed "Unit Foo;" and listed; a unit made from the menu's
  // "OK" opens but is not listed; Abort and refused names leave nothing behind.
  void aNewUnitIsWrittenFromTheTemplate() {
    InUnitNewDlg([&](TUnitNewDlg* dialog) {
      QVERIFY(dialog->ProjPathChk->isChecked());
      QVERIFY(!dialog->OkBtn->isEnabled());
      TypeName(dialog, "my unit");
      TypeName(dialog, "sub/Foo");
      TypeName(dialog, "1a-b");
      TypeName(dialog, "lib");  // its file is there
      QVERIFY(!dialog->AddBtn->isEnabled());
      TypeName(dialog, "Foo.inc");
      QCOMPARE(dialog->FNameBev->text(), home->File("blinky/Foo.pas"));
      QVERIFY(dialog->AddBtn->isEnabled());
      dialog->AddBtn->click();
    });
    QCOMPARE(boxes->texts.size(), 4);
    QCOMPARE(boxes->texts[0], QStringLiteral("No spaces allowed!"));
    QVERIFY(boxes->texts[1].startsWith("\"sub/Foo\" is no unit name"));
    QVERIFY(boxes->texts[2].startsWith("\"1a-b\" is no unit name"));
    QCOMPARE(boxes->texts[3], QStringLiteral("File already exists!"));
    QCOMPARE(home->Read("blinky/Foo.pas"),
             QByteArray("Unit Foo;\n{ template }\ninterface\n\nimplementation\nend Foo.\n\n"));
    QCOMPARE(Entry("Units", "Foo"), QStringLiteral("Foo.pas"));
    QCOMPARE(form->CurEditor()->FileName(), home->File("blinky/Foo.pas"));

    InUnitNewDlg([&](TUnitNewDlg* dialog) {
      QVERIFY(!dialog->canAdd || dialog->AddBtn);
      TypeName(dialog, "Bar");
      dialog->OkBtn->click();
    });
    QVERIFY(QFile::exists(home->File("blinky/Bar.pas")));
    QCOMPARE(Entry("Units", "Bar"), QStringLiteral("-"));
    QCOMPARE(form->CurEditor()->FileName(), home->File("blinky/Bar.pas"));

    InUnitNewDlg([&](TUnitNewDlg* dialog) {
      TypeName(dialog, "Baz");
      dialog->AbortBtn->click();
    });
    QVERIFY(!QFile::exists(home->File("blinky/Baz.pas")));
    QCOMPARE(Entry("Units", "Baz"), QStringLiteral("-"));

    // From the list dialog the new unit is listed, its row unticked.
    InAddDlg([&](TAddDlg* dialog) {
      OnModal<TUnitNewDlg>([&](TUnitNewDlg* unit) {
        QVERIFY(!unit->canAdd);
        TypeName(unit, "Qux");
        QVERIFY(!unit->AddBtn->isEnabled());
        unit->OkBtn->click();
      });
      dialog->CreateUnitBtn->click();
      QCOMPARE(Rows(dialog).mid(2, 4), (QStringList{"Units", "[x] lib", "[ ] Foo", "[ ] Qux"}));
      QCOMPARE(dialog->IncludePos, 6);
    });
    QCOMPARE(Entry("Units", "Qux"), QStringLiteral("Qux.pas"));
    QCOMPARE(Entry("SCCS", "Qux"), QStringLiteral("-"));
  }

  // A unit that cannot be written is not listed; without a template the dialog does not
  // show.
  void aUnitThatCannotBeWrittenIsNotListed() {
    QDir(home->Path()).mkpath("ro");
    Project().WriteStr("Unit Paths", "Path0", home->File("ro").toStdString());
    QFile::setPermissions(home->File("ro"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    {
      zarvo::testing::TUnprivileged user({home->File("ro").toStdString()});
      QVERIFY(user.Ok());
      InUnitNewDlg([&](TUnitNewDlg* dialog) {
        dialog->UnitPathChk->setChecked(true);
        TypeName(dialog, "Late");
        QCOMPARE(dialog->FNameBev->text(), home->File("ro/Late.pas"));
        dialog->AddBtn->click();
        QVERIFY(dialog->isVisible());  // another folder may be chosen
      });
    }
    QCOMPARE(boxes->texts, QStringList{"Unit file\r" + home->File("ro/Late.pas") + "\rcould not be written"});
    QCOMPARE(Entry("Units", "Late"), QStringLiteral("-"));

    boxes->texts.clear();
    QFile::remove(home->File("Template.tmpl"));
    bool shown = false;
    const QPointer<QTimer> watch = OnModal<TUnitNewDlg>([&](TUnitNewDlg* dialog) {
      shown = true;
      dialog->reject();
    });
    form->FileLists().CreateUnitItemClick();
    QVERIFY(!shown);
    delete watch;
    QCOMPARE(boxes->texts, QStringList{"Unit Template file \r" + home->File("Template.tmpl") + "\rnot found"});
  }

  // A missing main file is copied from the template, made by the wizard when one is
  // configured, or opened empty after saying which side of the copy failed.
  void aMissingMainFileIsMade() {
    const auto reload = [this] {
      QVERIFY(form->Projects().CloseProjFiles());
      form->Projects().LoadProject("blinky", 'A', false);
    };
    QFile::remove(home->File("blinky/blinky.pas"));
    form->FileLists().OpenMainClick();
    QCOMPARE(home->Read("blinky/blinky.pas"), home->Read("Template.tmpl"));
    QVERIFY(form->Slot().MainEditor);
    QCOMPARE(form->Slot().MainEditor->FileName(), home->File("blinky/blinky.pas"));

    QFile::remove(home->File("blinky/blinky.pas"));
    QFile::remove(home->File("Template.tmpl"));
    reload();
    boxes->texts.clear();  // the saved page's file is gone
    form->FileLists().MakeMainFile();
    QCOMPARE(boxes->texts.size(), 1);
    QVERIFY(boxes->texts[0].startsWith("Template file not found!\r\r"));
    QVERIFY(boxes->texts[0].endsWith(".../Template.tmpl"));  // the folders left out
    QCOMPARE(form->CurEditor()->FileName(), home->File("blinky/blinky.pas"));
    QVERIFY(!QFile::exists(home->File("blinky/blinky.pas")));  // an empty page until saved

    home->Write("wizard.sh", "#!/bin/sh\nprintf 'program wiz;\\n' > \"${1%.ppro}.pas\"\n");
    QFile::setPermissions(home->File("wizard.sh"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    WriteControl("AppWiz={$i}wizard.sh\n");
    QVERIFY(form->Projects().CloseProjFiles());
    form->close();
    form.reset();
    QVERIFY(StartMainWindow());
    form->Projects().LoadProject("blinky", 'A', false);
    boxes->texts.clear();
    form->FileLists().OpenMainClick();
    QCOMPARE(boxes->texts, QStringList());
    QCOMPARE(home->Read("blinky/blinky.pas"), QByteArray("program wiz;\n"));
    QVERIFY(form->CurEditor()->text().startsWith("program wiz;"));
  }
};

QTEST_MAIN(FileListsTest)
#include "FileListsTest.moc"
