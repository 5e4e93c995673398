/*
 * Exercises the messenger that passes a keyed block of bytes from one program to another over a
 * local socket named after a window class. A message is a little-endian 32-bit key, then a 32-bit
 * byte count, then the bytes. The receiver hands them to its OnBroadcastMsg handler and writes
 * back, as four little-endian bytes, the key the handler left. Some receivers run on a thread of
 * their own, so that a blocking sender on the test's thread can still be answered. Others run on
 * the test's thread, where raw sockets feed them piece by piece or they are left hung to test the
 * send timeout. The runtime folder points at a temporary directory, so every socket file lands
 * there.
 */
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>
#include <cstring>
#include <memory>

#include "ui/shared/ThAppComm.h"

using zarvo::TThAppComm;

namespace {

QByteArray Int32(qint32 value) {
  QByteArray bytes(4, Qt::Uninitialized);
  qToLittleEndian(value, bytes.data());
  return bytes;
}

QByteArray Message(qint32 key, const QByteArray& data) {
  // Message(11, "prog.hex") is 4 + 4 + 8 = 16 bytes: key, count, then data.
  return Int32(key) + Int32(static_cast<qint32>(data.size())) + data;
}

// A socket file with nobody listening, as a crashed receiver leaves it.
bool LeaveStaleSocket(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  // Copies the path, with its terminating zero byte, into sun_path.
  std::memcpy(addr.sun_path, name.constData(), name.size() + 1);
  // Binding creates the socket file. Closing without listen or unlink leaves the file in place
  // with nobody to accept.
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  ::close(fd);
  return bound;
}

// Holds what one handler call received: the data, its byte count and the key the sender gave,
// recorded before the handler changes it.
struct Received {
  QByteArray data;
  int count;
  int key;
};

// Records every message its handler gets and answers with a fixed key.
class Recorder {
 public:
  void Attach(TThAppComm& comm, int answer) {
    // The handler takes the incoming key by reference; whatever it leaves there is sent back as
    // the answer.
    comm.OnBroadcastMsg = [this, answer](const QByteArray& data, int count, int& key) {
      // The handler can run on a different thread from the one reading Messages, hence the lock.
      QMutexLocker lock(&FMutex);
      FReceived.append({data, count, key});
      key = answer;
    };
  }
  QList<Received> Messages() {
    QMutexLocker lock(&FMutex);
    // Returns a copy taken under the lock.
    return FReceived;
  }

 private:
  QMutex FMutex;
  QList<Received> FReceived;
};

// A receiving messenger on a thread of its own, standing in for another program: the
// sender blocks the test's thread until it has its answer.
class OtherProgram {
 public:
  OtherProgram(const QString& windowClass, bool enableInput, int answer) {
    // Input and the handler are set up before the messenger leaves this thread.
    if (enableInput) FComm->SetEnableInput(true);  // off is the default under test
    FRecorder.Attach(*FComm, answer);
    FComm->moveToThread(&FThread);
    FThread.start();
    // Listen runs on the new thread so the server belongs to it. Blocking until it returns means
    // Listening() is settled when the constructor ends.
    QMetaObject::invokeMethod(
        FComm, [this, windowClass] { FListening = FComm->Listen(windowClass); }, Qt::BlockingQueuedConnection);
  }
  ~OtherProgram() {
    // The messenger is deleted on its own thread, and only then is the thread stopped; the thread
    // object is destroyed after wait returns.
    QMetaObject::invokeMethod(
        FComm, [this] { delete FComm; }, Qt::BlockingQueuedConnection);
    FThread.quit();
    FThread.wait();
  }
  bool Listening() const { return FListening; }
  QList<Received> Messages() { return FRecorder.Messages(); }

 private:
  QThread FThread;
  TThAppComm* FComm = new TThAppComm;
  Recorder FRecorder;
  bool FListening = false;
};

// A raw client on the test's own thread, for feeding a receiver bytes as they come.
class RawPeer {
 public:
  explicit RawPeer(const QString& path) {
    FSocket.connectToServer(path);
    // Waits up to one second; Connected() tells whether the connection got through.
    FSocket.waitForConnected(1000);
  }
  bool Connected() const { return FSocket.state() == QLocalSocket::ConnectedState; }
  void Send(const QByteArray& bytes) {
    FSocket.write(bytes);
    // Flush pushes the bytes out at once, so a piece is not held back and joined with the next.
    FSocket.flush();
  }
  // Abort drops the connection at once.
  void Leave() { FSocket.abort(); }
  QLocalSocket& Socket() { return FSocket; }

 private:
  QLocalSocket FSocket;
};

}  // namespace

class ThAppCommTest : public QObject {
  Q_OBJECT

  QTemporaryDir FRuntime;

  // Gives the path where the tests expect the socket file of a receiver for this window class,
  // inside the runtime folder.
  QString PathOf(const QString& windowClass) const { return FRuntime.filePath(windowClass); }

