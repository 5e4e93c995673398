#pragma once
// TThAppComm: hands a short message (a key and a block of bytes) to a tool window of another
// running program, and receives such messages for this program.
//
// A "window of a class" is a local server named after the window class, with its socket in
// the user's runtime folder and reachable by that user only; the window exists while a
// process listens there. A message on the wire is the key and the byte count (int32 each,
// little-endian) followed by the bytes; the receiver answers with one int32, the key as its
// handler left it (0 for a message it ignored), and closes the connection.
//
// There is one receiving server per messenger and so one handler. On Windows a copy-data
// message could also be sent to the owning form's own window and caught by a hook
// (OnWindowMsg); here a sender only ever reaches the server of a class, so that second path
// and its event do not exist.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace zarvo {

class TThAppComm : public QObject {
  Q_OBJECT

 public:
  // The handler receives the data, its byte count and the key; the key it leaves is the
  // answer to the sender.
  using TAppMessage = std::function<void(const QByteArray& data, int count, int& key)>;

  static constexpr int kMinWinMsgTimeout = 100;
  static constexpr int kMaxWinMsgTimeout = 2000;
  // Larger messages are neither sent nor accepted.
  static constexpr int kMaxMessageSize = 1 << 20;

  explicit TThAppComm(QObject* parent = nullptr);
  ~TThAppComm() override;

  bool EnableInput() const { return FEnableInput; }
  void SetEnableInput(bool enable) { FEnableInput = enable; }
  int WinMsgTimeout() const { return FWinMsgTimeout; }
  // Stored limited to kMinWinMsgTimeout..kMaxWinMsgTimeout milliseconds.
  void SetWinMsgTimeout(int milliseconds);

  // Sends the message to the server of windowClass, blocking for at most WinMsgTimeout
  // milliseconds for connecting, writing and the answer; a hung receiver is abandoned.
  // False when no such server exists (or the message is over kMaxMessageSize); otherwise
  // true, whatever the receiver answered. *answer gets the receiver's answer when one
  // came in time and is left alone otherwise.
  bool SendToWin(const QString& windowClass, const QByteArray& data, int key, int* answer = nullptr);

  // Starts receiving as windowClass. A socket left by a crashed process is replaced; a
  // live server of that class keeps its name and Listen returns false.
  bool Listen(const QString& windowClass);

  // The last message taken in (only while EnableInput), before its handler ran.
  int LastKey() const { return FLastKey; }
  const QByteArray& LastData() const { return FLastData; }

  TAppMessage OnBroadcastMsg;

 private:
  void AcceptPending();
  void ReadFrom(QLocalSocket* peer);

  bool FEnableInput = false;
  int FWinMsgTimeout = 1000;
  QLocalServer* FServer = nullptr;
  int FLastKey = 0;
  QByteArray FLastData;
};

}  // namespace zarvo
