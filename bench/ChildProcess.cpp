/*
 * Runs a program to its end through the measuring program and returns what that program reports.
 * RunChild puts the measurer first, then a report path, then argv. It waits for the measurer and
 * reads the exit code, processor seconds and peak KiB from the report file. OnPath looks for an
 * executable file in each PATH folder.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace zarvo::bench {

TChildRun RunChild(const std::vector<std::string>& argv, const std::string& outputFile) {
  TChildRun run;
  const std::string report = outputFile + ".measured";
  std::vector<std::string> measured = {ZARVO_MEASURE_PROGRAM, report};
  measured.insert(measured.end(), argv.begin(), argv.end());
  std::vector<char*> args;
  // posix_spawn takes char* arguments. The strings stay alive in `measured` until the child has
  // started.
  for (const std::string& arg : measured) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // posix_spawn, unlike posix_spawnp, does not search PATH, so args[0] must be the measurer's own
  // path.
  const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  // If the spawn fails or the measurer itself does not exit with 0, run is returned with exitCode
  // still -1. The child's exit code comes only from the report.
  if (failed || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
  std::ifstream figures(report);
  long peakKiB = 0;
  // The report is read in this order: exit code, processor seconds, peak KiB.
  figures >> run.exitCode >> run.cpuSeconds >> peakKiB;
  // For example, 2,048 KiB becomes 2.0 MiB.
  run.peakMiB = static_cast<double>(peakKiB) / 1024.0;
  std::filesystem::remove(report);
  return run;
}

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');)
    if (!folder.empty() && access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
  return false;
}

}  // namespace zarvo::bench
