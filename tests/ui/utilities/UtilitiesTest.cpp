// The Tools menu as the user meets it: companion utilities and user tools started with the
// project's places as separate arguments, their failures told, the user-tools setup with its
// refusals, the Ethernet tools window and the locations dialog.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "support/MainWindow.h"
#include "support/ModalDialogs.h"
#include "ui/shared/ZarvoApplication.h"
#include "ui/utilities/DlgUserTools.h"
#include "ui/utilities/DlgUserToolsProp.h"
#include "ui/utilities/Lansettools.h"
#include "ui/utilities/LocationsDlg.h"
#include "ui/utilities/UserToolsMenu.h"
#include "ui/utilities/UtilityCommands.h"

using namespace zarvo;
using zarvo::testing::OnModal;

// Runs against the real main window; each test writes its own project and configuration into the
// fixture's home folder.
class UtilitiesTest : public zarvo::testing::MainWindowFixture {
  Q_OBJECT

  QString ProjectFolder() const { return home->File("my blinky/"); }
  // A program that reports its folder and its arguments, one to a line.
  void WriteTool(const QString& name) {
    // Creates the tool's parent folders, such as "tools" or "lanset", before writing the script.
    QDir(home->Path()).mkpath(QFileInfo(home->File(name)).path());
    // The script writes its working folder and then each argument on its own line into a ".part"
    // file, then renames it. report.txt thus appears complete at once and is never read
    // half-written.
    home->Write(name, "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"$a\"; done; } > \"" +
                          home->File("report.txt").toUtf8() + ".part\"\nmv \"" + home->File("report.txt").toUtf8() +
                          ".part\" \"" + home->File("report.txt").toUtf8() + "\"\n");
    // Adds the owner execute bit so the script can be started as a program.
    QFile::setPermissions(home->File(name), QFile::permissions(home->File(name)) | QFileDevice::ExeOwner);
  }
  QStringList Report() { return QString::fromUtf8(home->Read("report.txt")).trimmed().split('\n'); }
  bool Reported() { return QFile::exists(home->File("report.txt")); }
  std::string Ini(const char* section, const std::string& entry) {
    return form->Config().MainIni.ReadStr(section, entry, "<none>");
  }

  // The project lies in a folder whose name has a space, which shows whether paths reach tools as
  // one argument. The Projects entry uses "{$i}" for the home folder, and the configuration text
  // is appended after it.
  void Start(const QByteArray& configuration) {
    QDir(home->Path()).mkpath("my blinky");
    home->Write("VOZeza.Ctrl", "[Controls]\nErrorFile=%Mp\\%Mb.err\n");
    home->Write("my blinky/blinky.pas", "program blinky;\nbegin\nend.\n");
    home->Write("my blinky/blinky.ppro", "[MainParams]\nMainFile=blinky.pas\n[Files]\nFile1=blinky.pas\n");
    home->Write("Zarvo32.ini", "[Projects_VOZeza]\nA|blinky={$i}my blinky/blinky.ppro\n" + configuration);
    QVERIFY(StartMainWindow());
    form->Projects().LoadProject("blinky", 'A', false);
    QCOMPARE(form->Slot().ProjName, QStringLiteral("blinky"));
  }

