#pragma once
// Waiting for a tool's process: the window keeps painting but takes no input, and Esc
// asks whether to stop a tool that hangs.
#include <QString>
#include <string>
#include <vector>

class QProcess;

namespace zarvo {

enum class TToolEnd { Ended, Stopped };
// Polls the process every pollMilliseconds until it ends; name is shown in the question.
// Stopped: the user stopped it (with the processes it started).
TToolEnd WaitForTool(QProcess& process, const QString& name, int pollMilliseconds = 100);
// Asks the process and the processes it started to end, and kills them when they have not
// ended after a grace period.
void StopPolitely(QProcess* process);
// The same for a process that runs on its own, known by its id.
void StopPolitely(qint64 pid);
// Sets up a process to start without a shell: program, arguments, folder, the tool's
// output left on the IDE's own channels, a process group of its own and its niceness.
void PrepareProcess(QProcess& process, const std::string& program, const std::vector<std::string>& arguments,
                    const QString& workDir, int niceness = 0);

}  // namespace zarvo
