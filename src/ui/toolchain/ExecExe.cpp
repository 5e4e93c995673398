/*
 * Starts a tool's command line as a child process at a chosen priority. A tool that is not waited
 * for is left running; otherwise the launcher waits for it through WaitForTool and then repaints
 * the owner.
 */
#include "toolchain/ExecExe.h"

#include <sys/resource.h>

#include <QFileInfo>
#include <QProcess>
#include <QWidget>

#include "toolchain/ToolCommand.h"
#include "toolchain/ToolWait.h"

namespace zarvo {

// Maps to a Unix niceness: prLow gives 19, prHigh gives -10, and prNormal gives 0, which leaves
// the niceness unchanged.
int NicenessOf(tPriority priority) {
  switch (priority) {
    case tPriority::prLow: return 19;
    case tPriority::prHigh: return -10;
    case tPriority::prNormal: break;
  }
  return 0;
}

TExecExe::TExecExe(QWidget* owner) : QObject(owner), owner_(owner) {}

bool TExecExe::StartExe() {
  const TProcessCommand command = SplitCommandLine(ExeName.toStdString());
  if (command.program.empty()) return false;
  // A tool that is not waited for outlives this launcher: it belongs to the owner form.
  auto* process = new QProcess(owner_);
  PrepareProcess(*process, command.program, command.arguments, WorkDir);
  const int niceness = NicenessOf(Priority);
  // The modifier runs in the child between fork and exec, so setpriority on process 0 changes only
  // the tool's niceness.
  process->setChildProcessModifier([niceness] {
    if (niceness != 0) setpriority(PRIO_PROCESS, 0, niceness);
  });
  process->start();
  if (!process->waitForStarted()) {
    delete process;
    return false;
  }
  if (!WaitExe) {
    // The process frees itself once the tool finishes.
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
  }
  WaitForTool(*process, QFileInfo(QString::fromStdString(command.program)).fileName(), 20);
  delete process;
  if (owner_) owner_->repaint();
  return true;
}

}  // namespace zarvo
