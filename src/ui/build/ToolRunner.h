#pragma once
// TToolRunner: runs the toolchain: a tool's command text split into steps, each expanded
// against the current project and started as a process without a shell; build tools are
// waited for while the window keeps painting, and Esc offers to stop a tool that hangs.
// It keeps one process slot per tool for the tools that run on their own.
#include <QObject>
#include <array>
#include <string>

#include "ui/workspace/IEditorPages.h"
#include "ui/workspace/IMessages.h"
#include "ui/workspace/Workspace.h"

namespace zarvo {

class TThAppComm;

// How a run of a tool's chain ended.
struct TToolRun {
  bool allStepsRan = false;   // every step started (and was waited for when it is a build tool)
  bool stopped = false;       // a step's check found messages that stop the chain
  bool messagesLeft = false;  // the checks left messages in the list (warnings let through)
  // Every step ran and none stopped the chain.
  bool Clean() const { return allStepsRan && !stopped; }
  // A build counts as done: clean, and not even a warning to look at.
  bool Built() const { return Clean() && !messagesLeft; }
};

// The status line's words for a checked run: "Make: no errors (1.2 s)", "Make: 2 messages
// (0.4 s)", "Make: not finished (0.1 s)".
QString RunSummary(const QString& name, const TToolRun& run, int messages, qint64 milliseconds);

class TToolRunner : public QObject {
  Q_OBJECT

 public:
  TToolRunner(const TWorkspace& work, IEditorPages& pages, IMessages& messages, TThAppComm& appComm);

  // Runs the tool's command text step by step; checks the error file after each step when
  // check is set. A syntax check gives the compiler its " -S".
  TToolRun Run(TTools ToolNum, const QString& Name, bool check, bool syntaxCheck = false);
  // Starts one process; false when it could not be started or was not started.
  bool ExecTool(TTools ToolNum, const std::string& Tool, bool doWait, const std::string& cmdParam,
                bool syntaxCheck = false);
  bool CheckForTools(const QString& Tool, const std::string& ToolFN);
  // Runs the application wizard (optionally with a project file and a name) and waits.
  void StartWizz(const QString& FName = {}, const QString& AppName = {});
  bool isCompiling() const { return FCompiling; }

  // A tool that is not waited for (simulator, debugger, programmer) runs on its own and
  // outlives the IDE; its slot knows it by its process id.
  struct tProcesses {
    qint64 pid = 0;             // the tool's running process, or 0
    std::string ProcessParams;  // the parameters it was started with
  };
  std::array<tProcesses, kToolCount> ProcessList{};

 signals:
  // A chain starts or ends: while it runs the toolbars take no clicks.
  void RunningChanged(bool running);
  // A checked chain ended: how, in a few words for the status line ("Make: no errors
  // (1.2 s)").
  void RunEnded(const QString& summary);

 private:
  enum class TStepEnd { Ran, NotRun, Stopped };
  TStepEnd ExecStep(TTools ToolNum, const std::string& Tool, bool doWait, const std::string& cmdParam,
                    bool syntaxCheck);

  TWorkspace FWork;
  IEditorPages& FPages;
  IMessages& FMessages;
  TThAppComm& FAppComm;
  bool FCompiling = false;
};

}  // namespace zarvo
