#pragma once
// TSymbolTrees: the symbol information of the current slot in the window: the left panel's
// four sheets with one tree place per slot, the identifier tables read from the compiler's
// ".u" file, the Unit tree that follows the active page, the jumps to declarations with
// their history, the declaration dialog, and the compiler function list.
#include <QObject>
#include <QStringList>

#include "core/symbols/SymbolFileReader.h"
#include "ui/workspace/IEditorPages.h"
#include "ui/workspace/ISymbols.h"
#include "ui/workspace/Workspace.h"

class QTabWidget;
class QTreeView;

namespace zarvo {

class TParamDlg;
class TSymbolTreeModel;

class TSymbolTrees : public QObject, public ISymbols {
  Q_OBJECT

 public:
  // The sheets go into panel.
  TSymbolTrees(const TWorkspace& work, QWidget* panel, IEditorPages& pages);

  bool LoadSymbols() override;
  void RefreshUnitTree(int unitIndex) override;
  void ClearSymbols() override;
  void InsertInterrupts() override;
  void ResetJumpButtons() override;

  // The trees emptied and their category nodes made anew; then the tables freed.
  void ResetSymbolTrees();
  // The trees alone, for the reader, which frees the tables itself; one identifier into
  // the System, Project or Unit tree, under the category node of its kind.
  void ResetTreeNodes();
  void AddToSymbolTree(TTreeKind kind, pSymbDef record);
  // The four trees emptied without category nodes (a closing project).
  void ClearSymbolTrees();
  TSymbolTreeModel* SymbolTree(TTreeKind kind);
  // The active editor tab changed: the jump line is cleared and the Unit tree follows.
  void SymbolPageChange();
  // Fills the declaration dialog; shows it when asked and there is something to show.
  bool ShowHiddenTypes(pSymbDef SymbDef, bool doShow);
  void TreeDblClick(QTreeView* tree);
  // Pushes where a jump starts onto the current slot's history.
  void StoreJmpRec(TJmpRec record);
  // The jump commands follow the slot's history.
  void EnableCommands();

  QTabWidget* SysPageControl = nullptr;
  // The compiler function list, "name=declaration" per entry.
  QStringList FuncList;
  int JumpLine = -1;  // line of the last jump, -1 for none
  TParamDlg* ParamDlg = nullptr;
  TSymbolFileReader SymbolReader;  // one reader for every slot

 private:
  void BuildSheets(QWidget* panel);
  void RepaintJumpLine(TSyntMemo* editor);

  TWorkspace FWork;
  IEditorPages& FPages;
};

}  // namespace zarvo
