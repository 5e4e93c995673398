/*
 * TToolRunner carries a tool's chain from its command text to running processes: Run splits the
 * text into steps, expands each against the open pages' macro values, checks that the program
 * exists and hands it to ExecStep. ExecStep either starts the process and waits for it, or
 * detaches it and records its pid and parameters in ProcessList, so a later run can reuse,
 * redirect or stop it. When check is set, the message list is read after each step and can end the
 * chain. Run collects how the chain ended in a TToolRun and, for checked runs, reports it through
 * RunEnded inside the RunningChanged(true)/(false) bracket.
 */
#include "ui/build/ToolRunner.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>
#include <QWidget>

#include "core/common/Paths.h"
#include "core/toolchain/ToolCommand.h"
#include "ui/editor/SyntMemo.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/Platform.h"
#include "ui/shared/QtText.h"
#include "ui/shared/ThAppComm.h"
#include "ui/shared/ToolWait.h"

namespace zarvo {
namespace {

constexpr int kProgrammerMessageKey = 131147;  // 0x2004B
const QString kProgrammerWindowClass = QStringLiteral("tProgMain");

}  // namespace

TToolRunner::TToolRunner(const TWorkspace& work, IEditorPages& pages, IMessages& messages, TThAppComm& appComm)
    : QObject(work.Window), FWork(work), FPages(pages), FMessages(messages), FAppComm(appComm) {}

// MissingToolText gives an empty text when the program is found; otherwise the error is shown with
// Cancel as its only button and the caller's chain ends.
bool TToolRunner::CheckForTools(const QString& Tool, const std::string& ToolFN) {
  const std::string missing = MissingToolText(Tool.toStdString(), ToolFN);
  if (missing.empty()) return true;
  if (FWork.Config.Options.MsgBeep) QApplication::beep();
  MessageDlgC(Q(missing), TMsgDlgType::Error, QMessageBox::Cancel);
  return false;
}

// The outcome is chosen in order: Built wins, then a stop or leftover messages give a count, and
// anything else is "not finished". Example: "Make", a stopped run, 2 messages, 1234 ms gives
// "Make: 2 messages (1.2 s)"; exactly 1 gives the singular.
QString RunSummary(const QString& name, const TToolRun& run, int messages, qint64 milliseconds) {
  QString outcome;
  if (run.Built())
    outcome = QStringLiteral("no errors");
  else if (run.stopped || run.messagesLeft)
    outcome = messages == 1 ? QStringLiteral("1 message") : QStringLiteral("%1 messages").arg(messages);
  else
    outcome = QStringLiteral("not finished");
  return QStringLiteral("%1: %2 (%3 s)").arg(name, outcome, QString::number(double(milliseconds) / 1000.0, 'f', 1));
}

TToolRun TToolRunner::Run(TTools ToolNum, const QString& Name, bool check, bool syntaxCheck) {
  // FCompiling and the wait cursor are set before any step and undone by the guard on every exit,
  // including the early return for a missing program.
  FCompiling = true;
  emit RunningChanged(true);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto finish = qScopeGuard([this] {
    FCompiling = false;
    emit RunningChanged(false);
    QApplication::restoreOverrideCursor();
  });

  const ToolRec& owner = ToolOf(FWork.Toolchain.Control.Tools, ToolNum);
  TToolRun run;
  // Starts true and is only ever cleared, so a chain with no steps counts as clean.
  run.allStepsRan = true;
  QElapsedTimer clock;
  clock.start();
  // Declared after finish, so it runs first on exit: RunEnded is emitted before
  // RunningChanged(false). The count is LastMessage() + 1, so -1 reports 0 messages.
  const auto report = qScopeGuard([&] {
    if (check) emit RunEnded(RunSummary(Name, run, FWork.Slots.Slot().Messages.LastMessage() + 1, clock.elapsed()));
  });
  for (const TChainStep& step : SplitChain(ToolNum, FWork.Toolchain.Control.Tools)) {
    // A bad reference is only reported; the step is still expanded and run.
    if (step.badReference) MessageDlgC(Q(ChainErrorText(owner.name)), TMsgDlgType::Error, QMessageBox::Ok);
    // Macro values are read again for each step, from the pages as they are at that moment.
    const TSplitCommand command = ExpandStep(step, FPages.MacroValues());
    // A missing program ends the run at once, so the files, status line and editor focus below are
    // not refreshed.
    if (!CheckForTools(Name, command.program)) {
      run.allStepsRan = false;
      return run;
    }
    // A step that did not run leaves nothing a build could count as its result; one the
    // user stopped ends the chain.
    const TStepEnd end = ExecStep(step.tool, command.program, owner.doWait, command.params, syntaxCheck);
    // NotRun lets the later steps go on but spoils allStepsRan; Stopped also ends the chain.
    if (end != TStepEnd::Ran) run.allStepsRan = false;
    if (end == TStepEnd::Stopped) break;
    // The tool whose output raised the errors is kept in ToolErr, and stopped marks the chain as
    // ended by its messages.
    if (check && FMessages.CheckForErrors(Name, true)) {
      FWork.Slots.Slot().Messages.ToolErr = step.tool;
      run.stopped = true;
      break;
    }
  }
  // Only a checked run can leave messages; any current message other than -1 counts, warnings
  // included.
  run.messagesLeft = check && FWork.Slots.Slot().Messages.Current() != -1;
  FPages.RefreshFiles(true);
  FPages.UpdateStatusLine();
  if (TSyntMemo* editor = FPages.CurEditor()) editor->setFocus();
  return run;
}

// Stopped and NotRun both come back as false.
bool TToolRunner::ExecTool(TTools ToolNum, const std::string& Tool, bool doWait, const std::string& cmdParam,
                           bool syntaxCheck) {
  return ExecStep(ToolNum, Tool, doWait, cmdParam, syntaxCheck) == TStepEnd::Ran;
}

TToolRunner::TStepEnd TToolRunner::ExecStep(TTools ToolNum, const std::string& Tool, bool doWait,
                                            const std::string& cmdParam, bool syntaxCheck) {
  tProcesses& slot = ProcessList[static_cast<std::size_t>(ToolNum)];
  // The report sits beside the main file under its base name, e.g. "/p/main.c" leaves
  // "/p/main.opt" removed.
  if (ToolNum == TTools::Compiler || ToolNum == TTools::OptimiserF || ToolNum == TTools::Optimiser) {
    // The optimiser's report of the last run would mislead once the sources changed.
    const QFileInfo main(FWork.Slots.Slot().ProjMainFile);
    QFile::remove(main.path() + QLatin1Char('/') + main.completeBaseName() + QStringLiteral(".opt"));
  }
  TToolSwitches switches;
  switches.SysShowCompile = FWork.Config.ShowCompile;
  switches.SysShowAssemble = FWork.Config.ShowAssemble;
  switches.syntaxCheck = syntaxCheck;
  const TToolLaunch launch = PrepareToolLaunch(ToolNum, Tool, cmdParam, switches);

  // A slot whose process still runs: the programmer only takes the new parameters, the simulator
  // is reused when its parameters match and stopped otherwise, and any other tool starts a second
  // copy only after a Yes.
  if (platform::IsProcessRunning(slot.pid)) {
    switch (ToolNum) {
      case TTools::RomSim:
        // The programmer takes new parameters while it runs.
        slot.ProcessParams = launch.params;
        return TStepEnd::NotRun;
      case TTools::Simulator:
        if (slot.ProcessParams == launch.params) return TStepEnd::NotRun;
        StopPolitely(slot.pid);
        break;
      default:
        if (MessageDlgC(Q(StillRunningText(RoleOf(ToolNum).Tname)), TMsgDlgType::Warning,
                        QMessageBox::Yes | QMessageBox::Cancel) != QMessageBox::Yes)
          return TStepEnd::NotRun;
        break;
    }
  } else if (ToolNum == TTools::RomSim) {
    // An open programmer window takes the parameters instead of a new process.
    const QString text = Q(launch.params);
    // Two bytes per UTF-16 code unit: "ab" travels as 4 bytes.
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    // When the window takes the parameters, no process is started.
    if (FAppComm.SendToWin(kProgrammerWindowClass, utf16, kProgrammerMessageKey)) return TStepEnd::NotRun;
  }

  FMessages.HideError();
  if (FWork.Config.Options.SaveBefore) FPages.SaveAllProjects(false);
  // The programmer is stopped before the simulator starts.
  if (ToolNum == TTools::Simulator) StopPolitely(ProcessList[static_cast<std::size_t>(TTools::RomSim)].pid);
  QApplication::processEvents();
  QApplication::processEvents();

  // A copy started again on purpose runs on; the slot forgets it.
  slot.pid = 0;
  // Cleared before the start, so a failed start leaves an empty slot.
  slot.ProcessParams.clear();
  QProcess process;
  PrepareProcess(process, launch.command.program, launch.command.arguments, QDir::currentPath());
  bool started = false;
  bool stopped = false;
  // A waited tool blocks in WaitForTool; a detached one writes its pid into the slot and keeps its
  // parameters for the simulator's comparison above.
  if (doWait) {
    process.start();
    started = process.waitForStarted();
    if (started) stopped = WaitForTool(process, QString::fromLatin1(RoleOf(ToolNum).Tname)) == TToolEnd::Stopped;
  } else {
    started = process.startDetached(&slot.pid);
    if (started) slot.ProcessParams = launch.params;
  }
  if (!started) {
    slot.pid = 0;
    MessageDlgC(Q(ExecutionFailedText(Tool)), TMsgDlgType::Error, QMessageBox::Ok);
    return TStepEnd::NotRun;
  }
  // The main window is brought back to the front after the tool has started or finished.
  FWork.Window->activateWindow();
  QApplication::processEvents();
  QApplication::processEvents();
  // A tool the user stopped did not finish its step.
  return stopped ? TStepEnd::Stopped : TStepEnd::Ran;
}

void TToolRunner::StartWizz(const QString& FName, const QString& AppName) {
  const TProcessCommand command =
      WizardCommand(FWork.Toolchain.Control.AppWizzard, FName.toStdString(), AppName.toStdString());
  QProcess wizard;
  PrepareProcess(wizard, command.program, command.arguments, QDir::currentPath());
  wizard.start();
  if (!wizard.waitForStarted()) {
    // The failure message follows a 200 ms pause.
    QThread::msleep(200);
    MessageDlgC(QString::fromLatin1(kWizardFailedText), TMsgDlgType::Error, QMessageBox::Ok);
  } else {
    WaitForTool(wizard, QStringLiteral("Application Wizzard"));
  }
  FWork.Window->activateWindow();
}

}  // namespace zarvo
