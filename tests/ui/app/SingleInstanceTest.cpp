// Starting the program while a copy runs is refused before any window or file is touched.
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include "support/TestHome.h"

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void secondStartIsRefusedAndTheFirstCopyGoesOn() {
    zarvo::testing::TestHome home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess firstCopy;
    firstCopy.setProcessEnvironment(env);
    firstCopy.start(QStringLiteral(ZARVO_TEST_PROGRAM), {});
    QVERIFY(firstCopy.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(home.File(QStringLiteral("Zarvo32.exe.lock"))), 20000);
    // The first copy has read its configuration; give it a marker to compare against.
    home.Write(QStringLiteral("Zarvo32.ini"), "[Diverse]\nAppTop=3\n");

    QProcess secondCopy;
    secondCopy.setProcessEnvironment(env);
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
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
