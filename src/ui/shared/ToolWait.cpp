#include "ui/shared/ToolWait.h"

#include <signal.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QKeyEvent>
#include <QProcess>
#include <QStringList>

#include "ui/shared/MessageDlg.h"

namespace zarvo {
namespace {

constexpr int kGraceMilliseconds = 2000;

// While a tool runs, the window paints but takes no input; Esc is remembered.
class TWaitFilter : public QObject {
 public:
  bool escPressed = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) escPressed = true;
        return true;
      case QEvent::KeyRelease: case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick: case QEvent::Wheel: case QEvent::ShortcutOverride:
        return true;
      default:
        return QObject::eventFilter(watched, event);
    }
  }
};

}  // namespace

void StopPolitely(QProcess* process) {
  process->terminate();
  if (!process->waitForFinished(kGraceMilliseconds)) process->kill();
  process->waitForFinished(kGraceMilliseconds);
}

bool IsProcessRunning(qint64 pid) {
  // A process started on its own is not our child, so it leaves no zombie to mistake.
  return pid > 0 && kill(static_cast<pid_t>(pid), 0) == 0;
}

void StopPolitely(qint64 pid) {
  if (!IsProcessRunning(pid)) return;
  kill(static_cast<pid_t>(pid), SIGTERM);
  QElapsedTimer clock;
  clock.start();
  while (IsProcessRunning(pid) && clock.elapsed() < kGraceMilliseconds) QThread::msleep(20);
  if (IsProcessRunning(pid)) kill(static_cast<pid_t>(pid), SIGKILL);
}

void WaitForTool(QProcess& process, const QString& name, int pollMilliseconds) {
  TWaitFilter filter;
  qApp->installEventFilter(&filter);
  while (!process.waitForFinished(pollMilliseconds)) {
    QApplication::processEvents();
    if (!filter.escPressed) continue;
    filter.escPressed = false;
    qApp->removeEventFilter(&filter);
    const auto answer = MessageDlgC(QStringLiteral("%1\r is still running.\rStop it?").arg(name),
                                    TMsgDlgType::Confirmation, QMessageBox::Yes | QMessageBox::No);
    qApp->installEventFilter(&filter);
    if (answer == QMessageBox::Yes) StopPolitely(&process);
  }
  qApp->removeEventFilter(&filter);
}

void PrepareProcess(QProcess& process, const std::string& program, const std::vector<std::string>& arguments,
                    const QString& workDir) {
  process.setProgram(QString::fromStdString(program));
  QStringList list;
  for (const std::string& argument : arguments) list << QString::fromStdString(argument);
  process.setArguments(list);
  process.setWorkingDirectory(workDir);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
}

}  // namespace zarvo
