#pragma once
// The item model behind one symbol tree: our own store of nodes, each with its tNodeData,
// shown by a QTreeView without a widget per node. Category nodes sit under the root;
// identifier nodes under them. The System, Project and Unit trees keep every node's
// children in name order; the children of an identifier are made when the tree first
// needs them, so a load creates one node per identifier and a structure never unfolds
// further than the user opens it.
#include <QAbstractItemModel>
#include <QFont>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/symbols/SymbolRecords.h"
#include "core/symbols/SymbolTables.h"
#include "ui/editor/IdentifierDrag.h"
#include "ui/workspace/ProjRec.h"

namespace zarvo {

// The data of every node.
struct tNodeData {
  std::string ndText;            // caption of a category node
  pSymbDef ndSymbDef = nullptr;  // the identifier record the node shows
  int32_t ndAdr = 0;
  int32_t ndValIdx = 0;   // detail slot a live value would fill; -1 for none
  int32_t ndValIdx1 = 0;  // a second such slot; -1 for none
  int32_t ndArrIdx = 0;   // element index within an array or pipe display
  bool ndValInv = false;
  bool ndValInv1 = false;   // a value without a text of its own
  bool ndPipeOutp = false;  // the first element of a pipe
  // [0] name, [1] type, [2] detail after "=", [3] and [4] further details, [5] removal mark
  std::array<std::string, 6> ndStrings;
};

// What a node stands for; it decides which children it gets.
enum class TNodeKind : uint8_t {
  Root,
  Category,
  Symbol,         // an identifier, a record member
  PointerTarget,  // what a pointer points at
  Dimensions,     // an array's dimensions
  SetValue,       // a bit set's value
  PipeElement,
};

struct TTreeNode {
  tNodeData data;
  TTreeNode* parent = nullptr;
  std::vector<TTreeNode*> children;
  int depth = 0;  // root 0, category nodes 1, identifiers 2
  TNodeKind kind = TNodeKind::Root;
  bool childrenMade = false;
  // The position among the parent's children; renumbered when first asked after a change.
  mutable int row = 0;
  mutable bool rowsValid = true;  // of the children
  bool unsorted = false;          // children appended during an update
};

class TSymbolTreeModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  // Nodes deeper than this get no children: a record that contains itself opens only
  // this far, whatever a view asks for.
  static constexpr int kMaxDepth = 24;

  TSymbolTreeModel(TTreeKind kind, std::shared_ptr<TSlotSymbols> tables, QObject* parent = nullptr);

  TTreeKind Kind() const { return FKind; }
  // Copies of records that the children need live in the slot's arena.
  TSymbolArena& Arena() { return FTables->Garbage; }

  // Every node removed; records that pointed at one of them no longer do.
  void Clear();
  TTreeNode* AddCategory(const std::string& caption);
  // A new child of parent at its place: by name in the sorted trees, last otherwise.
  TTreeNode* AddNode(TTreeNode* parent, TNodeKind kind, tNodeData data);
  const std::vector<TTreeNode*>& Categories() const { return FRoot.children; }
  std::size_t NodeCount() const { return FNodes.size(); }

  // Between these, nodes are only appended; the end sorts the lists that grew, once each,
  // and tells the views once.
  void BeginUpdate();
  void EndUpdate();

  TTreeNode* NodeAt(const QModelIndex& index) const;
  QModelIndex IndexOf(const TTreeNode* node) const;
  // Makes the children of an identifier node if they are not there yet.
  void MakeChildren(TTreeNode* node);
  // The node's line as the tree shows it.
  std::string NodeText(TTreeNode* node) const;

  // Ascending by name (by type text when there is no name), ASCII letters without regard
  // to case.
  static bool NodeLess(const TTreeNode* a, const TTreeNode* b);

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDragActions() const override;

 private:
  bool Sorted() const { return FKind != TreeLocal; }
  TTreeNode* NewNode(TTreeNode* parent, TNodeKind kind, tNodeData data);
  int RowOf(const TTreeNode* node) const;
  bool MayHaveChildren(const TTreeNode* node) const;

  TTreeKind FKind;
  std::shared_ptr<TSlotSymbols> FTables;
  TTreeNode FRoot;
  std::deque<TTreeNode> FNodes;  // a node never moves
  int FUpdating = 0;
  std::vector<TTreeNode*> FUnsorted;
  TTreeNode* FMaking = nullptr;  // the node whose children are being made
  std::vector<TTreeNode*> FMade;
  QFont FFont;
};

}  // namespace zarvo