  // The receiver answers a well-formed message with the key its handler left.
  void ExpectAnswered(const QString& windowClass, int answer) {
    RawPeer peer(PathOf(windowClass));
    QVERIFY(peer.Connected());
    peer.Send(Message(1, "ping"));
    QTRY_VERIFY(peer.Socket().bytesAvailable() >= 4);
    // The answer is the first four bytes sent back, read as a little-endian int.
    QCOMPARE(qFromLittleEndian<qint32>(peer.Socket().read(4).constData()), answer);
  }

 private slots:
  void initTestCase() {
    QVERIFY(FRuntime.isValid());
    // Set before any messenger is made, so every socket path in these tests lies in the temporary
    // folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FRuntime.path()));
  }

  void winMsgTimeoutIsStoredWithinRange_data() {
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("stored");
    // Stored timeouts are held within 100 to 2000 ms: 50 becomes 100, and 5000 becomes 2000.
    QTest::newRow("below") << 50 << 100;
    QTest::newRow("above") << 5000 << 2000;
    QTest::newRow("inside") << 1500 << 1500;
  }
  void winMsgTimeoutIsStoredWithinRange() {
    QFETCH(int, requested);
    QFETCH(int, stored);
    TThAppComm comm;
    comm.SetWinMsgTimeout(requested);
    QCOMPARE(comm.WinMsgTimeout(), stored);
  }

  void sendWithoutReceiverFails_data() {
    QTest::addColumn<bool>("staleSocket");
    QTest::newRow("no socket") << false;
    QTest::newRow("socket of a crashed receiver") << true;
  }
  void sendWithoutReceiverFails() {
    QFETCH(bool, staleSocket);
    // The data tag goes into the name so that the two rows never share a socket file.
    const QString windowClass = QStringLiteral("nobody_%1").arg(QTest::currentDataTag());
    if (staleSocket) QVERIFY(LeaveStaleSocket(PathOf(windowClass)));
    TThAppComm comm;
    int answer = -7;
    QVERIFY(!comm.SendToWin(windowClass, "data", 1, &answer));
    // A failed send leaves the answer variable untouched.
    QCOMPARE(answer, -7);
  }

  void messageIsIgnoredWithoutEnableInput() {
    OtherProgram receiver(QStringLiteral("deaf"), false, 42);
    QVERIFY(receiver.Listening());
    TThAppComm comm;
    int answer = -7;
    QVERIFY(comm.SendToWin(QStringLiteral("deaf"), "run.hex", 5, &answer));
    // Without EnableInput the receiver still accepts and answers, but with 0, and the handler is
    // never called.
    QCOMPARE(answer, 0);
    QVERIFY(receiver.Messages().isEmpty());
  }

