// The project administration as a user meets it: the book pages and their lists, showing
// and accounting a project, creating, importing, deleting, commenting and dragging
// projects, the recent and sample pages, and the main window's commands around it.
#include <QApplication>
#include <QDir>
#include <QDragMoveEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/common/Paths.h"
#include "core/projects/ProjectRegistry.h"
#include "core/settings/IniEditor.h"
#include "support/MainWindow.h"
#include "support/ModalDialogs.h"
#include "ui/editor/SyntMemo.h"
#include "ui/projects/CmtEdit.h"
#include "ui/projects/DirEditDlg.h"
#include "ui/projects/ListDialog.h"
#include "ui/projects/MainFileDlg.h"
#include "ui/projects/ProjTabSel.h"
#include "ui/projects/ProjectAdmin.h"
#include "ui/projects/TabNameDlg.h"
#include "ui/shared/ZarvoApplication.h"

using namespace zarvo;
using zarvo::testing::OnModal;

// Exercises the project administration dialog and the project commands of the main window in a
// fixture home folder. The tests cover registering projects in the configuration under page-letter
// keys, sorting and selecting the lists, the accounting figures, creating, importing, deleting,
// commenting and dragging projects, and page captions. They also cover loading from the lists, the
// recent page, samples, the reopen menu and bringing back the slots of the previous run. The
// helpers write configuration and project files before StartWithAdministration starts the window,
// which creates the administration that tests then drive through `admin`. Modal dialogs are
// answered by OnModal handlers registered before the triggering call, and message boxes are
// recorded in `boxes->texts` and answered from `boxes->answers`, then from `boxes->answer`.
class ProjectAdminTest : public zarvo::testing::MainWindowFixture {
  Q_OBJECT

  TProjectAdmin* admin = nullptr;

  TIniEditor Ini(const QString& file) const {
    TIniEditor ini;
    // The file name is taken as a full path, and each call returns a new editor on a file under
    // home.
    ini.SetFileLocation(TFileLocation::PathInFileName);
    ini.SetFileName(home->File(file).toStdString());
    return ini;
  }
  // Zarvo32.ini holds the project registry, page captions and load state that the tests write and
  // check.
  TIniEditor Config() const { return Ini(QStringLiteral("Zarvo32.ini")); }

  // A project file "name/name.ppro" with its main file, registered on `page`.
  void MakeProject(const QString& name, char page, const QByteArray& mainParams = {}) {
    QDir(home->Path()).mkpath(name);
    home->Write(name + "/" + name + ".pas", "program " + name.toUtf8() + ";\nbegin\nend.\n");
    home->Write(name + "/" + name + ".ppro", "[MainParams]\nMainFile=" + name.toUtf8() + ".pas\n" + mainParams);
    Config().WriteStr("Projects_VOZeza", std::string(1, page) + "|" + name.toStdString(),
                      ("{$i}" + name + "/" + name + ".ppro").toStdString());
  }

  void MakeSamples() {
    home->Write(QStringLiteral("Samples.ini"),
                "[Projects]\nVOZeza|Zeta={$i}\\samples\\mega88\\Zeta\\Zeta.ppro\n"
                "VOZeza|Blinky={$i}\\samples\\mega88\\Blinky\\Blinky.ppro\n");
    for (const char* name : {"Zeta", "Blinky"}) {
      const QString folder = QStringLiteral("samples/mega88/%1/").arg(QLatin1String(name));
      QDir(home->Path()).mkpath(folder);
      home->Write(folder + name + ".ppro", QByteArray("[MainParams]\nMainFile=") + name + ".pas\nPROJECTBUILD=7\n");
      home->Write(folder + name + ".pas", QByteArray("program ") + name + ";\nbegin\nend.\n");
    }
  }

  void StartWithAdministration() {
    QVERIFY(StartMainWindow());
    // The main window creates the administration at its first activation.
    QVERIFY(form->Projects().ProjectAdmin);
    admin = form->Projects().ProjectAdmin;
  }

