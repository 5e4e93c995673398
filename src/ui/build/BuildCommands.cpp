/*
 * Connects the build commands to the tool runner and refreshes the workspace after a build. Each
 * click handler first checks CanBuild and runs its tool through FRunner. On success it reloads
 * symbols and editor pages (FullRefresh) or only reinserts interrupts (CompileRefresh).
 * EnableCommands enables a build command only when an editor is open and both the compiler and
 * that command's tool have a configured name. An application-wide key filter maps F9 with Ctrl and
 * Shift to four of these commands. It tracks the modifier keys itself across presses and releases.
 */
#include "ui/build/BuildCommands.h"

#include <QApplication>
#include <QKeyEvent>

#include "core/common/Text.h"
#include "ui/editor/SyntMemo.h"
#include "ui/workspace/Commands.h"

namespace zarvo {
namespace {

// When the post-processor tool's name equals this string, GoBtnClick runs it as a build and
// refreshes.
constexpr const char* kFastBuildChain = "|2|8|7";

// F9, Shift+F9, Ctrl+F9 and Ctrl+Shift+F9 anywhere in the application trigger their build
// commands; a disabled command ignores the key.
class TBuildKeyFilter : public QObject {
 public:
  TBuildKeyFilter(QObject* parent, TCommands& commands) : QObject(parent), FCommands(commands) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
      return QObject::eventFilter(watched, event);
    // A key event passes the filter again for every widget it travels through; it meets
    // the top-level window's system window exactly once, before any widget.
    auto* key = static_cast<QKeyEvent*>(event);
    // Auto-repeated presses and releases are skipped, so holding F9 down fires one command.
    if (key->isAutoRepeat() || !watched->isWindowType()) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
      // Modifier presses set these flags, and the event still passes on.
      if (key->key() == Qt::Key_Control) FControlKey = true;
      if (key->key() == Qt::Key_Shift) FShiftKey = true;
      return QObject::eventFilter(watched, event);
    }
    // The command fires on F9's release, and the release is consumed. For example, Ctrl and Shift
    // both held gives OptimizeBtn, while neither gives GoBtn.
    if (key->key() == Qt::Key_F9) {
      const CommandId command = FControlKey ? (FShiftKey ? CommandId::OptimizeBtn : CommandId::MakeBtn)
                                            : (FShiftKey ? CommandId::CompBtn : CommandId::GoBtn);
      // Flags reset after each F9, so the next F9 needs the modifiers pressed again.
      FControlKey = false;
      FShiftKey = false;
      if (QAction* action = FCommands[command]; action->isEnabled()) action->trigger();
      return true;
    }
    // Releasing Shift clears its flag; releasing any other key, Control included, clears the
    // Control flag.
    if (key->key() == Qt::Key_Shift)
      FShiftKey = false;
    else
      FControlKey = false;
    return QObject::eventFilter(watched, event);
  }

 private:
  TCommands& FCommands;
  bool FControlKey = false;
  bool FShiftKey = false;
};

// The tool behind each build command, in toolbar order.
struct TBuildButton {
  CommandId command;
  TTools tool;
};
// EnableCommands walks this table. SyntaxBtn and CompBtn share the compiler. WizzBtn is not
// listed, because it depends on AppWizzard instead.
constexpr TBuildButton kBuildButtons[] = {
    {CommandId::SyntaxBtn, TTools::Compiler},  {CommandId::MakeBtn, TTools::Make},
    {CommandId::OptimizeBtn, TTools::MakeOpt}, {CommandId::GoBtn, TTools::PostProc},
    {CommandId::CompBtn, TTools::Compiler},    {CommandId::SimBtn, TTools::Simulator},
    {CommandId::DebugBtn, TTools::Debugger},   {CommandId::AsmBtn, TTools::Assemble},
    {CommandId::RomSimBtn, TTools::RomSim},    {CommandId::OptBtn, TTools::Optimiser},
    {CommandId::OptFBtn, TTools::OptimiserF}};

}  // namespace

TBuildCommands::TBuildCommands(const TWorkspace& work, TToolRunner& runner, IEditorPages& pages, IMessages& messages,
                               ISymbols& symbols)
    : QObject(work.Window), FWork(work), FRunner(runner), FPages(pages), FMessages(messages), FSymbols(symbols) {
  using C = CommandId;
  // Builds a handler that captures tool, name and check by value. name points at a string literal,
  // so it outlives the constructor.
  const auto runTool = [this](TTools tool, const char* name, bool check) {
    return [this, tool, name, check] { RunToolClick(tool, QString::fromLatin1(name), check); };
  };
  work.Commands.Bind(C::SyntaxBtn, [this] { SyntaxBtnClick(); });
  work.Commands.Bind(C::MakeBtn, [this] { MakeBtnClick(); });
  work.Commands.Bind(C::OptimizeBtn, [this] { OptimizeBtnClick(); });
  work.Commands.Bind(C::GoBtn, [this] { GoBtnClick(); });
  work.Commands.Bind(C::CompBtn, [this] { CompBtnClick(); });
  work.Commands.Bind(C::SimBtn, runTool(TTools::Simulator, "Simulator", false));
  work.Commands.Bind(C::DebugBtn, runTool(TTools::Debugger, "Debugger", false));
  work.Commands.Bind(C::AsmBtn, [this] { AsmBtnClick(); });
  work.Commands.Bind(C::RomSimBtn, runTool(TTools::RomSim, "Rom Simulator", false));
  work.Commands.Bind(C::OptBtn, runTool(TTools::Optimiser, "Optimiser", true));
  work.Commands.Bind(C::OptFBtn, runTool(TTools::OptimiserF, "OptimiserF", false));
  work.Commands.Bind(C::WizzBtn, [this] { FRunner.StartWizz(); });
  // The filter is parented to this object; Qt drops an event filter when its object is destroyed.
  qApp->installEventFilter(new TBuildKeyFilter(this, work.Commands));
}

