// The utilities' launcher: a command line with parameters started in its folder at the
// asked priority, waited for or not; a program that cannot start is reported as false.
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

#include "support/TestHome.h"
#include "ui/shared/ExecExe.h"
#include "ui/shared/ZarvoApplication.h"

using namespace zarvo;

class ExecExeTest : public QObject {
  Q_OBJECT

  testing::TestHome home;
  QWidget owner;

  // The tool writes its folder, niceness and first parameter into "report.txt" after a pause.
  QString Tool(double pause) {
    home.Write("tool.sh", "#!/bin/sh\nsleep " + QByteArray::number(pause) + "\n{ pwd; nice; echo \"$1\"; } > \"" +
                              home.File("report.txt").toUtf8() + "\"\n");
    QFile::setPermissions(home.File("tool.sh"), QFile::permissions(home.File("tool.sh")) | QFileDevice::ExeOwner);
    QFile::remove(home.File("report.txt"));
    return home.File("tool.sh");
  }

 private slots:
  void aWaitedToolHasRunInItsFolderAtItsPriority_data() {
    QTest::addColumn<int>("priority");
    QTest::addColumn<QString>("niceness");
    QTest::newRow("normal") << int(tPriority::prNormal) << QString::number(getpriority(PRIO_PROCESS, 0));
    QTest::newRow("low") << int(tPriority::prLow) << QStringLiteral("19");
  }

  void aWaitedToolHasRunInItsFolderAtItsPriority() {
    QFETCH(int, priority);
    QFETCH(QString, niceness);
    QDir(home.Path()).mkpath("work dir");
    TExecExe exe(&owner);
    exe.WaitExe = true;
    exe.Priority = tPriority(priority);
    exe.ExeName = '"' + Tool(0.2) + "\" \"a b\"";
    exe.WorkDir = home.File("work dir");
    QVERIFY(exe.StartExe());
    const QStringList report = QString::fromUtf8(home.Read("report.txt")).trimmed().split('\n');
    QCOMPARE(report, (QStringList{home.File("work dir"), niceness, "a b"}));
  }

  void anUnwaitedToolRunsOnAfterTheStartAtItsPriority() {
    {
      TExecExe exe(&owner);
      exe.ExeName = Tool(0.5);
      exe.WorkDir = home.Path();
      exe.Priority = tPriority::prLow;
      QVERIFY(exe.StartExe());
    }  // the launcher is gone; the tool runs on
    QVERIFY(!QFile::exists(home.File("report.txt")));
    QTRY_VERIFY(QFile::exists(home.File("report.txt")));
    QTRY_COMPARE(QString::fromUtf8(home.Read("report.txt")).split('\n').value(1), QStringLiteral("19"));
  }

  void aProgramThatCannotStartGivesFalse() {
    TExecExe exe(&owner);
    exe.WaitExe = true;
    for (const QString& name : {home.File("missing.exe"), QString(), home.Path()}) {
      exe.ExeName = name;
      QVERIFY2(!exe.StartExe(), qPrintable(name));
    }
  }
};

int main(int argc, char** argv) {
  TZarvoApplication app(argc, argv);
  ExecExeTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ExecExeTest.moc"