  // Matches the displayed text, where menu captions show "&" doubled, so callers pass "&&".
  QAction* MenuItem(const QString& caption) {
    for (QAction* action : form->UserToolsMenu->actions())
      if (action->text() == caption) return action;
    return nullptr;
  }

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  // An empty argument stands for the project folder itself; one starting with "=" is a literal
  // value, here the project name.
  void aUtilityGetsTheProjectsPlaceAsOneArgument_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("argument");  // relative to the project folder, or the name
    QTest::newRow("folder (menu)") << int(CommandId::CharSetEditor1) << "PixelCharEditor"
                                   << "";
    QTest::newRow("folder (button)") << int(CommandId::GraphicBtn) << "PixelCharEditor"
                                     << "";
    QTest::newRow("hex file") << int(CommandId::HexBtn) << "HexFileEditor"
                              << "blinky.hex";
    QTest::newRow("project file") << int(CommandId::FlashDownLoader1) << "FlashDownloader"
                                  << "blinky.ppro";
    QTest::newRow("project name") << int(CommandId::TerminalBtn) << "SerialTerminal"
                                  << "=blinky";
  }

  void aUtilityGetsTheProjectsPlaceAsOneArgument() {
    QFETCH(int, command);
    QFETCH(QString, entry);
    QFETCH(QString, argument);
    WriteTool(entry);
    Start("[Tools]\n" + entry.toUtf8() + "=\n");
    form->Commands()[CommandId(command)]->trigger();
    // The tool runs on its own, so the check polls until the report file appears or times out.
    QTRY_VERIFY(Reported());
    const QString expected = argument.startsWith('=') ? argument.mid(1) : ProjectFolder() + argument;
    // The first line shows the tool ran in the project folder. The second shows the path with its
    // space arrived as a single argument.
    QCOMPARE(Report(), (QStringList{QDir(ProjectFolder()).canonicalPath(), expected}));
    // The empty entry has taken the default that was found.
    QCOMPARE(Ini("Tools", entry.toStdString()), home->File(entry).toStdString());
    QVERIFY(boxes->texts.isEmpty());
  }

  void aMissingUtilityIsToldAndItsEntryKept() {
    Start("[Tools]\nCurveEditor=/mnt/usb/curves\n");
    form->Commands()[CommandId::CurveBtn]->trigger();
    // The message names the default location in the home folder, not the configured path.
    QCOMPARE(boxes->texts, QStringList{"File\r" + home->File("CurveEditor") + "\rnot found!"});
    // Once the default is there it starts, but the configured file stays configured.
    WriteTool("CurveEditor");
    form->Commands()[CommandId::CurveEditor1]->trigger();
    QTRY_VERIFY(Reported());
    // Starting from the default leaves the configured entry untouched.
    QCOMPARE(Ini("Tools", "CurveEditor"), std::string("/mnt/usb/curves"));
  }

  void userToolsStartOrSayWhyNot() {
    WriteTool("tools/report tool");
    home->Write("tools/plain", "not a program");
    // The entry format is program, working folder and arguments, separated by "|". The empty
    // folder makes the tool run in the project folder, and everything after the second bar, "|z"
    // included, stays arguments.
    Start("[UserTools]\nSave & Go=" + home->File("tools/report tool").toUtf8() +
          "||-x \"a b\" $(id)|z\nGone=/nonexistent/prog\nPlain=../tools/plain|/tmp\n");
    QStringList captions;
    for (QAction* action : form->UserToolsMenu->actions()) captions << action->text();
    // The empty caption is the separator after the setup item; captions double "&".
    QCOMPARE(captions, (QStringList{"Configure Tools...", "", "Save && Go", "Gone", "Plain"}));
    QCOMPARE(form->ToolList, (QStringList{"Save & Go", "Gone", "Plain"}));

    MenuItem("Save && Go")->trigger();
    QTRY_VERIFY(Reported());
    // Quotes group "a b" into one argument, and "$(id)" passes through unexpanded.
    QCOMPARE(Report(), (QStringList{QDir(ProjectFolder()).canonicalPath(), "-x", "a b", "$(id)|z"}));
    MenuItem("Gone")->trigger();
    MenuItem("Plain")->trigger();  // relative to the project folder; there, but not a program
    // The missing program is named by its tool title. The relative one is reported with the
    // project folder in front.
    QCOMPARE(boxes->texts, (QStringList{"File for Tool\rGone\rnot found!",
                                        "Program\r" + ProjectFolder() + "../tools/plain\rcould not be started!"}));
  }

  // Each inner handler is registered inside the outer one, so it catches the properties dialog
  // that the setup dialog opens.
  void setupStoresCheckedToolsAndRebuildsTheMenu() {
    Start("[UserTools]\nEditor=/usr/bin/ed||-p\n");
    QStringList shownDirs;
    OnModal<TDlgUserTools>([&](TDlgUserTools* setup) {
      // Add: a title another tool has in other letters is refused and the dialog stays.
      OnModal<TDlgUserToolsProp>([&](TDlgUserToolsProp* properties) {
        // "EDITOR" matches the existing "Editor" without regard to case, so the refusal leaves the
        // dialog open.
        properties->Title->setText("EDITOR");
        properties->Program->setText("/usr/bin/vi");
        properties->accept();
        QVERIFY(properties->isVisible());
        // A title containing "=" is refused as well.
        properties->Title->setText("a=b");
        properties->accept();
        QVERIFY(properties->isVisible());
        properties->Title->setText("Vi & co");
        properties->accept();
      });
      setup->AddBtnClick();
      // Edit: the empty working folder stays empty; the rename leaves one entry.
      setup->List->setCurrentItem(setup->List->findItems("Editor", Qt::MatchExactly).value(0));
      QVERIFY(setup->EditBtn->isEnabled());
      OnModal<TDlgUserToolsProp>([&](TDlgUserToolsProp* properties) {
        shownDirs << properties->WorkingDir->text();
        properties->Title->setText("Line Editor");
        properties->accept();
      });
      setup->EditBtnClick();
      QStringList listed;
      for (int i = 0; i < setup->List->count(); ++i) listed << setup->List->item(i)->text();
      QCOMPARE(listed, (QStringList{"Line Editor", "Vi & co"}));
      setup->accept();
    });
    // The first menu action opens the setup dialog, and its accept stores the tools and rebuilds
    // the menu.
    form->UserToolsMenu->actions().first()->trigger();
    QCOMPARE(shownDirs, QStringList{""});
    // The two refused titles produce the two messages.
    QCOMPARE(boxes->texts.size(), 2);
    QVERIFY(boxes->texts[0].contains("already exists"));
    QCOMPARE(form->ToolList, (QStringList{"Vi & co", "Line Editor"}));
    // The rename keeps the program line under the new title and removes the old key.
    QCOMPARE(Ini("UserTools", "Line Editor"), std::string("/usr/bin/ed||-p"));
    QCOMPARE(Ini("UserTools", "Editor"), std::string("<none>"));
    QVERIFY(MenuItem("Vi && co"));
  }

  void ethernetToolsStartOnlyWhenTheirFileIsThere() {
    WriteTool("lanset/mapper");
    Start("[Tools]\nLansetMapper=" + home->File("lanset/mapper").toUtf8() + "\n");
    QStringList enabled;
    OnModal<TLansettools>([&](TLansettools* window) {
      // Each button's object name is its "[Tools]" entry, and it is enabled only when that file
      // exists.
      for (QPushButton* button : window->StartButtons)
        if (button->isEnabled()) enabled << button->objectName();
      // Button 1 is the mapper. Starting it closes the window.
      window->StartButtons[1]->click();
      QVERIFY(!window->isVisible());
    });
    form->Commands()[CommandId::StackCheckBtn]->trigger();
    QCOMPARE(enabled, QStringList{"LansetMapper"});
    QTRY_VERIFY(Reported());
    // The mapper gets no arguments and runs in its own folder.
    QCOMPARE(Report(), QStringList{QDir(home->File("lanset")).canonicalPath()});
  }

  void locationsShowTheDefaultAndWriteOnlyWhatIsSaved() {
    Start("[Tools]\nCurveEditor=/mnt/usb/curves\n");
    choosers->files << "/opt/bitmaps/designer";
    OnModal<TLocationsDlg>([&](TLocationsDlg* dialog) {
      // Field 3 shows the default location, not the path configured in the file.
      QCOMPARE(dialog->Fields[3]->objectName(), QStringLiteral("CurveEditor"));
      QCOMPARE(dialog->Fields[3]->text(), home->File("CurveEditor"));
      // Field 0 takes the chooser's answer; its title names the bitmap tool.
      dialog->ChooseLocation(0);
      QCOMPARE(dialog->Fields[0]->text(), QStringLiteral("/opt/bitmaps/designer"));
      // Answering No to the save prompt on reject writes nothing.
      boxes->answer = QMessageBox::No;
      dialog->reject();
    });
    form->Commands()[CommandId::ToolLocations1]->trigger();
    QCOMPARE(boxes->texts, QStringList{"Setup has changed!\r        Save it?"});
    QCOMPARE(choosers->titles, QStringList{"Tool location Bitmap Editor"});
    QCOMPARE(Ini("Tools", "CurveEditor"), std::string("/mnt/usb/curves"));
    QCOMPARE(Ini("Tools", "BitmapDesigner"), std::string("<none>"));

    OnModal<TLocationsDlg>([&](TLocationsDlg* dialog) {
      // SaveAll writes the fields as shown, so CurveEditor takes its default location.
      dialog->SaveAll();
      dialog->reject();
    });
    form->Commands()[CommandId::ToolLocations1]->trigger();
    QCOMPARE(Ini("Tools", "CurveEditor"), home->File("CurveEditor").toStdString());
  }
};

int main(int argc, char** argv) {
  // The application object must exist before the test object builds any widget.
  TZarvoApplication app(argc, argv);
  UtilitiesTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "UtilitiesTest.moc"
