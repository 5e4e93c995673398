// The project information after a build of each shipped example with the stand-in
// toolchain: the figures, the groups each kind of controller shows, the routine and
// variable lists with and without their report files, a project without a build, the
// "Unit infos..." menu and the supported devices.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "support/BuildKeys.h"
#include "support/MainWindow.h"
#include "support/ModalDialogs.h"
#include "ui/projectinfo/DeviceDlg.h"
#include "ui/projectinfo/InfoDlg.h"
#include "ui/projects/ListDialog.h"

using namespace zarvo;
using zarvo::testing::OnModal;

namespace {

// Builds copies of two shipped example projects, one for a mega88 and one for an xmega128a1, and
// checks what the project information dialog shows for each. The checks cover its figures, which
// groups each kind of controller shows, how baud errors are marked, and the routine and variable
// lists its buttons open. Each test starts from init, which copies the program folder into the
// fixture's home, copies both examples into a temporary work folder, registers them on page A of a
// fresh configuration and starts the main window. Build loads and compiles a project through F9,
// and WithInfo opens the dialog modally and hands it to a check before accepting it; ListOf does
// the same for the list dialog a button opens. Further tests cover a project without a build, the
// unit-infos menu and the device list.
void CopyFolder(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    // The target is built by plain concatenation, so `to` must end with a separator; every caller
    // here passes a path ending in a slash.
    const QString target = to + QDir(from).relativeFilePath(file);
    // QFile::copy does not create folders, so the nested folder of each file is made first.
    QDir().mkpath(QFileInfo(target).path());
    // QFile::copy leaves an existing target untouched and its result is ignored here, so a file
    // already present keeps its content.
    QFile::copy(file, target);
  }
}

// A missing label yields "<no name>" instead of a null dereference, so a failing QCOMPARE shows
// which label was absent.
QString Text(TInfoDlg* dialog, const char* label) {
  auto* found = dialog->findChild<QLabel*>(QString::fromLatin1(label));
  return found ? found->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(label));
}

// isVisibleTo asks about visibility relative to the dialog itself, so the answer holds while the
// dialog is still being set up; a widget that does not exist counts as not shown, so `!Shown` also
// passes for a missing name.
bool Shown(TInfoDlg* dialog, const char* name) {
  auto* widget = dialog->findChild<QWidget*>(QString::fromLatin1(name));
  return widget && widget->isVisibleTo(dialog);
}

}  // namespace

// `work` holds the folder the examples are copied into; init makes a new one for each test and
// cleanup releases it.
class ProjectInfoTest : public zarvo::testing::MainWindowFixture {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> work;

  // `file` may end with a slash to name a folder, as init and CopyFolder use it.
  QString Project(const QString& file) { return work->path() + "/" + file; }

