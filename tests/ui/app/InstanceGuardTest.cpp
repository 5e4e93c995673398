/*
 * Tests InstanceGuard, the single-instance lock of the IDE. A guard built without a folder puts
 * its lock file "Zarvo32.exe.lock" in XDG_RUNTIME_DIR, and a guard given a folder uses that
 * folder. TryAcquire succeeds for the holder as often as it is asked, fails for a second guard
 * while the holder lives, and succeeds for that second guard once the holder is destroyed. A
 * leftover lock file whose PID is dead, belongs to a program that is not Zarvo32, or is empty does
 * not block. A folder that cannot be used only gives a warning.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ui/app/InstanceGuard.h"

using zarvo::InstanceGuard;

class InstanceGuardTest : public QObject {
  Q_OBJECT

 private slots:
  void secondGuardFailsWhileFirstLives() {
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // The guard built without a folder takes its folder from this variable, so the lock file is
    // expected in the temporary folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    auto first = std::make_unique<InstanceGuard>();
    QVERIFY(first->TryAcquire());
    QVERIFY(first->TryAcquire());  // asking again keeps the guard
    QVERIFY(QFile::exists(runtime.filePath(QStringLiteral("Zarvo32.exe.lock"))));

    // Given the same folder by path, this guard competes for the very lock file the first one
    // holds.
    InstanceGuard second(runtime.path());
    QVERIFY(!second.TryAcquire());
    // Destroying the holder releases the lock, so the waiting guard can now take it.
    first.reset();
    QVERIFY(second.TryAcquire());
  }

  // Lock files that no running copy owns.
  void leftoverLockDoesNotBlock_data() {
    QTest::addColumn<QByteArray>("contents");

    // A process that has already ended gives a PID that no longer belongs to the process that
    // wrote the lock file.
    QProcess finished;
    finished.start(QStringLiteral("true"), {});
    QVERIFY(finished.waitForStarted());
    const qint64 deadPid = finished.processId();
    QVERIFY(finished.waitForFinished());

    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray ownPid = QByteArray::number(QCoreApplication::applicationPid());
    QTest::newRow("owner died") << QByteArray::number(deadPid) + "\nZarvo32\n" + host + "\n";
    // The test's own PID is alive but is not a Zarvo32 program, so the lock file's owner is still
    // gone.
    QTest::newRow("PID now used by another program") << ownPid + "\nZarvo32\n" + host + "\n";
    QTest::newRow("owner died before writing") << QByteArray();
  }
  void leftoverLockDoesNotBlock() {
    QFETCH(QByteArray, contents);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    InstanceGuard guard(runtime.path());
    QFile leftover(guard.LockFileName());
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.write(contents);
    leftover.close();

    // The guard takes over the leftover file; the second guard still fails, so the takeover really
    // locks.
    QVERIFY(guard.TryAcquire());
    InstanceGuard other(runtime.path());
    QVERIFY(!other.TryAcquire());
  }

  void unusableFolderDoesNotStopTheStart() {
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // A folder that does not exist; TryAcquire still returns true after the warning, which
    // ignoreMessage expects.
    InstanceGuard guard(runtime.filePath(QStringLiteral("missing")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("starting unguarded"));
    QVERIFY(guard.TryAcquire());
  }
};

QTEST_GUILESS_MAIN(InstanceGuardTest)
#include "InstanceGuardTest.moc"
