#pragma once
// A program folder and a project folder in a temporary place, builds run in the test's
// process (RunStandin) or as the installed program, and the IDE's own readers over what
// a build leaves behind (symbol files through the shared TSymbolLoad).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "StandinRun.h"
#include "core/settings/IniEditor.h"
#include "core/toolchain/CompilerMessages.h"
#include "core/toolchain/ToolCommand.h"
#include "support/SymbolLoad.h"
#include "support/TempFolder.h"

extern char** environ;

namespace zarvo::standin::testing {

using zarvo::testing::TSymbolLoad;

inline const std::string kInstall = ZARVO_INSTALL_DIR;

// The program folder with what the stand-in reads there, and a project folder.
class TStandinFolders {
 public:
  TStandinFolders() {
    std::filesystem::create_directories(FTemp.File("home"));
    std::filesystem::create_directories(FTemp.File("proj"));
    for (const char* file : {"VOZeza.Ctrl", "zarvo-standin.system"})
      std::filesystem::copy_file(kInstall + "/" + file, Home() + file);
  }
  std::string Home() const { return FTemp.File("home") + "/"; }
  std::string Proj() const { return FTemp.File("proj") + "/"; }
  std::string File(const std::string& name) const { return Proj() + name; }
  void Write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
    FTemp.Write("proj/" + name, text);
  }
  std::string Read(const std::string& name) const { return FTemp.Read("proj/" + name); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }

  // A project "Demo.ppro" with the main file "Demo.pas" and the given units.
  void Project(const std::string& main, const std::vector<std::pair<std::string, std::string>>& units = {},
               const std::string& cpu = "mega88") const {
    std::string ini = "[MainParams]\r\nMainFile=Demo.pas\r\nCPUname=" + cpu + "\r\n[Units]\r\n";
    for (const auto& [name, text] : units) {
      ini += name + "=" + name + ".pas\r\n";
      Write(name + ".pas", text);
    }
    Write("Demo.ppro", ini);
    Write("Demo.pas", main);
  }

  // A sample project of the installation, copied.
  void Sample(const std::string& name) const {
    const std::string from = kInstall + "/samples/mega88/" + name;
    for (const auto& entry : std::filesystem::directory_iterator(from))
      std::filesystem::copy_file(entry.path(), Proj() + entry.path().filename().string());
  }

  int Run(const std::vector<std::string>& arguments, std::string* messages = nullptr) const {
    std::ostringstream err;
    const int status = RunStandin(arguments, Home(), err);
    if (messages) *messages = err.str();
    return status;
  }

 private:
  zarvo::testing::TempFolder FTemp;
};

// The installed program run as the IDE runs it; -1 when it had to be stopped after the
// time limit, -2 when it ended by a signal.
inline int RunProgram(const std::vector<std::string>& arguments, const std::string& home,
                      std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  std::vector<std::string> args{ZARVO_STANDIN_PROGRAM};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env{"ZARVO32_HOME=" + home};
  for (char** e = environ; *e; ++e)
    if (!std::string_view(*e).starts_with("ZARVO32_HOME=")) env.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -3;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

// The messages of an error or unused file as the IDE reads them, every filter open.
inline std::vector<TCompilerMessage> ReadMessages(const std::string& path) {
  std::vector<TCompilerMessage> messages;
  TMessageFileReader reader(path);
  for (int i = 0; i < kMaxMessages; ++i) {
    const auto line = reader.NextLine();
    if (!line) break;
    if (auto m = HandleErrorLine(*line, TErrorDelimiters{}, TMessageFilters{true, true, true})) messages.push_back(*m);
  }
  return messages;
}

}  // namespace zarvo::standin::testing
