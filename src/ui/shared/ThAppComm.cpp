#include "ui/shared/ThAppComm.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>
#include <algorithm>

#include "core/common/Paths.h"

namespace zarvo {
namespace {

constexpr qint64 kHeaderSize = 8;  // key and byte count
constexpr qint64 kAnswerSize = 4;

QString SocketPath(const QString& windowClass) {
  return QDir(QString::fromStdString(UserRuntimeFolder())).filePath(windowClass);
}

QByteArray Int32Bytes(qint32 value) {
  QByteArray bytes(4, Qt::Uninitialized);
  qToLittleEndian(value, bytes.data());
  return bytes;
}

int RemainingMs(const QDeadlineTimer& deadline) {
  return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
}

// Gives up the connection; the socket is freed once its signals have run.
void Drop(QLocalSocket* peer) {
  peer->abort();
  peer->deleteLater();
}

}  // namespace

TThAppComm::TThAppComm(QObject* parent) : QObject(parent) {}

// The server, a child, closes on destruction and removes its socket file.
TThAppComm::~TThAppComm() = default;

void TThAppComm::SetWinMsgTimeout(int milliseconds) {
  FWinMsgTimeout = std::clamp(milliseconds, kMinWinMsgTimeout, kMaxWinMsgTimeout);
}

bool TThAppComm::SendToWin(const QString& windowClass, const QByteArray& data, int key, int* answer) {
  if (data.size() > kMaxMessageSize) return false;
  const QDeadlineTimer deadline(FWinMsgTimeout);
  QLocalSocket socket;
  socket.connectToServer(SocketPath(windowClass));
  if (!socket.waitForConnected(RemainingMs(deadline))) {
    // Still connecting means a server is there but does not accept: a hung receiver.
    // Anything else (no socket, a socket nobody listens on) means no such window.
    return socket.state() == QLocalSocket::ConnectingState;
  }

  socket.write(Int32Bytes(key) + Int32Bytes(static_cast<qint32>(data.size())) + data);
  while (socket.bytesToWrite() > 0) {
    if (deadline.hasExpired() || !socket.waitForBytesWritten(RemainingMs(deadline))) return true;
  }
  while (socket.bytesAvailable() < kAnswerSize) {
    if (deadline.hasExpired() || !socket.waitForReadyRead(RemainingMs(deadline))) return true;
  }
  const QByteArray reply = socket.read(kAnswerSize);
  if (answer) *answer = qFromLittleEndian<qint32>(reply.constData());
  return true;
}

bool TThAppComm::Listen(const QString& windowClass) {
  delete FServer;
  FServer = nullptr;
  const QString path = SocketPath(windowClass);
  {
    // With access options the socket is made elsewhere and renamed onto the name, which
    // replaces a crashed process's socket but would replace a live one just as well: make
    // sure none answers there first. One too busy to accept counts as live.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(FWinMsgTimeout) || probe.state() == QLocalSocket::ConnectingState) return false;
  }

  auto* server = new QLocalServer(this);
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(path)) {
    delete server;
    return false;
  }
  connect(server, &QLocalServer::newConnection, this, &TThAppComm::AcceptPending);
  FServer = server;
  return true;
}

void TThAppComm::AcceptPending() {
  while (QLocalSocket* peer = FServer->nextPendingConnection()) {
    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    connect(peer, &QLocalSocket::readyRead, this, [this, peer] { ReadFrom(peer); });
    // Past the longest time any sender waits, nobody is left to answer: a peer that
    // stalls midway is dropped instead of being kept forever.
    QTimer::singleShot(kMaxWinMsgTimeout, peer, [peer] { Drop(peer); });
    ReadFrom(peer);
  }
}

void TThAppComm::ReadFrom(QLocalSocket* peer) {
  // One message per connection: bytes after it, or arriving while we close, are ignored.
  if (peer->state() != QLocalSocket::ConnectedState || peer->bytesAvailable() < kHeaderSize) return;
  const QByteArray header = peer->peek(kHeaderSize);
  const qint32 key = qFromLittleEndian<qint32>(header.constData());
  const qint32 count = qFromLittleEndian<qint32>(header.constData() + 4);
  if (count < 0 || count > kMaxMessageSize) {
    Drop(peer);
    return;
  }
  if (peer->bytesAvailable() < kHeaderSize + count) return;  // the rest is still on its way
  peer->skip(kHeaderSize);
  const QByteArray data = peer->read(count);

  int result = 0;
  if (FEnableInput) {
    FLastKey = key;
    FLastData = data;
    result = key;
    if (OnBroadcastMsg) OnBroadcastMsg(data, count, result);
  }
  peer->write(Int32Bytes(result));
  peer->disconnectFromServer();  // after the answer has been written
}

}  // namespace zarvo
