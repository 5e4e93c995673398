// The symbol trees: their creation, the reset and the filling of the current slot's trees
// while its ".u" file is read, the Unit tree that follows the active editor tab, the double
// click that jumps to a declaration, and the declaration dialog.
#include "ui/symbols/SymbolTrees.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "core/editor/FileKinds.h"
#include "core/projects/ProjectPaths.h"
#include "core/symbols/FunctionList.h"
#include "ui/editor/SyntMemo.h"
#include "ui/shared/ZarvoApplication.h"
#include "ui/symbols/ParamDlg.h"
#include "ui/symbols/SlotLoadHost.h"
#include "ui/symbols/SymbolNodes.h"
#include "ui/symbols/SymbolTreeModel.h"
#include "ui/workspace/Commands.h"

namespace zarvo {

namespace {

// The hints of the trees: the short text as tooltip, the long one for the status line.
constexpr const char* kSystemHint = "DragAndDrop to copy item into editor|DragAndDrop to copy item into editor";
// Split on '|' in the constructor: the first part becomes the tooltip, with '\r' turned into a
// line break, and the second part the status tip.
constexpr const char* kTreeHint =
    "DragAndDrop to copy item into editor.\rDoubleClick to jump into editor's definition.|"
    "DragAndDrop to copy item into editor. DoubleClick to jump into editor's definition.";

// The category nodes of each tree, in their order of creation, with their captions.
struct TCategory {
  TCategoryNode node;
  const char* caption;
};
// The order here is the order in which the categories are added. The System, Project and Unit
// trees keep category order as added, since the root's children are never sorted.
constexpr TCategory kSystemNodes[] = {
    {NodeSysConst, "constants"}, {NodeSysTypes, "types"}, {NodeSysVars, "variables"}, {NodeSysFuncs, "functions"}};
constexpr TCategory kProjectNodes[] = {
    {NodeProjConst, "constants"}, {NodeProjTypes, "types"}, {NodeProjVars, "variables"}, {NodeProjFuncs, "functions"}};
// The export captions are all 16 characters long.
constexpr TCategory kUnitNodes[] = {{NodeUnitConstX, "constants export"}, {NodeUnitTypesX, "types     export"},
                                    {NodeUnitVarsX, "variables export"},  {NodeUnitFuncsX, "functions export"},
                                    {NodeUnitConst, "constants"},         {NodeUnitTypes, "types"},
                                    {NodeUnitVars, "variables"},          {NodeUnitFuncs, "functions"}};
constexpr TCategory kLocalNodes[] = {
    {NodeLocalConst, "constants"}, {NodeLocalTypes, "types"}, {NodeLocalVars, "variables"}};

// The handles that belong to each tree: first and one past the last.
constexpr std::pair<int, int> kHandles[kTreeKinds] = {{NodeSysConst, NodeProjConst},
                                                      {NodeProjConst, NodeUnitConstX},
                                                      {NodeUnitConstX, NodeLocalVars},
                                                      {NodeLocalVars, kCategoryNodes}};

// The active highlight is pale yellow and the inactive one grey; the constructor sets black
// highlighted text over both.
const QColor kInfoBk(0xFF, 0xFF, 0xE1);
const QColor kMedGray(0xA0, 0xA0, 0xA4);

}  // namespace

TSymbolTrees::TSymbolTrees(const TWorkspace& work, QWidget* panel, IEditorPages& pages)
    : QObject(work.Window), FWork(work), FPages(pages) {
  BuildSheets(panel);
  // Each slot has its own tree of each kind. Every model takes the slot's symbol tables and is
  // owned by its view.
  for (int slot = 0; slot < kSlotCount; ++slot)
    for (int kind = 0; kind < kTreeKinds; ++kind) {
      QTreeView* tree = FWork.Slots.ProjRecs[slot].Trees[kind];
      tree->setModel(new TSymbolTreeModel(static_cast<TTreeKind>(kind), FWork.Slots.ProjRecs[slot].Symbols, tree));
      tree->setHeaderHidden(true);
      tree->setUniformRowHeights(true);
      tree->setSelectionMode(QAbstractItemView::SingleSelection);
      // Double click jumps to a declaration (TreeDblClick) instead of expanding.
      tree->setExpandsOnDoubleClick(false);
      tree->setDragEnabled(true);
      tree->setDragDropMode(QAbstractItemView::DragOnly);
      tree->setDefaultDropAction(Qt::CopyAction);
      QPalette palette = tree->palette();
      palette.setColor(QPalette::Active, QPalette::Highlight, kInfoBk);
      palette.setColor(QPalette::Inactive, QPalette::Highlight, kMedGray);
      palette.setColor(QPalette::HighlightedText, Qt::black);  // on the light highlight
      tree->setPalette(palette);
      const QStringList hint =
          QString::fromLatin1(kind == TreeSystem ? kSystemHint : kTreeHint).split(QLatin1Char('|'));
      tree->setToolTip(QString(hint.value(0)).replace(QLatin1Char('\r'), QLatin1Char('\n')));
      tree->setStatusTip(hint.value(1));
      connect(tree, &QAbstractItemView::doubleClicked, this,
              [this, tree] { RunGuarded(FWork.Window, [this, tree] { TreeDblClick(tree); }); });
    }
  // ParamDlg holds the declaration text that ShowHiddenTypes shows.
  ParamDlg = new TParamDlg(FWork.Window);
}

void TSymbolTrees::BuildSheets(QWidget* panel) {
  SysPageControl = new QTabWidget(panel);
  SysPageControl->setObjectName(QStringLiteral("SysPageControl"));
  // Four narrow tabs that fit the panel's default width without scroll buttons.
  SysPageControl->setUsesScrollButtons(false);
  SysPageControl->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
  static const char* const kSheets[kTreeKinds][2] = {
      {"SheetSystem", "System"}, {"SheetProject", "Project"}, {"SheetUnit", "Unit"}, {"SheetLocal", "Local"}};
  for (int kind = 0; kind < kTreeKinds; ++kind) {
    auto* sheet = new QWidget(SysPageControl);
    sheet->setObjectName(QString::fromLatin1(kSheets[kind][0]));
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    // The tree name drops "Sheet" from the sheet name and appends the slot number, for example
    // "TreeSystem0".
    const QString treeName = QStringLiteral("Tree") + QString::fromLatin1(kSheets[kind][0]).mid(5);
    for (int slot = 0; slot < kSlotCount; ++slot) {
      auto* tree = new QTreeView(sheet);
      tree->setObjectName(treeName + QString::number(slot));
      tree->setHeaderHidden(true);
      // Only slot 0's trees start visible; the others share the sheet's layout.
      tree->setVisible(slot == 0);
      sheetLayout->addWidget(tree);
      FWork.Slots.ProjRecs[slot].Trees[kind] = tree;
    }
    SysPageControl->addTab(sheet, QString::fromLatin1(kSheets[kind][1]));
  }
  // The Unit sheet is the one shown first.
  SysPageControl->setCurrentIndex(TreeUnit);
}

TSymbolTreeModel* TSymbolTrees::SymbolTree(TTreeKind kind) {
  // The views of the current slot; the cast gives null for a view without a symbol tree model.
  return qobject_cast<TSymbolTreeModel*>(FWork.Slots.Slot().Trees[kind]->model());
}

namespace {

void ClearTree(tProjRec& slot, TSymbolTreeModel& model) {
  const auto [first, last] = kHandles[model.Kind()];
  // The slot's category handles for this tree are cleared before its nodes go, so none is left
  // naming a removed node.
  for (int node = first; node < last; ++node) slot.Nodes[node] = nullptr;
  model.Clear();
}

template <std::size_t N>
void CreateCategories(tProjRec& slot, TSymbolTreeModel& model, const TCategory (&nodes)[N]) {
  // Each category's node is stored as the slot's handle for that category, so AddToSymbolTree can
  // find its parent.
  for (const TCategory& category : nodes) slot.Nodes[category.node] = model.AddCategory(category.caption);
}

void Expand(QTreeView* tree, TTreeNode* node) {
  auto* model = qobject_cast<TSymbolTreeModel*>(tree->model());
  // Nothing happens without a node, for instance when its category was not created.
  if (model && node) tree->expand(model->IndexOf(node));
}

}  // namespace

void TSymbolTrees::ClearSymbols() {
  // The trees are cleared before the tables are freed: Clear resets the links of the records,
  // which must still exist then.
  ClearSymbolTrees();
  FreeSymbolTables(*FWork.Slots.Slot().Symbols);
}

void TSymbolTrees::ClearSymbolTrees() {
  for (int kind = 0; kind < kTreeKinds; ++kind)
    ClearTree(FWork.Slots.Slot(), *SymbolTree(static_cast<TTreeKind>(kind)));
}

void TSymbolTrees::ResetTreeNodes() {
  tProjRec& slot = FWork.Slots.Slot();
  // Every tree is cleared, but only System, Project and Local get their categories back.
  // RefreshUnitTree creates the Unit categories when a unit is shown.
  for (TTreeKind kind : {TreeSystem, TreeUnit, TreeProject, TreeLocal}) ClearTree(slot, *SymbolTree(kind));
  CreateCategories(slot, *SymbolTree(TreeSystem), kSystemNodes);
  CreateCategories(slot, *SymbolTree(TreeProject), kProjectNodes);
  CreateCategories(slot, *SymbolTree(TreeLocal), kLocalNodes);
  Expand(slot.Trees[TreeProject], slot.Nodes[NodeProjFuncs]);
}

void TSymbolTrees::ResetSymbolTrees() {
  ResetTreeNodes();
  FreeSymbolTables(*FWork.Slots.Slot().Symbols);
}

void TSymbolTrees::AddToSymbolTree(TTreeKind kind, pSymbDef record) {
  // A record whose category is negative, or whose category node does not exist yet, is not shown.
  const int category = CategoryFor(kind, record->vTypDesc, record->vExported);
  TTreeNode* parent = category < 0 ? nullptr : FWork.Slots.Slot().Nodes[category];
  if (parent) AddSymbolNode(*SymbolTree(kind), record, parent, 0);
}

bool TSymbolTrees::LoadSymbols() {
  // The trees take the identifiers without telling their views one by one, and sort the
  // lists that grew once at the end.
  std::array<TSymbolTreeModel*, kTreeKinds> models{};
  for (int kind = 0; kind < kTreeKinds; ++kind) {
    models[kind] = SymbolTree(static_cast<TTreeKind>(kind));
    models[kind]->BeginUpdate();
  }
  bool found = false;
  {
    // The guard ends every update even if reading throws, so no model stays inside a reset.
    const auto done = qScopeGuard([&] {
      for (TSymbolTreeModel* model : models) model->EndUpdate();
    });
    // The host gives the reader access to this object, the slots, the configuration and the main
    // window while it reads.
    TSlotLoadHost host(*this, FWork.Slots, FWork.Config, FWork.Window);
    found = SymbolReader.LoadSymbolFiles(*FWork.Slots.Slot().Symbols, host);
  }
  // Expanding comes after the updates end, since the reset that EndUpdate closes would discard an
  // expansion made during it.
  Expand(FWork.Slots.Slot().Trees[TreeProject], FWork.Slots.Slot().Nodes[NodeProjFuncs]);
  return found;
}

void TSymbolTrees::RepaintJumpLine(TSyntMemo* editor) {
  // Lines below 1 or past the editor's end are not repainted; JumpLine -1 means no jump line.
  if (editor && JumpLine >= 1 && JumpLine < editor->lines()) editor->InvalidateLine(JumpLine);
}

// With index 0, the Unit tree shows only a unit found from the active editor's file; otherwise it
// stays empty.
void TSymbolTrees::SymbolPageChange() { RefreshUnitTree(0); }

void TSymbolTrees::RefreshUnitTree(int unitIndex) {
  TSyntMemo* editor = FPages.CurEditor();
  RepaintJumpLine(editor);
  JumpLine = -1;
  tProjRec& slot = FWork.Slots.Slot();
  TSlotSymbols& tables = *slot.Symbols;
  int unit = unitIndex;
  bool fileKnown = false;
  // Only ".PAS" files are looked up, by file name alone and without regard to case.
  if (editor && UpperExtension(editor->FileName().toStdString()) == ".PAS") {
    const std::string name = FileNameOf(editor->FileName().toStdString());
    for (int i = 1; i <= kMaxSourceFiles; ++i) {
      const tFileDesc& file = tables.FileNameArr[i];
      if (file.fName.empty() || !EqualsNoCase(FileNameOf(file.fName), name)) continue;
      fileKnown = true;
      // A match that is not a unit only marks the file as known, and the search goes on for a unit
      // of that name.
      if (file.FileTyp == ftUnit) {
        tables.UnitIndex = file.UnitIdx;
        unit = file.UnitIdx;
        break;
      }
    }
  }

  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
  // A unit is shown only when its index lies in 1 to kMaxUnits and its dictionary exists.
  const bool haveUnit = unit > 0 && unit <= kMaxUnits && tables.DictArr[unit].varDict;
  TSymbolTreeModel& model = *SymbolTree(TreeUnit);
  model.BeginUpdate();
  {
    const auto done = qScopeGuard([&] { model.EndUpdate(); });
    // The tree is cleared inside the update, so clearing and refilling reach the view as one
    // reset, and an unknown unit leaves it empty.
    ClearTree(slot, model);
    if (haveUnit) {
      CreateCategories(slot, model, kUnitNodes);
      const TDict& table = tables.DictArr[unit];
      // varList gives the order in which names are looked up; a name missing from the dictionary
      // is skipped.
      for (const std::string& name : table.varList)
        if (const pSymbDef record = table.varDict->Find(name)) AddToSymbolTree(TreeUnit, record);
      if (table.expDict)
        for (const std::string& name : table.expList)
          if (const pSymbDef record = table.expDict->Find(name)) AddToSymbolTree(TreeUnit, record);
    }
  }
  // The tab switches to Unit for a unit, and to Project for a known non-unit file; for an unknown
  // file the tab stays as it is.
  if (haveUnit) {
    Expand(slot.Trees[TreeUnit], slot.Nodes[NodeUnitFuncs]);
    SysPageControl->setCurrentIndex(TreeUnit);
  } else if (fileKnown) {
    SysPageControl->setCurrentIndex(TreeProject);
    Expand(slot.Trees[TreeProject], slot.Nodes[NodeProjFuncs]);
  }
}

bool TSymbolTrees::ShowHiddenTypes(pSymbDef SymbDef, bool doShow) {
  // The memo is cleared first, so a null record leaves the dialog empty.
  ParamDlg->Memo->clear();
  if (!SymbDef) return false;
  QStringList lines;
  const bool described = DeclarationLines(*SymbDef, lines);
  ParamDlg->Memo->setPlainText(lines.join(QLatin1Char('\n')));
  // The modal dialog opens only when asked for and when DeclarationLines described something; the
  // return value reports the description either way.
  if (doShow && described) ParamDlg->exec();
  return described;
}

void TSymbolTrees::StoreJmpRec(TJmpRec record) {
  FWork.Slots.Slot().Jumps.Store(std::move(record));
  // Storing a jump makes jumping back possible.
  FWork.Commands.Enable(CommandId::JumpBackBtn, true);
}

void TSymbolTrees::ResetJumpButtons() {
  FWork.Commands.Enable(CommandId::JumpBackBtn, false);
  FWork.Commands.Enable(CommandId::JumpToBtn, false);
}

void TSymbolTrees::EnableCommands() {
  // Jump back stays enabled only while the slot's jump index is not 0.
  FWork.Commands.Enable(CommandId::JumpBackBtn, FWork.Slots.Slot().Jumps.JumpIdx != 0);
}

void TSymbolTrees::InsertInterrupts() {
  const std::string file = FuncsFileOf(ToolOf(FWork.Toolchain.Control.Tools, TTools::Compiler).name);
  // Without a functions file for the compiler, or when it cannot be read, FuncList is left as it
  // was.
  if (file.empty()) return;
  const std::optional<std::vector<std::string>> lines = ReadFuncsFile(file);
  if (!lines) return;
  FuncList.clear();
  for (const std::string& line : *lines) FuncList << QString::fromStdString(line);
  // Without a project ini, the list holds only the file's lines; otherwise the project's interrupt
  // entries follow them.
  if (!FWork.Slots.Slot().ProjectIni) return;
  for (const std::string& entry : InterruptEntries(*FWork.Slots.Slot().ProjectIni))
    FuncList << QString::fromStdString(entry);
}

void TSymbolTrees::TreeDblClick(QTreeView* tree) {
  if (!FPages.HaveEditor()) return;
  TSyntMemo* editor = FPages.CurEditor();
  // The mark of the last jump line is repainted away before a new jump.
  RepaintJumpLine(editor);
  JumpLine = -1;

  auto* model = qobject_cast<TSymbolTreeModel*>(tree->model());
  if (!model || !tree->selectionModel()) return;
  const QModelIndexList selected = tree->selectionModel()->selectedIndexes();
  TTreeNode* node = selected.isEmpty() ? nullptr : model->NodeAt(selected.front());
  if (!node) return;
  if (node->kind == TNodeKind::Category) {
    // A category node has no declaration to show.
    QApplication::beep();
    return;
  }
  // A member, target or element stands for the identifier under the category node.
  while (node->depth > 2) node = node->parent;
  const pSymbDef record = node->data.ndSymbDef;
  if (!record) return;

  // The system library and precompiled parts have no source to open.
  if (model->Kind() == TreeSystem || record->vFileNum < 1) {
    if (!ShowHiddenTypes(record, true)) QApplication::beep();
    return;
  }
  // File numbers above kMaxSourceFiles, or naming an empty entry, lead nowhere.
  if (record->vFileNum > kMaxSourceFiles) return;
  const std::string& name = FWork.Slots.Slot().Symbols->FileNameArr[record->vFileNum].fName;
  if (name.empty()) return;
  const QString file =
      QString::fromStdString(NativePath(ExpandProjectPath(name, FWork.Slots.ProjPath().toStdString())));
  // The starting point is stored from the current editor before the target file opens, so jump
  // back returns there.
  StoreJmpRec(JumpStartIn(*editor));
  if (!FPages.OpenAFile(file, false, FWork.Slots.Slot().ReadOnly)) return;
  // The target editor is the one on the current page after the file has opened.
  TSyntMemo* target = FPages.GetEditor(FWork.Slots.EditorsPageCtrl()->currentIndex());
  if (!target) return;
  target->setCursorPosition(record->vLine, 0);
  // Scintilla centres the caret line vertically in the view.
  target->SendScintilla(QsciScintillaBase::SCI_VERTICALCENTRECARET);
  target->setFocus();
  // The jump line is remembered so that the next refresh or jump can repaint it away.
  JumpLine = record->vLine;
  RepaintJumpLine(target);
}

}  // namespace zarvo
