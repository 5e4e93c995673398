// Starting the program while a copy runs is refused before any window or file is touched.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include "support/TestHome.h"

class SingleInstanceTest : public QObject {
  Q_OBJECT

  // The program on the offscreen platform, as the other copies start too.
  static QProcessEnvironment Environment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
  }

  // A running copy, once it holds the single-instance guard.
  static bool StartFirstCopy(const zarvo::testing::TestHome& home, QProcess& copy) {
    copy.setProcessEnvironment(Environment());
    copy.start(QStringLiteral(ZARVO_TEST_PROGRAM), {});
    return copy.waitForStarted() &&
           QTest::qWaitFor([&] { return QFileInfo::exists(home.File(QStringLiteral("Zarvo32.exe.lock"))); }, 20000);
  }

 private slots:
  void secondStartIsRefusedAndTheFirstCopyGoesOn() {
    zarvo::testing::TestHome home;
    QProcess firstCopy;
    QVERIFY(StartFirstCopy(home, firstCopy));
    // The first copy has read its configuration; give it a marker to compare against.
    home.Write(QStringLiteral("Zarvo32.ini"), "[Diverse]\nAppTop=3\n");

    QProcess secondCopy;
    secondCopy.setProcessEnvironment(Environment());
    secondCopy.start(QStringLiteral(ZARVO_TEST_PROGRAM), {});
    QVERIFY(secondCopy.waitForStarted());
    // The refusal is also written to the terminal; the box itself waits for its Abort button.
    QByteArray said;
    const bool refused = QTest::qWaitFor(
        [&] {
          said += secondCopy.readAllStandardError();
          return said.contains("Zarvo32 already running!");
        },
        20000);
    QVERIFY2(refused, said.constData());
    secondCopy.kill();
    secondCopy.waitForFinished();

    QCOMPARE(firstCopy.state(), QProcess::Running);
    QCOMPARE(home.Read(QStringLiteral("Zarvo32.ini")), QByteArray("[Diverse]\nAppTop=3\n"));
    firstCopy.kill();
    firstCopy.waitForFinished();
  }

  // A second start with a project file hands it to the running copy, which registers and
  // loads it, and ends at once without a word.
  void secondStartWithAFileHandsItOver() {
    zarvo::testing::TestHome home;
    QDir().mkpath(home.File(QStringLiteral("fan")));
    home.Write(QStringLiteral("fan/fan.pas"), "program fan;\nbegin\nend.\n");
    home.Write(QStringLiteral("fan/fan.ppro"), "[MainParams]\nMainFile=fan.pas\n");
    QProcess firstCopy;
    QVERIFY(StartFirstCopy(home, firstCopy));

    QProcess secondCopy;
    secondCopy.setProcessEnvironment(Environment());
    secondCopy.setWorkingDirectory(home.File(QStringLiteral("fan")));
    secondCopy.start(QStringLiteral(ZARVO_TEST_PROGRAM), {QStringLiteral("fan.ppro")});
    QVERIFY2(secondCopy.waitForFinished(20000), secondCopy.readAllStandardError().constData());
    QCOMPARE(secondCopy.exitCode(), 0);
    QVERIFY(!secondCopy.readAllStandardError().contains("already running"));
    QTRY_VERIFY_WITH_TIMEOUT(home.Read(QStringLiteral("Zarvo32.ini")).contains("A|fan="), 20000);

    QCOMPARE(firstCopy.state(), QProcess::Running);
    firstCopy.kill();
    firstCopy.waitForFinished();
  }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
