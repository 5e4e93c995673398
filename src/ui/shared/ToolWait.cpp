/*
 * Waits for external tools and stops them. WaitForTool polls the process while TWaitFilter,
 * installed on the whole application, swallows input and records Esc. Esc brings up a
 * confirmation; a confirmed stop asks the process group to end and forces it once
 * kGraceMilliseconds have passed. Both StopPolitely overloads do the same ask-then-force for a
 * QProcess or a bare pid, and PrepareProcess configures a QProcess before it is started.
 */
#include "ui/shared/ToolWait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include "ui/shared/MessageDlg.h"
#include "ui/shared/Platform.h"

namespace zarvo {
namespace {

// The time a process group gets between being asked to end and being forced;
// StopPolitely(QProcess*) also waits this long after forcing.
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
        // Every key press is swallowed, Esc included, so no widget sees it; only escPressed
        // carries the Esc on.
        return true;
      case QEvent::KeyRelease:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ShortcutOverride: return true;
      default: return QObject::eventFilter(watched, event);
    }
  }
};

}  // namespace

void StopPolitely(QProcess* process) {
  const qint64 pid = process->processId();
  platform::StopProcessGroup(pid, platform::TStop::Ask);
  // If the process is still running after the grace period, it is forced. The second wait gives
  // the forced end time to be noticed.
  if (!process->waitForFinished(kGraceMilliseconds)) platform::StopProcessGroup(pid, platform::TStop::Force);
  process->waitForFinished(kGraceMilliseconds);
}

void StopPolitely(qint64 pid) {
  if (!platform::IsProcessRunning(pid)) return;
  platform::StopProcessGroup(pid, platform::TStop::Ask);
  QElapsedTimer clock;
  clock.start();
  while (platform::IsProcessRunning(pid) && clock.elapsed() < kGraceMilliseconds) QThread::msleep(20);
  if (platform::IsProcessRunning(pid)) platform::StopProcessGroup(pid, platform::TStop::Force);
}

TToolEnd WaitForTool(QProcess& process, const QString& name, int pollMilliseconds) {
  TWaitFilter filter;
  qApp->installEventFilter(&filter);
  const qint64 pid = process.processId();
  QElapsedTimer stopping;  // runs once the user chose to stop the tool
  // The loop asks the process's state: a process that ended answers every wait with false.
  while (process.state() != QProcess::NotRunning) {
    // Each pass waits up to pollMilliseconds and then lets the window repaint. With the default of
    // 100, Esc is checked about ten times a second.
    process.waitForFinished(pollMilliseconds);
    QApplication::processEvents();
    if (stopping.isValid()) {
      // Asked to end; one that does not within the grace period is ended.
      if (stopping.elapsed() > kGraceMilliseconds) platform::StopProcessGroup(pid, platform::TStop::Force);
      continue;
    }
    if (!filter.escPressed) continue;
    filter.escPressed = false;
    // The filter is removed while the question is up, because it would otherwise swallow the
    // clicks and keys the dialog needs. It is installed again straight after.
    qApp->removeEventFilter(&filter);
    const auto answer = MessageDlgC(QStringLiteral("%1\r is still running.\rStop it?").arg(name),
                                    TMsgDlgType::Confirmation, QMessageBox::Yes | QMessageBox::No);
    qApp->installEventFilter(&filter);
    if (answer != QMessageBox::Yes) continue;
    platform::StopProcessGroup(pid, platform::TStop::Ask);
    stopping.start();
  }
  qApp->removeEventFilter(&filter);
  // The group may hold what the tool started and left behind.
  if (stopping.isValid()) platform::StopProcessGroup(pid, platform::TStop::Force);
  return stopping.isValid() ? TToolEnd::Stopped : TToolEnd::Ended;
}

void PrepareProcess(QProcess& process, const std::string& program, const std::vector<std::string>& arguments,
                    const QString& workDir, int niceness) {
  process.setProgram(QString::fromStdString(program));
  QStringList list;
  for (const std::string& argument : arguments) list << QString::fromStdString(argument);
  process.setArguments(list);
  process.setWorkingDirectory(workDir);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  // The lambda captures niceness by value and runs in the child before the program starts.
  process.setChildProcessModifier([niceness] { platform::PrepareChildProcess(niceness); });
}

}  // namespace zarvo
