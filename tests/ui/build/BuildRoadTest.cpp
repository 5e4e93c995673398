// The road of one build with the shipped stand-in toolchain, from the keyboard: a clean
// fast build fills the trees, counts the build and lists the interrupts; a fault in a unit
// is listed, marked at its line and column and counts nothing; Shift+F9 compiles,
// Ctrl+Shift+F9 and the "{$optimise}" switch make and optimise.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <memory>

#include "support/BuildKeys.h"
#include "support/FolderCopy.h"
#include "support/MainWindow.h"
#include "ui/editor/SyntMemo.h"
#include "ui/messages/PickBox.h"
#include "ui/shared/ZarvoApplication.h"

using namespace zarvo;
using zarvo::testing::CopyFolder;

class BuildRoadTest : public zarvo::testing::MainWindowFixture {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> work;

  QString Project(const QString& name) { return work->path() + "/Counter/" + name; }
  int BuildCounter() { return form->Slot().ProjectIni->ReadInt("MainParams", "PROJECTBUILD", 0); }

  void PressF9(Qt::KeyboardModifiers held) { testing::PressF9(form->windowHandle(), held); }

  // The texts under one category node of a tree of the current slot.
  QStringList Under(TTreeKind kind, const QString& category) {
    QAbstractItemModel* model = form->Slot().Trees[kind]->model();
    for (int row = 0; row < model->rowCount(); ++row) {
      const QModelIndex node = model->index(row, 0);
      if (node.data().toString() != category) continue;
      QStringList texts;
      for (int child = 0; child < model->rowCount(node); ++child)
        texts << model->index(child, 0, node).data().toString();
      return texts;
    }
    return {};
  }

 private slots:
  void init() {
    SetUp();
    work = std::make_unique<QTemporaryDir>();
    CopyFolder(QStringLiteral(ZARVO_PROGRAM_FOLDER "/"), home->Path());
    QFile::remove(home->File("Zarvo32.ini"));
    CopyFolder(home->File("samples/mega88/Counter/"), work->path() + "/Counter/");
    // Registered under a name of its own: "Counter" is also one of the shipped examples.
    home->Write("Zarvo32.ini", "[Projects_VOZeza]\nA|MyCounter=" + Project("Counter.ppro").toUtf8() + "\n");
    QVERIFY(StartMainWindow());
    form->Projects().LoadProject("MyCounter", 'A', false);
    QVERIFY(form->Pages().HaveEditor());
    QCOMPARE(BuildCounter(), 0);
  }

  void cleanup() {
    form.reset();
    work.reset();
    TearDown();
  }

  void aCleanFastBuildFillsTheTreesCountsAndListsTheInterrupts() {
    QVERIFY(Under(TreeProject, "variables").isEmpty());
    PressF9(Qt::NoModifier);
    QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join(" | ")));
    QCOMPARE(BuildCounter(), 1);
    QVERIFY(Under(TreeProject, "variables").contains("count : Byte"));
    QVERIFY(Under(TreeProject, "functions").contains("NextKey [Keys]"));
    QVERIFY(!Under(TreeSystem, "variables").isEmpty());
    QCOMPARE(form->Symbols().FuncList.last(), QStringLiteral("Interrupt TIMER0_OVF=Interrupt Interrupt TIMER0_OVF;"));
    QVERIFY(form->Symbols().FuncList.size() > 10);
    QVERIFY(QFile::exists(Project("Counter.u")));
  }

  void aFaultInAUnitIsListedAndMarkedAndCountsNothing() {
    QFile keys(Project("Keys.pas"));
    QVERIFY(keys.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(keys.readAll()).split('\n');
    keys.close();
    QCOMPARE(lines[22].trimmed(), QStringLiteral("endif;"));
    lines.removeAt(22);  // the "if" of line 21 loses its "endif"
    QVERIFY(keys.open(QIODevice::WriteOnly | QIODevice::Truncate));
    keys.write(lines.join('\n').toUtf8());
    keys.close();

    PressF9(Qt::NoModifier);
    QCOMPARE(BuildCounter(), 0);
    QCOMPARE(boxes->texts, QStringList{"MakeOpt\r1 errors found"});
    QCOMPARE(form->Messages().ErrorBox->count(), 1);
    QCOMPARE(form->Messages().ErrorBox->RowText(0), QStringLiteral(" Error: \"if\" without \"endif\""));
    TSyntMemo* editor = form->CurEditor();
    QCOMPARE(QFileInfo(editor->FileName()).fileName(), QStringLiteral("Keys.pas"));
    int line = 0, column = 0;
    editor->getCursorPosition(&line, &column);
    QCOMPARE(line, 20);
    QCOMPARE(column, 4);
    QVERIFY(editor->markersAtLine(20) != 0);
    QCOMPARE(editor->GetErrorCount(), 1);
  }

  void theModifiersChooseCompileOrMakeAndOptimise() {
    PressF9(Qt::ShiftModifier);
    QCOMPARE(BuildCounter(), 0);  // a compile is no make
    QVERIFY(QFile::exists(Project("Counter.u")));
    QVERIFY(!QFile::exists(Project("Counter.opt")));
    PressF9(Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(BuildCounter(), 1);
    QVERIFY(QFile::exists(Project("Counter.opt")));
  }

  void theOptimiseSwitchMakesCtrlF9MakeAndOptimise() {
    TSyntMemo* main = form->Slot().MainEditor;
    QVERIFY(main);
    main->insertAt(" {$optimise}", 0, main->text(0).trimmed().size());
    PressF9(Qt::ControlModifier);
    QCOMPARE(BuildCounter(), 1);
    QVERIFY(QFile::exists(Project("Counter.opt")));
  }
};

int main(int argc, char** argv) {
  TZarvoApplication app(argc, argv);
  BuildRoadTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "BuildRoadTest.moc"
