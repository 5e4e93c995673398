#pragma once
// The calls that differ between operating systems, all in one place: whether a process
// runs, stopping a tool together with the processes it started, and the scheduling
// priority of the tools the IDE starts. Everything else in the program is portable.
#include <QtGlobal>

namespace zarvo::platform {

// The process with this id still runs.
bool IsProcessRunning(qint64 pid);

enum class TStop { Ask, Force };
// Asks a tool to end, or ends it, together with the processes it started (its group).
void StopProcessGroup(qint64 pid, TStop how);

// Runs in a new child process before it becomes the tool: it leads a group of its own, so
// the tool and whatever it starts can be stopped together, and it takes the niceness
// (-20 .. 19; 0 keeps the IDE's priority). Only async-signal-safe calls happen here.
void PrepareChildProcess(int niceness);
// The niceness of a process that already runs.
void SetNiceness(qint64 pid, int niceness);

}  // namespace zarvo::platform