void TBuildCommands::EnableCommands() {
  const bool editor = FPages.HaveEditor();
  const TToolTable& tools = FWork.Toolchain.Control.Tools;
  // Without a compiler name, every button in kBuildButtons stays disabled.
  const bool compiler = !ToolOf(tools, TTools::Compiler).name.empty();
  for (const TBuildButton& button : kBuildButtons)
    FWork.Commands.Enable(button.command, editor && compiler && !ToolOf(tools, button.tool).name.empty());
  FWork.Commands.Enable(CommandId::WizzBtn, !FWork.Toolchain.Control.AppWizzard.empty());
}

bool TBuildCommands::Built(TTools tool, const QString& name, bool syntaxCheck) {
  return FRunner.Run(tool, name, true, syntaxCheck).Built();
}

bool TBuildCommands::CanBuild() {
  if (FPages.HaveEditor()) return true;
  // With no editor open, the click only beeps, and only if MsgBeep is set.
  if (FWork.Config.Options.MsgBeep) QApplication::beep();
  return false;
}

void TBuildCommands::FullRefresh(bool hourglass) {
  if (hourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
  FSymbols.LoadSymbols();
  FPages.PageControlChange();
  if (hourglass) QApplication::restoreOverrideCursor();
  if (FWork.Config.Options.MsgBeep) QApplication::beep();
  // PROJECTBUILD counts full refreshes in the project ini, starting from 0 when the key is
  // missing.
  if (TIniEditor* project = FWork.Slots.Slot().ProjectIni)
    project->WriteInt("MainParams", "PROJECTBUILD", project->ReadInt("MainParams", "PROJECTBUILD", 0) + 1);
  FSymbols.InsertInterrupts();
  // Unused-message checks run only when the slot's messages have a filter.
  if (FWork.Slots.Slot().Messages.AnyFilter()) FMessages.CheckForUnused(true);
}

void TBuildCommands::CompileRefresh() {
  FSymbols.InsertInterrupts();
  if (FWork.Config.Options.MsgBeep) QApplication::beep();
  if (FWork.Slots.Slot().Messages.AnyFilter()) FMessages.CheckForUnused(true);
}

void TBuildCommands::MakeBtnClick() {
  if (!CanBuild()) return;
  // A main file that asks for optimising on its first line is always made optimised.
  if (TSyntMemo* main = FWork.Slots.Slot().MainEditor;
      main && UpperCaseAscii(main->text(0).toStdString()).find("{$OPTIMISE}") != std::string::npos) {
    OptimizeBtnClick();
    return;
  }
  // A plain make refreshes without the wait cursor, unlike the optimised make.
  if (Built(TTools::Make, QStringLiteral("Make"))) FullRefresh(false);
}

void TBuildCommands::CompileClick(bool syntaxCheck) {
  if (!CanBuild()) return;
  if (Built(TTools::Compiler, QStringLiteral("Compiler"), syntaxCheck)) CompileRefresh();
}

void TBuildCommands::CompBtnClick() { CompileClick(false); }

void TBuildCommands::SyntaxBtnClick() { CompileClick(true); }

void TBuildCommands::OptimizeBtnClick() {
  if (!CanBuild()) return;
  if (Built(TTools::MakeOpt, QStringLiteral("MakeOpt"))) FullRefresh(true);
}

void TBuildCommands::GoBtnClick() {
  if (!CanBuild()) return;
  // The comparison is with the post-processor tool's name as configured.
  if (ToolOf(FWork.Toolchain.Control.Tools, TTools::PostProc).name == kFastBuildChain) {
    if (Built(TTools::PostProc, QStringLiteral("MakeOpt"))) FullRefresh(true);
    return;
  }
  // Other post-processors run without the true flag that Built passes, and their result is not
  // checked. The beep here does not depend on MsgBeep.
  FRunner.Run(TTools::PostProc, QStringLiteral("PostProcessor"), false);
  QApplication::beep();
}

void TBuildCommands::AsmBtnClick() {
  if (!CanBuild()) return;
  // Like FullRefresh but without the project build count, interrupts or unused-message check.
  if (!Built(TTools::Assemble, QStringLiteral("Assembler"))) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  FSymbols.LoadSymbols();
  FPages.PageControlChange();
  QApplication::restoreOverrideCursor();
  if (FWork.Config.Options.MsgBeep) QApplication::beep();
}

void TBuildCommands::RunToolClick(TTools tool, const QString& name, bool check) {
  // No refresh follows, whatever the tool's result.
  if (CanBuild()) FRunner.Run(tool, name, check);
}

}  // namespace zarvo
