/*
 * Starts the utility command line held in TExecExe. StartExe splits ExeName into program and
 * arguments and prepares a QProcess in WorkDir with the niceness of Priority. It then either
 * starts the process detached and sets its niceness afterwards, or starts it and blocks in
 * WaitForTool until it ends.
 */
#include "ui/shared/ExecExe.h"

#include <QFileInfo>
#include <QProcess>
#include <QWidget>

#include "core/toolchain/ToolCommand.h"
#include "ui/shared/Platform.h"
#include "ui/shared/ToolWait.h"

namespace zarvo {

int NicenessOf(tPriority priority) {
  switch (priority) {
    // 19 is the lowest scheduling priority; high asks for -10.
    case tPriority::prLow: return 19;
    case tPriority::prHigh: return -10;
    case tPriority::prNormal: break;
  }
  return 0;
}

TExecExe::TExecExe(QWidget* owner) : QObject(owner), FOwner(owner) {}

bool TExecExe::StartExe() {
  const TProcessCommand command = SplitCommandLine(ExeName.toStdString());
  // A blank ExeName yields no program, so nothing starts and false is returned.
  if (command.program.empty()) return false;
  const int niceness = NicenessOf(Priority);
  QProcess process;
  PrepareProcess(process, command.program, command.arguments, WorkDir, niceness);
  if (!WaitExe) {
    // A utility that is not waited for runs on its own and outlives the IDE.
    qint64 pid = 0;
    if (!process.startDetached(&pid)) return false;
    platform::SetNiceness(pid, niceness);
    return true;
  }
  process.start();
  if (!process.waitForStarted()) return false;
  WaitForTool(process, QFileInfo(QString::fromStdString(command.program)).fileName(), 20);
  if (FOwner) FOwner->repaint();
  return true;
}

}  // namespace zarvo