  // Loads a copy of a shipped example under a name of its own and builds it with F9.
  void Build(const QString& name) {
    form->Projects().LoadProject(name, 'A', false);
    QVERIFY(form->Pages().HaveEditor());
    testing::PressF9(form->windowHandle(), Qt::NoModifier);
    // `boxes` collects the text of every message box; an empty list means the build raised none,
    // and on failure the texts are joined into the report.
    QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join(" | ")));
    // A fresh copy counts as never built, which is why the default is 0; one F9 build must leave
    // the counter at exactly 1.
    QCOMPARE(form->Slot().ProjectIni->ReadInt("MainParams", "PROJECTBUILD", 0), 1);
  }

  // Shows the project information and hands it to check while it is open.
  void WithInfo(const std::function<void(TInfoDlg*)>& check) {
    bool answered = false;
    // The handler is registered before the command fires because the dialog is modal and `trigger`
    // returns only once it has closed.
    OnModal<TInfoDlg>([&](TInfoDlg* dialog) {
      answered = true;
      check(dialog);
      dialog->accept();
    });
    form->Commands()[CommandId::InfoBtn]->trigger();
    // `answered` proves that the dialog was actually opened, since a command that shows nothing
    // would otherwise pass every check silently.
    QVERIFY(answered);
  }

  // The lines of the list dialog a button of the project information opens.
  QStringList ListOf(QPushButton* button, QString* caption = nullptr) {
    QStringList lines;
    OnModal<TListDialog>([&](TListDialog* list) {
      // The memo is split on every newline, so each report line becomes one element, including any
      // empty ones.
      lines = list->Memo->toPlainText().split('\n');
      if (caption) *caption = list->windowTitle();
      list->accept();
    });
    // `click` blocks until the handler above has accepted the list dialog, so `lines` is filled
    // when it is returned.
    button->click();
    return lines;
  }

 private slots:
  void init() {
    SetUp();
    // `work` is created before the examples are copied into it through Project.
    work = std::make_unique<QTemporaryDir>();
    CopyFolder(QStringLiteral(ZARVO_PROGRAM_FOLDER "/"), home->Path());
    // Without this, the configuration copied from the program folder would take the place of the
    // registry written below.
    QFile::remove(home->File("Zarvo32.ini"));
    CopyFolder(home->File("samples/mega88/Counter/"), Project("Counter/"));
    CopyFolder(home->File("samples/xmega128a1/SerialHub/"), Project("SerialHub/"));
    // Both examples are registered on page A under names of their own, pointing at the copies, so
    // building them never touches the shipped files.
    home->Write("Zarvo32.ini", "[Projects_VOZeza]\nA|MyCounter=" + Project("Counter/Counter.ppro").toUtf8() +
                                   "\nA|MyHub=" + Project("SerialHub/SerialHub.ppro").toUtf8() + "\n");
    QVERIFY(StartMainWindow());
  }

  void cleanup() {
    // The window is released before the temporary folder, so it no longer refers to project files
    // when that folder is deleted.
    form.reset();
    work.reset();
    TearDown();
  }

  void theMega88ExampleShowsItsFiguresAndItsLists() {
    Build("MyCounter");
    WithInfo([&](TInfoDlg* dialog) {
      // The title carries the project name, the controller and the build counter, which is 1 after
      // the single build.
      QCOMPARE(dialog->windowTitle(), QStringLiteral("Project information [MyCounter] [mega88] [build: 1]"));
      // The hex figure and the kB figure agree: $2000 is 8192 bytes, which is 8 kB.
      QCOMPARE(Text(dialog, "AvailLabel"), QStringLiteral("$02000"));
      QCOMPARE(Text(dialog, "AvailKB"), QStringLiteral("8kB"));
      QCOMPARE(Text(dialog, "BuildLab"), QStringLiteral("1"));
      QVERIFY(dialog->FlashGrid->rowCount() > 0);
      QCOMPARE(dialog->StringGrid->item(0, 0)->text(), QStringLiteral("Section"));
      QVERIFY(dialog->FlashBar->value() > 0);
      QCOMPARE(Text(dialog, "RegAvailLabel"), QStringLiteral("R6..R25"));
      QCOMPARE(Text(dialog, "EEpAvail"), QStringLiteral("512"));
      // The EEPROM use of 1 byte comes from the one EEPROM variable savedCount.
      QCOMPARE(Text(dialog, "EEpused"), QStringLiteral("1"));  // savedCount
      // $0400 is 1024 bytes of internal data memory.
      QCOMPARE(Text(dialog, "iDataAvailHex"), QStringLiteral("$0400"));
      QCOMPARE(Text(dialog, "ClockLab"), QStringLiteral("8.000MHz"));
      QVERIFY(!Shown(dialog, "xDataGroup"));
      QVERIFY(!Shown(dialog, "PeriphClock2Lab"));
      QVERIFY(Shown(dialog, "UartGroup"));
      QVERIFY(!Shown(dialog, "UartGroup_X"));
      // A mega88 shows only the plain UART group; the xmega UART, DMA and second peripheral clock
      // groups stay hidden.
      QVERIFY(!Shown(dialog, "DMAchanGroup"));
      // 57600 Bd from 8 MHz misses by more than the limit and is marked.
      QCOMPARE(Text(dialog, "BaudLab0"), QStringLiteral("57600Bd"));
      QCOMPARE(Text(dialog, "ErrLab0"), QStringLiteral("-3.55%err"));
      QCOMPARE(dialog->ErrLab[0]->palette().color(QPalette::Window), QColor(0xFF, 0x00, 0xFF));
      // "---" marks a UART the project does not use.
      QCOMPARE(Text(dialog, "BaudLab1"), QStringLiteral("---"));
      QVERIFY(dialog->ErrLab[1]->palette().color(QPalette::Window) != QColor(0xFF, 0x00, 0xFF));

      QString caption;
      const QStringList routines = ListOf(dialog->FuncBtn, &caption);
      QCOMPARE(caption, QStringLiteral("Project Procedures and Functions sizes [bytes]"));
      QCOMPARE(routines.first(), QStringLiteral(">>>>>>> Project Procedures and Functions optimised [bytes] <<<<<<<<"));
      // The optimised report gives each routine as name, size, arrow and size, and NextKey must
      // appear exactly once.
      QVERIFY(routines.filter(QRegularExpression("^NextKey +\\d+ +-> \\d+$")).size() == 1);
      // The second-to-last line opens the optimiser's total.
      QCOMPARE(routines[routines.size() - 2], QStringLiteral(">>>>>>> Optimiser removed total <<<<<<<<"));

      const QStringList variables = ListOf(dialog->VarBtn, &caption);
      QCOMPARE(caption, QStringLiteral("Project memory"));
      const qsizetype ram = variables.indexOf(">>>>>>> Variables in RAM <<<<<<<<");
      QVERIFY(ram > 0);
      QVERIFY(variables.indexOf(QRegularExpression("savedCount +E .*")) == 1);
      QVERIFY(variables.indexOf(QRegularExpression("count +I .*")) > ram);
    });
  }

  // On a dark palette the marked error keeps dark text on its fuchsia and the unmarked ones
  // take the palette's own face, not a light one.
  void theErrorLabelsReadOnADarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::ButtonText, QColor(0xE0, 0xE0, 0xE0));
    const QPalette before = QApplication::palette();
    QApplication::setPalette(dark);
    Build("MyCounter");
    WithInfo([&](TInfoDlg* dialog) {
      const QPalette marked = dialog->ErrLab[0]->palette();
      QCOMPARE(marked.color(QPalette::Window), QColor(0xFF, 0x00, 0xFF));
      // The fuchsia label keeps black text whatever the palette says, so it stays readable.
      QCOMPARE(marked.color(QPalette::WindowText), QColor(Qt::black));
      const QPalette plain = dialog->ErrLab[1]->palette();
      // The unmarked label takes the palette's Button colour (0x30), not its Window colour (0x20);
      // the two are given different values so the test can tell them apart.
      QCOMPARE(plain.color(QPalette::Window), QColor(0x30, 0x30, 0x30));
      QCOMPARE(plain.color(QPalette::WindowText), QColor(0xE0, 0xE0, 0xE0));
    });
    QApplication::setPalette(before);
  }

  void theXMegaExampleShowsItsUartsDmaChannelsAndPeripheralClocks() {
    Build("MyHub");
    WithInfo([&](TInfoDlg* dialog) {
      QCOMPARE(dialog->windowTitle(), QStringLiteral("Project information [MyHub] [xmega128a1] [build: 1]"));
      QCOMPARE(Text(dialog, "AvailKB"), QStringLiteral("128kB"));
      // An xmega swaps the plain UART group for the xmega one and adds the DMA group and the extra
      // peripheral clock labels.
      QVERIFY(!Shown(dialog, "UartGroup"));
      QVERIFY(Shown(dialog, "UartGroup_X"));
      QVERIFY(Shown(dialog, "DMAchanGroup"));
      QVERIFY(Shown(dialog, "PeriphClock4Lab"));
      QCOMPARE(Text(dialog, "PeriphClock2Lab"), QStringLiteral("32.000MHz"));
      QCOMPARE(Text(dialog, "BaudLabC0"), QStringLiteral("115200Bd"));
      QCOMPARE(Text(dialog, "BaudLabD0"), QStringLiteral("9600Bd"));
      // "MSPI" marks a UART used in SPI master mode, and "---" one that is unused.
      QCOMPARE(Text(dialog, "BaudLabE1"), QStringLiteral("MSPI"));
      QCOMPARE(Text(dialog, "BaudLabF1"), QStringLiteral("---"));
      // Only DMA channels 0 and 1 are expected to be ticked as used.
      const bool used[] = {true, true, false, false};
      for (int channel = 0; channel < 4; ++channel) QCOMPARE(dialog->DMAchanCheck[channel]->isChecked(), used[channel]);
      QCOMPARE(Text(dialog, "EEpused"), QStringLiteral("3"));  // a word and a byte
    });
  }

  void withoutTheOptimiserReportTheRoutinesComeFromTheSymbolFileAndWithoutTheSymbolListTheListsStayEmpty() {
    Build("MyCounter");
    // Both report files of the build are removed, so the dialog has to build its lists without
    // them.
    QVERIFY(QFile::remove(Project("Counter/Counter.opt")));
    QVERIFY(QFile::remove(Project("Counter/Counter.sym")));
    WithInfo([&](TInfoDlg* dialog) {
      const QStringList routines = ListOf(dialog->FuncBtn);
      QCOMPARE(routines.first(), QStringLiteral(">>>>>>> Project Procedures and Functions [bytes] <<<<<<<<"));
      // Without the optimiser report, each routine line takes the address-and-size form, with a
      // six-digit hex address.
      QVERIFY(routines.filter(QRegularExpression("^NextKey +addr:  [0-9A-F]{6}    size: \\d+$")).size() == 1);
      // The variable list shrinks to its two headings with a blank line between them.
      QCOMPARE(ListOf(dialog->VarBtn),
               (QStringList{">>>>>>> EEprom vars and const <<<<<<<<", "", ">>>>>>> Variables in RAM <<<<<<<<"}));
    });
    // The missing report files raise no message box.
    QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join(" | ")));
  }

  void aProjectWithoutABuildSaysSoAndTheDialogClosesItself() {
    form->Projects().LoadProject("MyCounter", 'A', false);
    QVERIFY(form->Pages().HaveEditor());
    // The dialog reports the missing build, shown as the single box "Error in project", and closes
    // on its own, so no modal handler is needed.
    form->Commands()[CommandId::ProjectInfo1]->trigger();  // returns once the dialog closed
    QCOMPARE(boxes->texts, QStringList{"Error in project"});
  }

  void theUnitMenuNamesTheUnitsThatExistAndTheDevicesAreListed() {
    form->Projects().LoadProject("MyCounter", 'A', false);
    // A unit whose file is not there has no item.
    form->Slot().ProjectIni->WriteStr("Units", "Gone", "Gone.pas");
    QCOMPARE(form->Slot().ProjectIni->ReadStr("UNITS", "Gone", ""), std::string("Gone.pas"));
    auto* projectMenu = form->menuBar()->findChild<QMenu*>("ProjectMenu");
    auto* unitInfos = form->menuBar()->findChild<QMenu*>("UnitInfos1");
    QVERIFY(projectMenu && unitInfos);
    // Emitting aboutToShow rebuilds the submenu the way opening the Project menu does.
    emit projectMenu->aboutToShow();
    QStringList captions;
    for (QAction* action : unitInfos->actions()) captions << action->text();
    // "Gone" has no file and is left out; the example's one unit appears as KEYS.PAS in upper
    // case.
    QCOMPARE(captions, QStringList{"KEYS.PAS"});
    QVERIFY(unitInfos->isEnabled());

    QStringList devices;
    OnModal<TDeviceDlg>([&](TDeviceDlg* dialog) {
      // Cells are read column by column, so the expected list follows that order.
      for (int column = 0; column < dialog->DeviceList->columnCount(); ++column)
        for (int row = 0; row < dialog->DeviceList->rowCount(); ++row)
          if (QTableWidgetItem* item = dialog->DeviceList->item(row, column)) devices << item->text();
      QCOMPARE(dialog->geometry().size(), QSize(480, 400));
      dialog->accept();
    });
    form->Commands()[CommandId::SupportedDevices1]->trigger();
    QCOMPARE(devices, (QStringList{"MEGA328P", "MEGA88", "XMEGA128A1"}));
  }
};

QTEST_MAIN(ProjectInfoTest)
#include "ProjectInfoTest.moc"
