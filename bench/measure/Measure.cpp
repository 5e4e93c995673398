// zarvo_measure REPORT PROGRAM [ARG ...]: runs the program and writes to REPORT its exit
// status, its processor seconds and its peak memory in KiB, as the system accounts for it.
// The program is started from this small process, so the peak is the program's own: a
// child started straight from a large process is charged with that process's pages.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: zarvo_measure REPORT PROGRAM [ARG ...]\n", stderr);
    return 2;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return 2;
  const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  std::FILE* report = std::fopen(argv[1], "w");
  if (!report) return 2;
  std::fprintf(report, "%d %.6f %ld\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1, cpu, usage.ru_maxrss);
  std::fclose(report);
  return 0;
}