  QStringList Items(const QListWidget* list) const {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
  }
  void Select(QListWidget* list, const QString& name) {
    // The match must be exact and case-sensitive because the tests register names that differ only
    // in letter case, such as motor and Motor2.
    const auto found = list->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    list->setCurrentItem(found.front());
  }
  // The type defaults to QPushButton, since most children looked up by object name are buttons.
  template <typename T = QPushButton>
  T* Child(QWidget* parent, const char* name) const {
    return parent->findChild<T*>(QLatin1String(name));
  }
  // Each drag stage needs its own event class, and only the drop takes a QPointF; the project MIME
  // data lives on the stack for as long as the synchronous send lasts.
  void SendDrag(QWidget* target, QEvent::Type type, QPoint at, bool& accepted) {
    QMimeData data;
    data.setData(QLatin1String(kProjectMimeType), "x");
    if (type == QEvent::Drop) {
      QDropEvent drop(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &drop);
      accepted = drop.isAccepted();
    } else if (type == QEvent::DragEnter) {
      QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &enter);
      accepted = enter.isAccepted();
    } else {
      QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &move);
      accepted = move.isAccepted();
    }
  }

 private slots:
  void init() {
    SetUp();
    // Yes answers every box once the queued `answers` have run out.
    boxes->answer = QMessageBox::Yes;  // once boxes->answers, the answers in turn, run out
  }

  void cleanup() { TearDown(); }

  void captionsPagesAndAnEmptyRegistry() {
    Config().WriteStr("Diverse", "GroupC", "Motors");
    StartWithAdministration();
    QCOMPARE(admin->windowTitle(), QStringLiteral("Project Administration"));
    const QStringList pages = {" New - Edit - Account ", "  Project load / delete  ", "  last used Projects  ",
                               "  Samples  "};
    QCOMPARE(admin->NoteBook->count(), 4);
    for (int i = 0; i < 4; ++i) QCOMPARE(admin->NoteBook->tabText(i), pages[i]);
    // Pages without a stored caption show their letter, A to J for indexes 0 to 9.
    QCOMPARE(admin->BookPageCaption(0), QStringLiteral("A"));
    QCOMPARE(admin->BookPageCaption(2), QStringLiteral("Motors"));
    QCOMPARE(admin->BookPageCaption(9), QStringLiteral("J"));
    QCOMPARE(admin->TabControl->size(), QSize(500, 40));
    for (TColumnList* list : admin->BookLists) QCOMPARE(list->count(), 0);
    for (QPushButton* info : admin->InfoButtons) QVERIFY(!info->isEnabled());
    QVERIFY(admin->NameEdit->text().isEmpty());
    QVERIFY(boxes->texts.isEmpty());

    // Where a project dragged over the strip goes down.
    const struct {
      int x, y, page;
    } drops[] = {{5, 4, 0},     {95, 15, 0}, {96, 10, -1}, {105, 10, 1}, {100, 10, -1}, {495, 15, 4},
                 {496, 10, -1}, {50, 3, 5},  {50, 16, 5},  {450, 30, 9}, {250, 39, 7}};
    for (const auto& d : drops) QCOMPARE(TBookTabs::DropPageAt(QPoint(d.x, d.y)), d.page);
  }

  void listsAreSortedPerPageAndTheCurrentProjectIsSelected() {
    MakeProject("motor", 'B');
    MakeProject("Alpha", 'B');
    MakeProject("beta", 'B');
    MakeProject("Motor2", 'D');
    // motor is also registered on page D; page K is beyond J, the E entry has no name, and old
    // "Projects" keys appear in both a known and a foreign form.
    Config().WriteStr("Projects_VOZeza", "D|motor", "{$i}motor/motor.ppro");
    Config().WriteStr("Projects_VOZeza", "K|Stray", "stray.ppro");
    Config().WriteStr("Projects_VOZeza", "E|", "noname.ppro");
    Config().WriteStr("Projects", "VOZeza|Old", "{$i}old/Old.ppro");
    Config().WriteStr("Projects", "ZZ|Other", "other.ppro");
    StartWithAdministration();
    // Page A gathers the project moved from the old section and the one registered under K, while
    // the nameless entry is not listed.
    QCOMPARE(Items(admin->BookLists[0]), (QStringList{"Old", "Stray"}));
    // Each page is sorted without regard to case: Alpha, beta, motor.
    QCOMPARE(Items(admin->BookLists[1]), (QStringList{"Alpha", "beta", "motor"}));
    QCOMPARE(Items(admin->BookLists[3]), (QStringList{"motor", "Motor2"}));
    QCOMPARE(admin->BookLists[4]->count(), 0);
    // The known old key is moved to "A|Old" and removed from the old section, while the foreign
    // "ZZ" key is left alone.
    QCOMPARE(Config().ReadStr("Projects_VOZeza", "A|Old", ""), std::string("{$i}old/Old.ppro"));
    QCOMPARE(Config().ReadStr("Projects", "VOZeza|Old", ""), std::string());
    QCOMPARE(Config().ReadStr("Projects", "ZZ|Other", ""), std::string("other.ppro"));

    // A name on two pages: the page it was taken from stays active.
    admin->SetCurPage('D');
    admin->curProjN = "motor";
    // The name motor sits on pages B and D; with D as the current page, reloading keeps D and
    // selects motor there.
    admin->ReloadAll({});
    QCOMPARE(admin->CurPage(), QChar('D'));
    QCOMPARE(admin->BookLists[3]->currentItem()->text(), QStringLiteral("motor"));
    QVERIFY(admin->BookLists[1]->currentItem()->isSelected());
    QCOMPARE(admin->NameEdit->text(), QStringLiteral("motor"));
    QCOMPARE(admin->DirEdit->text(), home->File("motor/"));
    QCOMPARE(admin->MainFileEdit->text(), QStringLiteral("motor.pas"));
    QVERIFY(!admin->Changed);
  }

  void accountingIsCorrectedShownUpdatedAndSaved() {
    // FirstAccess 0 means no date is set yet, and LastAccess 40000 is earlier than the first
    // access; accounts are stored in days.
    MakeProject("motor", 'A', "FirstAccess=0\nLastAccess=40000\nCurAccount=1.5\nTotAccount=0.5\nPROJECTBUILD=12\n");
    home->Write("motor/motor.pdpro", "[SPECS]\nCPUname=mega88\n");
    StartWithAdministration();
    Select(admin->BookLists[0], "motor");
    admin->ProjectClick();
    for (QPushButton* info : admin->InfoButtons) QVERIFY(info->isEnabled());
    QString infoTitle, infoText;
    OnModal<TListDialog>([&](TListDialog* list) {
      infoTitle = list->windowTitle();
      infoText = list->Memo->toPlainText();
      list->reject();
    });
    admin->InfoButtons[TProjectAdmin::LoadPage]->click();
    QCOMPARE(infoTitle, QStringLiteral("Project Infos"));
    QVERIFY(infoText.startsWith(QStringLiteral("   >>>>>>> Project Infos for motor <<<<<<<<\n   Path\n")));
    QVERIFY(infoText.endsWith(QStringLiteral("   CPU\n      mega88")));
    const tProjRec& slot = form->Slot();
    QVERIFY(std::abs(slot.FirstAccess - Now()) < 1.0 / 1440);  // not a date yet: now
    QCOMPARE(slot.LastAccess, slot.FirstAccess);               // earlier than the first: the first
    QCOMPARE(admin->FirstAccessPanel->text(), QString::fromStdString(FormatDateTime(slot.FirstAccess)));
    // Accounts are shown in hours: 1.5 days × 24 = 36.00h and 0.5 days × 24 = 12.00h.
    QCOMPARE(admin->CurAccountPanel->text(), QStringLiteral("36.00h"));
    QCOMPARE(admin->TotAccountPanel->text(), QStringLiteral("12.00h"));
    QCOMPARE(admin->ProjBldEdit->value(), 12);
    QVERIFY(!admin->Changed);

    // Update moves the current account into the total, giving 0.00h and (1.5 + 0.5) × 24 = 48.00h,
    // and marks the page changed.
    Child(admin, "UpdateBtn")->click();
    QCOMPARE(admin->CurAccountPanel->text(), QStringLiteral("0.00h"));
    QCOMPARE(admin->TotAccountPanel->text(), QStringLiteral("48.00h"));
    QVERIFY(admin->Changed);
    admin->ProjBldEdit->setValue(13);
    Child(admin, "SaveBtn")->click();
    QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join("|")));
    const TIniEditor project = Ini("motor/motor.ppro");
    QCOMPARE(project.ReadReal("MainParams", "CurAccount", -1), 0.0);
    // The total is saved in days: 2.0, the 48 hours shown.
    QCOMPARE(project.ReadReal("MainParams", "TotAccount", -1), 2.0);
    QCOMPARE(project.ReadInt("MainParams", "PROJECTBUILD", -1), 13);
    QVERIFY(project.ReadReal("MainParams", "FirstAccess", 0) > 40000);
    QCOMPARE(project.ReadStr("MainParams", "MainFile", ""), std::string("motor.pas"));
    QVERIFY(project.ReadBool("SCCS", "$MainFile", false));

    Child(admin, "ClearAccBtn")->click();
    QCOMPARE(admin->CurAccountPanel->text(), QStringLiteral("0.00h"));
    QCOMPARE(admin->TotAccountPanel->text(), QStringLiteral("0.00h"));
    // Clearing the accounts zeroes both and sets the first access to the last.
    QCOMPARE(admin->FirstAccessPanel->text(), admin->LastAccessPanel->text());
  }

  void aNewProjectIsSavedRegisteredAndLoadedWithAnEmptyMainPage() {
    MakeProject("old", 'B');
    StartWithAdministration();
    QDir(home->Path()).mkpath("fresh");
    QStringList tabChoices;
    OnModal<TProjectAdmin>([&](TProjectAdmin* dialog) {
      // A new project opens on the edit page with "*.pas" as its main file pattern.
      QCOMPARE(dialog->NoteBook->currentIndex(), int(TProjectAdmin::EditPage));
      QCOMPARE(dialog->MainFileEdit->text(), QStringLiteral("*.pas"));
      Child(dialog, "SaveBtn")->click();  // no name yet
      QTest::keyClicks(dialog->NameEdit, "a|b");
      dialog->DirEdit->setText(home->File("fresh/"));
      Child(dialog, "SaveBtn")->click();  // "*" in the main file
      dialog->MainFileEdit->setText(QStringLiteral("Fresh.pas"));
      Child(dialog, "SaveBtn")->click();  // a name no key can carry
      dialog->NameEdit->clear();
      QTest::keyClicks(dialog->NameEdit, "Fresh");
      OnModal<TProjTABsel>([&](TProjTABsel* choice) {
        for (QRadioButton* item : choice->Items) tabChoices << item->text();
        // The fourth choice is page D, so the project is registered as "D|Fresh".
        choice->Items[3]->setChecked(true);
        choice->accept();
      });
      Child(dialog, "SaveBtn")->click();
      Child(dialog, "ExitBtn")->click();
    });
    form->Projects().NewProject1Click();

    QCOMPARE(boxes->texts,
             (QStringList{"illegal project name in \"Name\" field", "illegal file name in \"MainFile\" field",
                          "The project name \"a|b\" contains \"|\".\rNames may not contain \"|\", \"=\", "
                          "\"[\", \"]\" or line breaks."}));
    QCOMPARE(tabChoices, (QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}));
    QCOMPARE(Config().ReadStr("Projects_VOZeza", "D|Fresh", ""), home->File("fresh/Fresh.ppro").toStdString());
    const TIniEditor project = Ini("fresh/Fresh.ppro");
    QCOMPARE(project.ReadStr("MainParams", "MainFile", ""), std::string("Fresh.pas"));
    QVERIFY(std::abs(project.ReadReal("MainParams", "FirstAccess", 0) - Now()) < 1.0 / 1440);
    QCOMPARE(project.ReadReal("MainParams", "TotAccount", -1), 0.0);

    tProjRec& slot = form->Slot();
    QCOMPARE(slot.ProjSearch, QStringLiteral("D|Fresh"));
    // The new key goes first in the history list.
    QCOMPARE(form->Projects().HistList.value(0), QStringLiteral("D|Fresh"));
    QCOMPARE(form->EditorsPageCtrl()->count(), 1);
    QVERIFY(slot.MainEditor);
    QCOMPARE(QFileInfo(slot.MainEditor->FileName()).fileName(), QStringLiteral("Fresh.pas"));
    // The main file opens as an empty page and is written only when that page is saved.
    QVERIFY(!QFileInfo::exists(home->File("fresh/Fresh.pas")));  // created when the page is saved
  }

  void choosersCheckTheirFieldsAndCreateAMissingFolder() {
    StartWithAdministration();
    // NewProject clears the fields, so both choosers refuse first for the missing name, then for
    // the missing folder, and the main-file chooser refuses a folder that does not exist.
    admin->NewProjectClick();
    admin->DirBtnClick();
    admin->MainFileBtnClick();
    admin->DirEdit->setText(home->File("nowhere/"));
    admin->MainFileBtnClick();
    QCOMPARE(boxes->texts, (QStringList{"Project name not specified! In \"Name\" field",
                                        "Project path not specified! In \"Directory\" field",
                                        "Project path not found! In \"Directory\" field"}));
    boxes->texts.clear();

    QTest::keyClicks(admin->NameEdit, "Fresh");
    QDir(home->Path()).mkpath("work");
    home->Write("work/main.pas", "");
    home->Write("work/notes.txt", "");
    admin->DirEdit->setText(home->File("work"));
    QString shownFolder;
    QStringList shownFiles;
    OnModal<TDirEditDlg>([&](TDirEditDlg* chooser) {
      QCOMPARE(chooser->windowTitle(), QStringLiteral("Project Path"));
      shownFolder = chooser->ProjPath->text();
      for (int i = 0; i < chooser->FileList->count(); ++i) shownFiles << chooser->FileList->item(i)->text();
      chooser->ProjPath->setText(home->File("work/new/deeper"));
      chooser->accept();
    });
    admin->DirBtnClick();
    QCOMPARE(shownFolder, home->File("work"));
    // The folder chooser lists only the .pas file, so notes.txt is left out.
    QCOMPARE(shownFiles, QStringList{"main.pas"});
    QCOMPARE(boxes->texts, QStringList{"Create new directory?"});
    // The folder is created on Yes and stored with a trailing separator.
    QCOMPARE(admin->DirEdit->text(), home->File("work/new/deeper/"));
    QVERIFY(QFileInfo(home->File("work/new/deeper")).isDir());

    admin->DirEdit->setText(home->File("work/"));
    QStringList listed;
    OnModal<TMainFileDlg>([&](TMainFileDlg* chooser) {
      QVERIFY(chooser->windowTitle().startsWith(QStringLiteral("MainFile: ")));
      // The caption is the 10-character "MainFile: " prefix plus at most 35 characters.
      QVERIFY(chooser->windowTitle().size() <= 10 + 35);
      for (int i = 0; i < chooser->FileListBox1->count(); ++i) listed << chooser->FileListBox1->item(i)->text();
      chooser->NewMainFile->setText(QStringLiteral("Start"));
      chooser->accept();
    });
    admin->MainFileBtnClick();
    QCOMPARE(listed, (QStringList{"new", "main.pas"}));  // "*.pas" from the field, and the folders
    // A name typed without an extension gets ".PAS" added in upper case.
    QCOMPARE(admin->MainFileEdit->text(), QStringLiteral("Start.PAS"));
  }

  void importChecksTheFileThePageAndKeepsTheProjectsData() {
    MakeProject("Taken", 'A');
    StartWithAdministration();
    QDir(home->Path()).mkpath("imp");
    home->Write("imp/Taken.ppro", "[MainParams]\nMainFile=taken.pas\n");
    home->Write("imp/Unit.ppro", "[MainParams]\nMainFile=unit.inc\n");
    home->Write("imp/Binary.ppro", QByteArray("\0\0\x01\x02", 4));
    home->Write("imp/notes.txt", "");
    home->Write("imp/Motor.PPRO",
                "[MainParams]\nMainFile=src\\Motor.pas\nPROJECTBUILD=41\nFirstAccess=44000\nTotAccount=2\n");
    const std::string registry = home->Read("Zarvo32.ini").toStdString();
    for (const char* file : {"imp/notes.txt", "imp/Unit.ppro", "imp/Binary.ppro", "imp/Taken.ppro"}) {
      choosers->files << home->File(QLatin1String(file));
      admin->ImportClick();
    }
    QCOMPARE(boxes->texts,
             (QStringList{"illegal project name in \"Name\" field", "illegal Mainfile name in \"MainFile\" field",
                          "illegal Mainfile name in \"MainFile\" field", "Project already exists!"}));
    // No failed import touches the registry or the imported file.
    QCOMPARE(home->Read("Zarvo32.ini").toStdString(), registry);
    QCOMPARE(home->Read("imp/Binary.ppro"), QByteArray("\0\0\x01\x02", 4));
    boxes->texts.clear();

    admin->SetCurPage('C');
    choosers->files << home->File("imp/Taken.ppro") << home->File("imp/Motor.PPRO");
    // A name taken on page A can still be registered on page C.
    admin->ImportClick();  // the same name on another page is another project
    admin->ImportClick();
    QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join("|")));
    // The registry stores the file's own path, keeping its upper-case extension.
    QCOMPARE(Config().ReadStr("Projects_VOZeza", "C|Motor", ""), home->File("imp/Motor.PPRO").toStdString());
    QCOMPARE(Items(admin->BookLists[2]), (QStringList{"Motor", "Taken"}));
    QCOMPARE(admin->ProjListBox->currentItem()->text(), QStringLiteral("Motor"));
    QCOMPARE(admin->curProjN, QStringLiteral("Motor"));
    QVERIFY(!QFileInfo::exists(home->File("imp/Motor.ppro")));  // the file keeps its letter case
    const TIniEditor project = Ini("imp/Motor.PPRO");
    QCOMPARE(project.ReadStr("MainParams", "MainFile", ""), std::string("src\\Motor.pas"));
    QCOMPARE(project.ReadInt("MainParams", "PROJECTBUILD", 0), 41);
    QCOMPARE(project.ReadReal("MainParams", "FirstAccess", 0), 44000.0);
    QCOMPARE(project.ReadReal("MainParams", "TotAccount", 0), 2.0);
    // The imported total of 2 days shows as 48.00h, and the project's other data is kept as it
    // was.
    QCOMPARE(admin->TotAccountPanel->text(), QStringLiteral("48.00h"));
  }

  void draggingAProjectMovesItsKeyIntoSlotsAndHistory() {
    MakeProject("motor", 'A');
    Config().WriteStr("Projects_VOZeza", "C|motor", "{$i}elsewhere/motor.ppro");
    MakeProject("pump", 'A');
    StartWithAdministration();
    // The history holds a different project under "C|motor" as well as "A|motor", and slot 2 holds
    // "A|motor".
    form->Projects().HistList = QStringList{"C|motor", "B|x", "A|motor"};
    form->Projects().PutKeyFirstInHistory("C|motor");
    form->Slots().ProjRecs[2].ProjSearch = "A|motor";

    Select(admin->BookLists[0], "motor");
    QVERIFY(admin->StartDrag(admin->BookLists[0]));
    bool accepted = false;
    SendDrag(admin->TabControl, QEvent::DragEnter, QPoint(50, 10), accepted);
    QVERIFY(accepted);
    // Hovering over the page the drag started from is refused, while hovering over another tab is
    // accepted and switches to that page.
    SendDrag(admin->TabControl, QEvent::DragMove, QPoint(50, 10), accepted);  // its own page
    QVERIFY(!accepted);
    SendDrag(admin->TabControl, QEvent::DragMove, QPoint(250, 10), accepted);
    QVERIFY(accepted);
    QCOMPARE(admin->CurPage(), QChar('C'));
    SendDrag(admin->BookLists[2]->viewport(), QEvent::DragEnter, QPoint(20, 20), accepted);
    SendDrag(admin->BookLists[2]->viewport(), QEvent::DragMove, QPoint(20, 20), accepted);
    QVERIFY(accepted);
    SendDrag(admin->BookLists[2]->viewport(), QEvent::Drop, QPoint(20, 20), accepted);
    QVERIFY(accepted);

    QCOMPARE(Config().ReadStr("Projects_VOZeza", "A|motor", ""), std::string());
    // The move replaces the existing C entry with motor's own path and removes the A entry.
    QCOMPARE(Config().ReadStr("Projects_VOZeza", "C|motor", ""), std::string("{$i}motor/motor.ppro"));
    QCOMPARE(Items(admin->BookLists[0]), QStringList{"pump"});
    QCOMPARE(Items(admin->BookLists[2]), QStringList{"motor"});
    QCOMPARE(admin->CurPage(), QChar('C'));
    QCOMPARE(form->Slots().ProjRecs[2].ProjSearch, QStringLiteral("C|motor"));
    // The history drops the entry of the project that was replaced and renames "A|motor" to
    // "C|motor" where it stood: {"C|motor", "B|x", "A|motor"} becomes {"B|x", "C|motor"}.
    QCOMPARE(form->Projects().HistList, (QStringList{"B|x", "C|motor"}));
    QCOMPARE(form->ReopenMenu->actions().value(1)->data().toInt(), 2);
    // After the drop, both drag pages are reset to -1.
    QCOMPARE(admin->DragPage, -1);
    QCOMPARE(admin->DropPage, -1);

    // A project whose entry vanished meanwhile stays where it is.
    Select(admin->BookLists[0], "pump");
    QVERIFY(admin->StartDrag(admin->BookLists[0]));
    // The entry is erased between the start of the drag and the drop, so the drop writes no G key.
    Config().EraseEntry("Projects_VOZeza", "A|pump");
    SendDrag(admin->TabControl, QEvent::DragMove, QPoint(150, 30), accepted);
    SendDrag(admin->TabControl, QEvent::Drop, QPoint(150, 30), accepted);
    QCOMPARE(Config().ReadStr("Projects_VOZeza", "G|pump", ""), std::string());
    // Nothing selected: nothing to drag.
    admin->BookLists[2]->clearSelection();
    QVERIFY(!admin->StartDrag(admin->BookLists[2]));
  }

  void deleteAsksAndKeepsTheFiles() {
    MakeProject("motor", 'A');
    StartWithAdministration();
    Select(admin->BookLists[0], "motor");
    // The first question is answered No and keeps the project; the second falls back to the
    // default Yes and deletes it.
    boxes->answers << QMessageBox::No;
    admin->DeleteClick();
    QCOMPARE(admin->BookLists[0]->count(), 1);
    admin->DeleteClick();
    QCOMPARE(boxes->texts, (QStringList{"Delete Project\rmotor?", "Delete Project\rmotor?"}));
    QCOMPARE(admin->BookLists[0]->count(), 0);
    QCOMPARE(Config().ReadStr("Projects_VOZeza", "A|motor", ""), std::string());
    // Deleting removes only the registry entry, not the project files.
    QVERIFY(QFileInfo::exists(home->File("motor/motor.ppro")));
  }

  void commentsAreShownEditedAndLimited() {
    MakeProject("motor", 'A');
    StartWithAdministration();
    // With no project selected, the call opens nothing and asks nothing.
    admin->HandleComment(true);  // nothing selected
    Select(admin->BookLists[0], "motor");
    OnModal<TCmtEdit>([&](TCmtEdit* editor) {
      QVERIFY(editor->SaveBtn->isVisibleTo(editor));
      QTest::keyClicks(editor->Memo, QString(50, QLatin1Char('x')));
      // The memo stops taking input at 40 characters.
      QCOMPARE(editor->Memo->toPlainText().size(), 40);
      editor->reject();  // unsaved: asked, and saved on Yes
    });
    admin->HandleComment(true);
    QCOMPARE(boxes->texts, QStringList{"Text has been changed!\r          Save it?"});
    // The comment is saved as the project's .ppri file, holding exactly the 40 characters.
    QCOMPARE(home->Read("motor/motor.ppri"), QByteArray(40, 'x'));

    bool readOnly = false;
    QString shown;
    OnModal<TCmtEdit>([&](TCmtEdit* editor) {
      // When opened for viewing, the memo is read-only and its save button is hidden.
      readOnly = editor->Memo->isReadOnly() && !editor->SaveBtn->isVisibleTo(editor);
      shown = editor->Memo->toPlainText();
      editor->reject();
    });
    admin->HandleComment(false);
    QVERIFY(readOnly);
    QCOMPARE(shown, QString(40, QLatin1Char('x')));
    // Viewing adds no box, so the one from editing is still the only one.
    QCOMPARE(boxes->texts.size(), 1);
  }

  void pageCaptionsMustBeFilledAndKeyFriendly() {
    StartWithAdministration();
    admin->SetCurPage('B');
    OnModal<TTabNameDlg>([&](TTabNameDlg* dialog) {
      QCOMPARE(dialog->windowTitle(), QStringLiteral("TAB Name"));
      QCOMPARE(dialog->Edit->text(), QStringLiteral("B"));
      dialog->Edit->clear();
      // Accepting with an empty caption, and then with a bracket in it, is refused and the dialog
      // stays open.
      dialog->accept();
      QVERIFY(dialog->isVisible());
      dialog->Edit->setText(QStringLiteral("a[b]"));
      dialog->accept();
      QVERIFY(dialog->isVisible());
      dialog->Edit->setText(QStringLiteral("Motors"));
      dialog->accept();
    });
    admin->EditTabCaption();
    QCOMPARE(boxes->texts.value(0), QStringLiteral("Caption too short!"));
    QVERIFY(boxes->texts.value(1).contains(QStringLiteral("\"[\"")));
    QCOMPARE(admin->BookPageCaption(1), QStringLiteral("Motors"));
    QCOMPARE(Config().ReadStr("Diverse", "GroupB", ""), std::string("Motors"));

    // A page that lost its caption cannot be left without one.
    Config().WriteStr("Diverse", "GroupB", "");
    // The caption dialog for a page whose caption has been erased is shown on its own.
    TTabNameDlg empty(nullptr, QString());
    empty.show();
    // The dialog cannot be left while its caption is empty; once a caption is filled in, even
    // reject closes it with the result Accepted.
    empty.reject();
    QVERIFY(empty.isVisible());
    empty.Edit->setText(QStringLiteral("Back"));
    empty.reject();
    QCOMPARE(empty.result(), int(QDialog::Accepted));

    TIniEditor config = Config();
    // The admin's own captions are written back, restoring "Motors" over the empty value and J for
    // the page without a caption.
    admin->WriteGroupCaptions(config);
    QCOMPARE(Config().ReadStr("Diverse", "GroupB", ""), std::string("Motors"));
    QCOMPARE(Config().ReadStr("Diverse", "GroupJ", ""), std::string("J"));
  }

  void closingWithChangesAsksAndWithoutAChoiceReturnsNothing() {
    MakeProject("motor", 'A', "PROJECTBUILD=3\n");
    StartWithAdministration();
    const QByteArray before = home->Read("motor/motor.ppro");
    OnModal<TProjectAdmin>([&](TProjectAdmin* dialog) {
      Select(dialog->BookLists[0], "motor");
      dialog->ProjectClick();
      // Typing into the name marks the project changed, so Exit asks; No discards the change.
      QTest::keyClicks(dialog->NameEdit, "X");
      boxes->answers << QMessageBox::No;
      Child(dialog, "ExitBtn")->click();
    });
    // Execute returns Rejected when no project was chosen, and the file stays unchanged.
    QCOMPARE(admin->Execute(TProjectAdmin::LoadPage), int(QDialog::Rejected));
    QCOMPARE(boxes->texts, QStringList{"Project motorX\rchanged. Save?"});
    QCOMPARE(home->Read("motor/motor.ppro"), before);
    QVERIFY(admin->curProjN.isEmpty());
  }

  void loadingFromTheListsReopeningAndTheRecentPage() {
    MakeProject("motor", 'B');
    MakeSamples();
    StartWithAdministration();
    QCOMPARE(Items(admin->SampleList), (QStringList{"Blinky", "Zeta"}));

    // The load page hands over name and page.
    OnModal<TProjectAdmin>([&](TProjectAdmin* dialog) {
      dialog->SetCurPage('B');
      Select(dialog->BookLists[1], "motor");
      Child(dialog, "LoadBtn")->click();
    });
    form->Projects().ProjBtnClick();
    QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join("|")));
    QCOMPARE(form->Slot().ProjSearch, QStringLiteral("B|motor"));

    // A sample; then cancelling brings back the project that was open.
    OnModal<TProjectAdmin>([&](TProjectAdmin* dialog) {
      // Opening for a sample starts on the samples page, and clicking a sample fills its folder
      // and build number.
      QCOMPARE(dialog->NoteBook->currentIndex(), int(TProjectAdmin::SamplesPage));
      Select(dialog->SampleList, "Blinky");
      dialog->SampleClick();
      QCOMPARE(dialog->DirEdit->text(), home->File("samples/mega88/Blinky/"));
      QCOMPARE(dialog->ProjBldEdit->value(), 7);
      Child(dialog, "SampleLoadBtn")->click();
    });
    form->Projects().ClickOpenSampleProj();
    QCOMPARE(form->Slot().ProjSearch, QStringLiteral("VOZeza|Blinky"));
    // Exit without a choice keeps the sample loaded.
    OnModal<TProjectAdmin>([&](TProjectAdmin* dialog) { Child(dialog, "ExitBtn")->click(); });
    form->Projects().ProjBtnClick();
    QCOMPARE(form->Slot().ProjSearch, QStringLiteral("VOZeza|Blinky"));

    // The recent page: samples stand out; loading one of its registered projects.
    QStringList recent;
    bool sampleBold = false;
    OnModal<TProjectAdmin>([&](TProjectAdmin* dialog) {
      dialog->NoteBook->setCurrentIndex(TProjectAdmin::RecentPage);
      recent = Items(dialog->RecentList);
      // The latest project comes first; a sample is shown bold in dark red, and a registered
      // project is not.
      sampleBold = dialog->RecentList->item(0)->font().bold() &&
                   dialog->RecentList->item(0)->foreground().color() == QColor(0x80, 0, 0) &&
                   !dialog->RecentList->item(1)->font().bold();
      dialog->RecentList->setCurrentRow(1);
      Child(dialog, "RecentLoadBtn")->click();
    });
    form->Projects().ProjBtnClick();
    QCOMPARE(recent, (QStringList{"Blinky", "motor"}));
    QVERIFY(sampleBold);
    QCOMPARE(form->Slot().ProjSearch, QStringLiteral("B|motor"));

    // The reopen menu loads without the dialog, samples under their sample key.
    QAction* item = form->ReopenMenu->actions().value(1);
    QVERIFY(item);
    form->Projects().HistoryClick(item);
    QCOMPARE(form->Slot().ProjSearch, QStringLiteral("VOZeza|Blinky"));
    QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join("|")));
  }

  void projectsOfThePreviousRunComeBackInTheirSlots() {
    MakeProject("motor", 'B');
    MakeSamples();
    TIniEditor config = Config();
    config.WriteStr("ProjectLoad", "0", "B|motor");
    config.WriteStr("ProjectLoad", "1", "VOZeza|Zeta");
    config.WriteStr("ProjectLoad", "2", "C|ignored");
    // Files=2 limits the restore to the first two entries, so the third is ignored; OpenProj makes
    // slot 1 current.
    config.WriteInt("ProjectLoad", "Files", 2);
    config.WriteInt("ProjectLoad", "OpenProj", 1);
    StartWithAdministration();
    form->Projects().LoadFiles();
    QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join("|")));
    QCOMPARE(form->Slots().ProjRecs[0].ProjSearch, QStringLiteral("B|motor"));
    QCOMPARE(form->Slots().ProjRecs[1].ProjSearch, QStringLiteral("VOZeza|Zeta"));
    QVERIFY(form->Slots().ProjRecs[2].ProjSearch.isEmpty());
    QCOMPARE(form->Slots().CurrentSlot, 1);
  }

  void brokenProjectFilesAndAThousandProjects() {
    MakeProject("binary", 'A');
    home->Write("binary/binary.ppro", QByteArray("\0\x01\x02[MainParams]", 15));
    Config().WriteStr("Projects_VOZeza", "A|gone", "/no/such/folder/gone.ppro");
    TIniEditor config = Config();
    // The thousand entries go in as one batch, spread over pages A to J by `i % 10`.
    TIniBatch many;
    for (int i = 0; i < 1000; ++i)
      many.WriteStr("Projects_VOZeza", std::string(1, char('A' + i % 10)) + "|P" + std::to_string(i), "p.ppro");
    config.Apply(many);
    StartWithAdministration();
    int listed = 0;
    for (TColumnList* list : admin->BookLists) listed += list->count();
    // The count is 1000 plus "binary" and "gone".
    QCOMPARE(listed, 1002);

    for (const char* name : {"binary", "gone"}) {
      Select(admin->BookLists[0], QLatin1String(name));
      // A broken or missing project file still shows its name, with build 0 and the info buttons
      // disabled.
      admin->ProjectClick();
      QCOMPARE(admin->NameEdit->text(), QLatin1String(name));
      QCOMPARE(admin->ProjBldEdit->value(), 0);
      QVERIFY(!admin->InfoButtons[0]->isEnabled());
      admin->Changed = true;
      admin->ProjBldEdit->setValue(5);
      // Saving writes neither the broken file nor the missing folder, and raises no box.
      admin->SaveProjParams(false);
    }
    QCOMPARE(home->Read("binary/binary.ppro"), QByteArray("\0\x01\x02[MainParams]", 15));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/no/such/folder")));
    QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join("|")));
  }

  void installedSamplesPointAtCompleteProjects() {
    // The samples file is looked up next to the installed program.
    const QString program = QFileInfo(QStringLiteral(ZARVO_TEST_PROGRAM)).absolutePath() + QLatin1Char('/');
    TIniEditor samples;
    samples.SetFileLocation(TFileLocation::PathInFileName);
    samples.SetFileName(SampleFilePath(program.toStdString()));
    QCOMPARE(samples.FileName(), (program + "Samples.ini").toStdString());
    const TStringList names = SampleNames(samples);
    QVERIFY(names.size() >= 2);
    // Every sample's project file must exist, as must its main file and each Units and Includes
    // entry, all relative to the project folder.
    for (const std::string& name : names) {
      const QString file =
          QString::fromStdString(NativePath(SampleProjectFile(samples, name, "", program.toStdString())));
      QVERIFY2(QFileInfo::exists(file), qPrintable(file));
      const QString folder = QFileInfo(file).absolutePath() + QLatin1Char('/');
      TIniEditor project;
      project.SetFileLocation(TFileLocation::PathInFileName);
      project.SetFileName(file.toStdString());
      QVERIFY(QFileInfo::exists(folder + QString::fromStdString(project.ReadStr("MainParams", "MainFile", ""))));
      for (const char* section : {"Units", "Includes"}) {
        TStringList values;
        project.ReadValues(section, values);
        QVERIFY2(!values.empty(), section);
        for (const std::string& value : values)
          QVERIFY2(QFileInfo::exists(folder + QString::fromStdString(value)), value.c_str());
      }
    }
  }
};

int main(int argc, char** argv) {
  // The tests run inside the program's own application class, which is built before the test
  // object.
  TZarvoApplication app(argc, argv);
  ProjectAdminTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ProjectAdminTest.moc"