  void handlerGetsMessageAndAnswersSender_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    QTest::newRow("command line") << QByteArray("C:\\sim\\prog.hex -run") << 3 << 77;
    // An empty message with key 0 still reaches the handler, with a count of 0.
    QTest::newRow("empty") << QByteArray() << 0 << -1;
    QByteArray largest(TThAppComm::kMaxMessageSize, Qt::Uninitialized);
    // A byte pattern is used rather than one repeated byte, so reordered or lost bytes would show.
    for (int i = 0; i < largest.size(); ++i) largest[i] = static_cast<char>(i * 7);
    QTest::newRow("largest allowed") << largest << -9 << 1;
  }
  void handlerGetsMessageAndAnswersSender() {
    QFETCH(QByteArray, data);
    QFETCH(int, key);
    QFETCH(int, answer);
    OtherProgram receiver(QStringLiteral("tProgMain"), true, answer);
    QVERIFY(receiver.Listening());
    TThAppComm comm;
    // The timeout is raised to its upper bound so the largest message has time to cross.
    comm.SetWinMsgTimeout(2000);
    int got = 12345;
    QVERIFY(comm.SendToWin(QStringLiteral("tProgMain"), data, key, &got));
    QCOMPARE(got, answer);
    const QList<Received> messages = receiver.Messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].data, data);
    // The count handed to the handler equals the data's size.
    QCOMPARE(messages[0].count, data.size());
    QCOMPARE(messages[0].key, key);
  }

  void oversizedMessageIsNotSent() {
    OtherProgram receiver(QStringLiteral("big"), true, 1);
    TThAppComm comm;
    // One byte over the limit is refused before anything reaches the receiver.
    QVERIFY(!comm.SendToWin(QStringLiteral("big"), QByteArray(TThAppComm::kMaxMessageSize + 1, 'x'), 1));
    QVERIFY(receiver.Messages().isEmpty());
  }

  // The server lives on the test's thread, which the sender blocks: it never takes the
  // message in, and never answers.
  void hungReceiverIsAbandoned_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("never answers") << 16;
    QTest::newRow("never reads (more than the socket buffers)") << TThAppComm::kMaxMessageSize;
  }
  void hungReceiverIsAbandoned() {
    QFETCH(int, size);
    // This server listens on the test's thread, which SendToWin blocks, so it never accepts or
    // reads.
    QLocalServer hung;
    QVERIFY(hung.listen(PathOf(QStringLiteral("hung"))));
    TThAppComm comm;
    comm.SetWinMsgTimeout(300);
    int answer = -7;
    QElapsedTimer timer;
    timer.start();
    // The send still returns true; only the answer is missing.
    QVERIFY(comm.SendToWin(QStringLiteral("hung"), QByteArray(size, 'h'), 1, &answer));
    const qint64 elapsed = timer.elapsed();
    // The elapsed time must roughly cover the 300 ms timeout and end well before three seconds.
    QVERIFY2(elapsed >= 250, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed < 3000, qPrintable(QString::number(elapsed)));
    QCOMPARE(answer, -7);
  }

  // Raw peers feed a receiver on this thread; every row ends with a well-formed message
  // to show the receiver still serves.
  void incomingBytes_data() {
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<bool>("peerLeaves");
    QTest::addColumn<bool>("taken");
    // This is the 16-byte message. The pieces below split it inside the key, inside the count and
    // inside the data: 3, 5, 2 and 6 bytes.
    const QByteArray message = Message(11, "prog.hex");
    QTest::newRow("whole") << QList<QByteArray>{message} << false << true;
    QTest::newRow("in pieces") << QList<QByteArray>{message.left(3), message.mid(3, 5), message.mid(8, 2),
                                                    message.mid(10)}
                               << false << true;
    // A header alone, whose count is -1.
    QTest::newRow("negative count") << QList<QByteArray>{Int32(11) + Int32(-1)} << false << false;
    // A full payload, but its count is over kMaxMessageSize.
    QTest::newRow("count over the limit")
        << QList<QByteArray>{Message(11, QByteArray(TThAppComm::kMaxMessageSize + 1, 'x'))} << false << false;
    // Ten bytes: the header and the first two data bytes.
    QTest::newRow("peer leaves midway") << QList<QByteArray>{message.left(10)} << true << false;
    // The same ten bytes, but the peer stays connected; the receiver must drop it on its own
    // within QTRY's wait.
    QTest::newRow("peer stalls midway") << QList<QByteArray>{message.left(10)} << false << false;
  }
  void incomingBytes() {
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(bool, peerLeaves);
    QFETCH(bool, taken);
    TThAppComm comm;
    // Input is enabled and the handler attached before Listen.
    comm.SetEnableInput(true);
    Recorder recorder;
    recorder.Attach(comm, 99);
    QVERIFY(comm.Listen(QStringLiteral("feed")));

    RawPeer peer(PathOf(QStringLiteral("feed")));
    QVERIFY(peer.Connected());
    for (const QByteArray& piece : pieces) {
      peer.Send(piece);
      QTest::qWait(20);  // the receiver sees each piece on its own
    }
    if (peerLeaves) peer.Leave();
    if (taken) {
      QTRY_VERIFY(peer.Socket().bytesAvailable() >= 4);
      QCOMPARE(qFromLittleEndian<qint32>(peer.Socket().read(4).constData()), 99);
      // LastKey and LastData keep the last message taken.
      QCOMPARE(comm.LastKey(), 11);
      QCOMPARE(comm.LastData(), QByteArray("prog.hex"));
    } else {
      // Rejected input ends with the connection closed.
      QTRY_COMPARE(peer.Socket().state(), QLocalSocket::UnconnectedState);
    }

    // A fresh connection after any of these is still answered.
    ExpectAnswered(QStringLiteral("feed"), 99);
    const QList<Received> messages = recorder.Messages();
    // Rejected or unfinished messages never reach the handler, so only the ping is recorded for
    // those rows.
    QCOMPARE(messages.size(), taken ? 2 : 1);
    if (taken) QCOMPARE(messages[0].data, QByteArray("prog.hex"));
    QCOMPARE(messages.last().data, QByteArray("ping"));
  }

  void listenTakesOnlyAFreeName() {
    const QString windowClass = QStringLiteral("shared");
    const QString path = PathOf(windowClass);
    // The name starts out held by a stale socket file, which the first Listen still takes over.
    QVERIFY(LeaveStaleSocket(path));

    auto first = std::make_unique<TThAppComm>();
    first->SetEnableInput(true);
    Recorder recorder;
    recorder.Attach(*first, 1);
    QVERIFY(first->Listen(windowClass));

    TThAppComm second;
    second.SetEnableInput(true);
    second.OnBroadcastMsg = [](const QByteArray&, int, int& key) { key = 2; };
    // While the first messenger listens, the name is not free.
    QVERIFY(!second.Listen(windowClass));
    // The ping reaches the first receiver's handler, which answers 1.
    ExpectAnswered(windowClass, 1);

    first.reset();
    // Destroying a listening messenger removes its socket file.
    QVERIFY(!QFile::exists(path));
    // With nobody listening, sending fails.
    QVERIFY(!second.SendToWin(windowClass, "x", 1));
    QVERIFY(second.Listen(windowClass));
    // Now the second messenger's handler answers, with 2.
    ExpectAnswered(windowClass, 2);
  }
};

QTEST_GUILESS_MAIN(ThAppCommTest)
#include "ThAppCommTest.moc"
