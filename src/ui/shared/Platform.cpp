#include "ui/shared/Platform.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace zarvo::platform {

#ifndef _WIN32

bool IsProcessRunning(qint64 pid) {
  // A process started on its own is not our child, so it leaves no zombie to mistake.
  return pid > 0 && kill(static_cast<pid_t>(pid), 0) == 0;
}

void StopProcessGroup(qint64 pid, TStop how) {
  if (pid <= 0) return;
  const int signal = how == TStop::Ask ? SIGTERM : SIGKILL;
  // The tool leads its group; a tool that left it is still reached by its own id.
  kill(-static_cast<pid_t>(pid), signal);
  kill(static_cast<pid_t>(pid), signal);
}

void PrepareChildProcess(int niceness) {
  setpgid(0, 0);
  if (niceness != 0) setpriority(PRIO_PROCESS, 0, niceness);
}

void SetNiceness(qint64 pid, int niceness) {
  if (pid > 0 && niceness != 0) setpriority(PRIO_PROCESS, static_cast<id_t>(pid), niceness);
}

#else  // Windows: a process is known by its id; a tool's children are not reached.

bool IsProcessRunning(qint64 pid) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
  if (!process) return false;
  DWORD code = 0;
  const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
  CloseHandle(process);
  return running;
}

void StopProcessGroup(qint64 pid, TStop how) {
  // Windows has no polite stop for a program without a window; both ways end it.
  (void)how;
  if (HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid))) {
    TerminateProcess(process, 1);
    CloseHandle(process);
  }
}

void PrepareChildProcess(int) {}

void SetNiceness(qint64 pid, int niceness) {
  const DWORD priority = niceness > 0   ? IDLE_PRIORITY_CLASS
                         : niceness < 0 ? HIGH_PRIORITY_CLASS
                                        : NORMAL_PRIORITY_CLASS;
  if (HANDLE process = OpenProcess(PROCESS_SET_INFORMATION, FALSE, static_cast<DWORD>(pid))) {
    SetPriorityClass(process, priority);
    CloseHandle(process);
  }
}

#endif

}  // namespace zarvo::platform
