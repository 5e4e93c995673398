// Running the toolchain: a tool's command text split into steps, each expanded against the
// current project and started as a process without a shell; build tools are waited for
// while the window keeps painting, and Esc offers to stop a tool that hangs.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QToolBar>

#include "ui/shared/ThAppComm.h"
#include "ui/shared/MessageDlg.h"
#include "ui/app/ZarvoMainForm.h"
#include "core/common/Paths.h"
#include "ui/editor/SyntMemo.h"
#include "core/toolchain/ToolCommand.h"
#include "ui/shared/ToolWait.h"

namespace zarvo {
namespace {

constexpr int kProgrammerMessageKey = 131147;  // 0x2004B
const QString kProgrammerWindowClass = QStringLiteral("tProgMain");

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TMacroValues TZarvoMainForm::MacroValues() {
  TMacroValues macros;
  macros.ProjIniF = Slot().ProjIniF.toStdString();
  macros.ProjPath = Slot().ProjPath.toStdString();
  macros.MainFile = Slot().ProjMainFile.toStdString();
  if (HaveEditor()) macros.EditorFile = CurEditor()->FileName().toStdString();
  return macros;
}

bool TZarvoMainForm::CheckForTools(const QString& Tool, const std::string& ToolFN) {
  const std::string missing = MissingToolText(Tool.toStdString(), ToolFN);
  if (missing.empty()) return true;
  if (Options.MsgBeep) QApplication::beep();
  MessageDlgC(Q(missing), TMsgDlgType::Error, QMessageBox::Cancel);
  return false;
}

bool TZarvoMainForm::SetupTool(TTools ToolNum, const QString& Name, bool flag) {
  isCompiling = true;
  ToolBar1->setEnabled(false);
  ToolBar2->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto finish = qScopeGuard([this] {
    isCompiling = false;
    ToolBar1->setEnabled(true);
    ToolBar2->setEnabled(true);
    QApplication::restoreOverrideCursor();
  });

  const ToolRec& owner = ToolOf(Control.Tools, ToolNum);
  bool clean = true;
  for (const TChainStep& step : SplitChain(ToolNum, Control.Tools)) {
    if (step.badReference) MessageDlgC(Q(ChainErrorText(owner.name)), TMsgDlgType::Error, QMessageBox::Ok);
    const TSplitCommand command = ExpandStep(step, MacroValues());
    if (!CheckForTools(Name, command.program)) return false;
    // A step that did not run leaves nothing a build could count as its result.
    if (!ExecTool(step.tool, command.program, owner.doWait, command.params)) clean = false;
    if (flag && CheckForErrors(Name, true)) {
      Slot().ToolErr = step.tool;
      clean = false;
      break;
    }
  }
  RefreshFiles(true);
  UpdateStatusLine();
  if (TSyntMemo* editor = CurEditor()) editor->setFocus();
  return clean;
}

bool TZarvoMainForm::ExecTool(TTools ToolNum, const std::string& Tool, bool doWait, const std::string& cmdParam) {
  tProcesses& slot = ProcessList[static_cast<std::size_t>(ToolNum)];
  if (ToolNum == TTools::Compiler || ToolNum == TTools::OptimiserF || ToolNum == TTools::Optimiser) {
    // The optimiser's report of the last run would mislead once the sources changed.
    const QFileInfo main(Slot().ProjMainFile);
    QFile::remove(main.path() + QLatin1Char('/') + main.completeBaseName() + QStringLiteral(".opt"));
  }
  TToolSwitches switches;
  switches.SysShowCompile = ShowCompile;
  switches.SysShowAssemble = ShowAssemble;
  switches.syntaxCheck = SyntaxCheck;
  const TToolLaunch launch = PrepareToolLaunch(ToolNum, Tool, cmdParam, switches);

  if (IsProcessRunning(slot.pid)) {
    switch (ToolNum) {
      case TTools::RomSim:
        // The programmer takes new parameters while it runs.
        slot.ProcessParams = launch.params;
        return false;
      case TTools::Simulator:
        if (slot.ProcessParams == launch.params) return false;
        StopPolitely(slot.pid);
        break;
      default:
        if (MessageDlgC(Q(StillRunningText(RoleOf(ToolNum).Tname)), TMsgDlgType::Warning,
                        QMessageBox::Yes | QMessageBox::Cancel) != QMessageBox::Yes)
          return false;
        break;
    }
  } else if (ToolNum == TTools::RomSim) {
    // An open programmer window takes the parameters instead of a new process.
    const QString text = Q(launch.params);
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    if (AppComm->SendToWin(kProgrammerWindowClass, utf16, kProgrammerMessageKey)) return false;
  }

  HideError();
  if (Options.SaveBefore) SaveAllProjects(false);
  if (ToolNum == TTools::Simulator) StopPolitely(ProcessList[static_cast<std::size_t>(TTools::RomSim)].pid);
  QApplication::processEvents();
  QApplication::processEvents();

  // A copy started again on purpose runs on; the slot forgets it.
  slot.pid = 0;
  slot.ProcessParams.clear();
  QProcess process;
  PrepareProcess(process, launch.command.program, launch.command.arguments, QDir::currentPath());
  bool started = false;
  if (doWait) {
    process.start();
    started = process.waitForStarted();
    if (started) WaitForTool(process, QString::fromLatin1(RoleOf(ToolNum).Tname));
  } else {
    started = process.startDetached(&slot.pid);
    if (started) slot.ProcessParams = launch.params;
  }
  if (!started) {
    slot.pid = 0;
    MessageDlgC(Q(ExecutionFailedText(Tool)), TMsgDlgType::Error, QMessageBox::Ok);
    return false;
  }
  activateWindow();
  QApplication::processEvents();
  QApplication::processEvents();
  return true;
}

void TZarvoMainForm::StartWizz(const QString& FName, const QString& AppName) {
  const TProcessCommand command =
      WizardCommand(Control.AppWizzard, FName.toStdString(), AppName.toStdString());
  QProcess wizard;
  PrepareProcess(wizard, command.program, command.arguments, QDir::currentPath());
  wizard.start();
  if (!wizard.waitForStarted()) {
    QThread::msleep(200);
    MessageDlgC(QString::fromLatin1(kWizardFailedText), TMsgDlgType::Error, QMessageBox::Ok);
  } else {
    WaitForTool(wizard, QStringLiteral("Application Wizzard"));
  }
  activateWindow();
}

}  // namespace zarvo
