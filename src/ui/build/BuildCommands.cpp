// The build commands of the toolbar and the F9 family: each runs its tool through
// SetupTool and, after a run without messages, refreshes what depends on the compiler's
// output (symbols, trees, the interrupt list, the build counter, the unused hints).
#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>

#include "ui/app/ZarvoMainForm.h"
#include "core/common/Text.h"
#include "ui/editor/SyntMemo.h"

namespace zarvo {
namespace {

constexpr const char* kFastBuildChain = "|2|8|7";

// F9, Shift+F9, Ctrl+F9 and Ctrl+Shift+F9 anywhere in the application click their build
// buttons; a disabled button ignores the click.
class TBuildKeyFilter : public QObject {
 public:
  explicit TBuildKeyFilter(TZarvoMainForm* form) : QObject(form), form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
      return QObject::eventFilter(watched, event);
    // A key event passes the filter again for every widget it travels through; it meets
    // the top-level window's system window exactly once, before any widget.
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat() || !watched->isWindowType()) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
      if (key->key() == Qt::Key_Control) form_->ControlKey = true;
      if (key->key() == Qt::Key_Shift) form_->ShiftKey = true;
      return QObject::eventFilter(watched, event);
    }
    if (key->key() == Qt::Key_F9) {
      const char* button = form_->ControlKey ? (form_->ShiftKey ? "OptimizeBtn" : "MakeBtn")
                                             : (form_->ShiftKey ? "CompBtn" : "GoBtn");
      form_->ControlKey = false;
      form_->ShiftKey = false;
      if (auto* target = form_->findChild<QToolButton*>(QLatin1String(button))) target->click();
      return true;
    }
    if (key->key() == Qt::Key_Shift)
      form_->ShiftKey = false;
    else
      form_->ControlKey = false;
    return QObject::eventFilter(watched, event);
  }

 private:
  TZarvoMainForm* form_;
};

}  // namespace

void TZarvoMainForm::InstallBuildKeys() { qApp->installEventFilter(new TBuildKeyFilter(this)); }

bool TZarvoMainForm::BuildFailed(TTools tool, const QString& name, bool check) {
  return !SetupTool(tool, name, check) || Slot().CurError != -1;
}

bool TZarvoMainForm::CanBuild() {
  if (HaveEditor()) return true;
  if (Options.MsgBeep) QApplication::beep();
  return false;
}

void TZarvoMainForm::FullRefresh(bool hourglass) {
  if (hourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
  LoadSymbols();
  PageControlChange();
  if (hourglass) QApplication::restoreOverrideCursor();
  if (Options.MsgBeep) QApplication::beep();
  if (TIniEditor* project = Slot().ProjectIni)
    project->WriteInt("MainParams", "PROJECTBUILD", project->ReadInt("MainParams", "PROJECTBUILD", 0) + 1);
  InsertInterrupts();
  if (Slot().ShowUnused || Slot().ShowUnusedP || Slot().ShowWarnings) CheckForUnused(true);
}

void TZarvoMainForm::CompileRefresh() {
  InsertInterrupts();
  if (Options.MsgBeep) QApplication::beep();
  if (Slot().ShowUnused || Slot().ShowUnusedP || Slot().ShowWarnings) CheckForUnused(true);
}

void TZarvoMainForm::MakeBtnClick() {
  if (!CanBuild()) return;
  // A main file that asks for optimising on its first line is always made optimised.
  if (TSyntMemo* main = Slot().MainEditor; main && UpperCaseAscii(main->text(0).toStdString()).find("{$OPTIMISE}") !=
                                                       std::string::npos) {
    OptimizeBtnClick();
    return;
  }
  if (!BuildFailed(TTools::Make, QStringLiteral("Make"), true)) FullRefresh(false);
}

void TZarvoMainForm::CompBtnClick() {
  if (!CanBuild()) return;
  if (!BuildFailed(TTools::Compiler, QStringLiteral("Compiler"), true)) CompileRefresh();
}

void TZarvoMainForm::SyntaxBtnClick() {
  SyntaxCheck = true;
  CompBtnClick();
  SyntaxCheck = false;
}

void TZarvoMainForm::OptimizeBtnClick() {
  if (!CanBuild()) return;
  if (!BuildFailed(TTools::MakeOpt, QStringLiteral("MakeOpt"), true)) FullRefresh(true);
}

void TZarvoMainForm::GoBtnClick() {
  if (!CanBuild()) return;
  if (ToolOf(Control.Tools, TTools::PostProc).name == kFastBuildChain) {
    if (!BuildFailed(TTools::PostProc, QStringLiteral("MakeOpt"), true)) FullRefresh(true);
    return;
  }
  SetupTool(TTools::PostProc, QStringLiteral("PostProcessor"), false);
  QApplication::beep();
}

void TZarvoMainForm::AsmBtnClick() {
  if (!CanBuild()) return;
  if (BuildFailed(TTools::Assemble, QStringLiteral("Assembler"), true)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  LoadSymbols();
  PageControlChange();
  QApplication::restoreOverrideCursor();
  if (Options.MsgBeep) QApplication::beep();
}

void TZarvoMainForm::RunToolClick(TTools tool, const QString& name, bool check) {
  if (CanBuild()) SetupTool(tool, name, check);
}

}  // namespace zarvo
