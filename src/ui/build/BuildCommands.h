#pragma once
// TBuildCommands: the build buttons of the toolbar and the F9 family (F9, Shift, Ctrl,
// Ctrl+Shift anywhere in the application). Each runs its tool through the runner and,
// after a run without messages, refreshes what depends on the compiler's output: symbols,
// trees, the build counter, the interrupt list and the unused hints.
#include <QObject>

#include "ui/build/ToolRunner.h"
#include "ui/workspace/ISymbols.h"
#include "ui/workspace/Workspace.h"

namespace zarvo {

class TBuildCommands : public QObject {
  Q_OBJECT

 public:
  TBuildCommands(const TWorkspace& work, TToolRunner& runner, IEditorPages& pages, IMessages& messages,
                 ISymbols& symbols);

  void MakeBtnClick();
  void CompBtnClick();
  void SyntaxBtnClick();
  void OptimizeBtnClick();
  void GoBtnClick();
  void AsmBtnClick();
  // Simulator, debugger, programmer, optimisers: the tool alone, nothing refreshed.
  void RunToolClick(TTools tool, const QString& name, bool check);
  // A build button works with a page open and its tool defined; nothing without a compiler.
  void EnableCommands();

 private:
  bool CanBuild();
  // The chain ran and left no message: then the build's results are read.
  bool Built(TTools tool, const QString& name, bool syntaxCheck = false);
  void FullRefresh(bool hourglass);
  void CompileRefresh();
  void CompileClick(bool syntaxCheck);

  TWorkspace FWork;
  TToolRunner& FRunner;
  IEditorPages& FPages;
  IMessages& FMessages;
  ISymbols& FSymbols;
};

}  // namespace zarvo
