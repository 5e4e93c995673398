/*
 * Implements a QAbstractItemModel over a deque of nodes that the model owns, with children made
 * lazily. hasChildren and canFetchMore ask HasChildNodes, and fetchMore calls MakeChildren, which
 * gathers the new nodes in FMade and inserts them as one announced batch. AddNode places each
 * child by NodeLess in sorted trees. Between BeginUpdate and EndUpdate, children are appended
 * instead and sorted once at the end under a single model reset. Rows are renumbered lazily per
 * parent, and TreeGetText supplies both the display text and the removed-routine colour.
 */
#include "ui/symbols/SymbolTreeModel.h"

#include <QColor>
#include <QMimeData>
#include <algorithm>

#include "ui/shared/PaletteColours.h"
#include "ui/symbols/SymbolNodes.h"

namespace zarvo {

namespace {

const QColor kMaroon(0x80, 0x00, 0x00);

const std::string& SortKey(const TTreeNode* node) {
  // Nodes without a name, such as pipe elements, sort by their type text.
  return node->data.ndStrings[0].empty() ? node->data.ndStrings[1] : node->data.ndStrings[0];
}

// Only A to Z are folded; bytes above 127 compare by their unsigned value.
unsigned char LowerAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

}  // namespace

TSymbolTreeModel::TSymbolTreeModel(TTreeKind kind, std::shared_ptr<TSlotSymbols> tables, QObject* parent)
    : QAbstractItemModel(parent), FKind(kind), FTables(std::move(tables)), FFont(QStringLiteral("Tahoma"), 9) {
  FRoot.childrenMade = true;
}

bool TSymbolTreeModel::NodeLess(const TTreeNode* a, const TTreeNode* b) {
  const std::string& x = SortKey(a);
  const std::string& y = SortKey(b);
  // For example, "abc" sorts before "ABD": the first two letters fold equal and c precedes d. A
  // name sorts before any longer name it begins.
  return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
    return LowerAscii(static_cast<unsigned char>(p)) < LowerAscii(static_cast<unsigned char>(q));
  });
}

void TSymbolTreeModel::Clear() {
  // The records outlive the nodes until the tables are freed; they forget them now.
  for (TTreeNode& node : FNodes) {
    const pSymbDef record = node.data.ndSymbDef;
    // Only a record whose link names this very node is reset, so a record shown by another tree
    // keeps its link there.
    if (record && record->vNode == &node) record->vTree = record->vNode = nullptr;
  }
  // Inside BeginUpdate/EndUpdate a reset is already open, so none is begun here.
  if (FUpdating == 0) beginResetModel();
  FRoot.children.clear();
  // The root has no children left, so there is nothing to renumber.
  FRoot.rowsValid = true;
  FUnsorted.clear();
  FNodes.clear();
  if (FUpdating == 0) endResetModel();
}

TTreeNode* TSymbolTreeModel::NewNode(TTreeNode* parent, TNodeKind kind, tNodeData data) {
  // A deque keeps every node's address stable as nodes are added. Parents, indexes and records
  // rely on that.
  TTreeNode& node = FNodes.emplace_back();
  node.data = std::move(data);
  node.parent = parent;
  node.kind = kind;
  node.depth = parent->depth + 1;
  // Category nodes get their children added directly, so they never fetch. Every other node starts
  // with its children not yet made.
  node.childrenMade = kind == TNodeKind::Category;
  return &node;
}

TTreeNode* TSymbolTreeModel::AddCategory(const std::string& caption) {
  tNodeData data;
  data.ndText = caption;
  return AddNode(&FRoot, TNodeKind::Category, std::move(data));
}

TTreeNode* TSymbolTreeModel::AddNode(TTreeNode* parent, TNodeKind kind, tNodeData data) {
  TTreeNode* node = NewNode(parent, kind, std::move(data));
  // While MakeChildren runs for this parent, children are only collected; MakeChildren sorts and
  // announces them as one batch.
  if (parent == FMaking) {
    FMade.push_back(node);
    return node;
  }
  std::vector<TTreeNode*>& children = parent->children;
  // Category nodes compare equal to each other: they keep their order.
  const bool sorted = Sorted() && parent != &FRoot;
  if (FUpdating > 0) {
    children.push_back(node);
    // A parent is queued for sorting once, when its second child arrives; one child needs no sort.
    if (sorted && !parent->unsorted && children.size() > 1) {
      parent->unsorted = true;
      FUnsorted.push_back(parent);
    }
    parent->rowsValid = false;
    return node;
  }
  // After the last node that does not sort behind the new one: the stable order.
  const auto at = sorted ? std::upper_bound(children.begin(), children.end(), node, NodeLess) : children.end();
  const int row = static_cast<int>(at - children.begin());
  // The parent's index must be taken before the insert, while its own row numbers are still right.
  beginInsertRows(IndexOf(parent), row, row);
  children.insert(children.begin() + row, node);
  parent->rowsValid = false;
  endInsertRows();
  return node;
}

void TSymbolTreeModel::BeginUpdate() {
  // Nested calls only count; the outermost begins the reset.
  if (FUpdating++ == 0) beginResetModel();
}

void TSymbolTreeModel::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate does nothing; inner calls only decrement.
  if (FUpdating == 0 || --FUpdating > 0) return;
  // A stable sort of the appended children gives the order that inserting each at its
  // place would have given.
  for (TTreeNode* parent : FUnsorted) {
    std::stable_sort(parent->children.begin(), parent->children.end(), NodeLess);
    parent->unsorted = false;
    parent->rowsValid = false;
  }
  FUnsorted.clear();
  endResetModel();
}

TTreeNode* TSymbolTreeModel::NodeAt(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != this) return nullptr;
  return static_cast<TTreeNode*>(index.internalPointer());
}

int TSymbolTreeModel::RowOf(const TTreeNode* node) const {
  const TTreeNode* parent = node->parent;
  // A parent renumbers all its children at once on the first row request after a change, so a load
  // of many nodes costs one pass.
  if (!parent->rowsValid) {
    for (std::size_t i = 0; i < parent->children.size(); ++i) parent->children[i]->row = static_cast<int>(i);
    parent->rowsValid = true;
  }
  return node->row;
}

QModelIndex TSymbolTreeModel::IndexOf(const TTreeNode* node) const {
  // The root and nodes without a parent map to the invalid index.
  if (!node || node == &FRoot || !node->parent) return {};
  return createIndex(RowOf(node), 0, const_cast<TTreeNode*>(node));
}

bool TSymbolTreeModel::MayHaveChildren(const TTreeNode* node) const {
  // Once the children are made, the answer is exact. Before that, the record decides, and nodes at
  // kMaxDepth or deeper never offer children.
  if (node->childrenMade) return !node->children.empty();
  return node->depth < kMaxDepth && HasChildNodes(*node);
}

void TSymbolTreeModel::MakeChildren(TTreeNode* node) {
  // A node is marked made before any child is built, so a second fetch, or one nested inside
  // AddChildNodes, does nothing. Past the depth limit the node just stays childless.
  if (!node || node->childrenMade || FMaking) return;
  node->childrenMade = true;
  if (node->depth >= kMaxDepth) return;
  FMaking = node;
  FMade.clear();
  try {
    AddChildNodes(*this, node);
  } catch (...) {
    FMaking = nullptr;
    throw;
  }
  FMaking = nullptr;
  if (FMade.empty()) return;
  if (Sorted()) std::stable_sort(FMade.begin(), FMade.end(), NodeLess);
  // Inside an update the open reset covers the insertion, so no row signals are sent.
  if (FUpdating == 0) beginInsertRows(IndexOf(node), 0, static_cast<int>(FMade.size()) - 1);
  node->children = std::move(FMade);
  FMade.clear();
  node->rowsValid = false;
  if (FUpdating == 0) endInsertRows();
}

std::string TSymbolTreeModel::NodeText(TTreeNode* node) const { return TreeGetText(*node, FKind); }

QModelIndex TSymbolTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0 || row < 0) return {};
  const TTreeNode* node = parent.isValid() ? NodeAt(parent) : &FRoot;
  if (!node || row >= static_cast<int>(node->children.size())) return {};
  // The child's row is passed directly here, so no renumbering is needed.
  return createIndex(row, 0, node->children[static_cast<std::size_t>(row)]);
}

QModelIndex TSymbolTreeModel::parent(const QModelIndex& child) const {
  const TTreeNode* node = NodeAt(child);
  return node ? IndexOf(node->parent) : QModelIndex();
}

int TSymbolTreeModel::rowCount(const QModelIndex& parent) const {
  if (parent.column() > 0) return 0;
  const TTreeNode* node = parent.isValid() ? NodeAt(parent) : &FRoot;
  return node ? static_cast<int>(node->children.size()) : 0;
}

int TSymbolTreeModel::columnCount(const QModelIndex&) const { return 1; }

bool TSymbolTreeModel::hasChildren(const QModelIndex& parent) const {
  const TTreeNode* node = parent.isValid() ? NodeAt(parent) : &FRoot;
  return node && MayHaveChildren(node);
}

// Only nodes whose children are not made yet, and which may have some, can fetch.
bool TSymbolTreeModel::canFetchMore(const QModelIndex& parent) const {
  const TTreeNode* node = NodeAt(parent);
  return node && !node->childrenMade && MayHaveChildren(node);
}

void TSymbolTreeModel::fetchMore(const QModelIndex& parent) { MakeChildren(NodeAt(parent)); }

QVariant TSymbolTreeModel::data(const QModelIndex& index, int role) const {
  TTreeNode* node = NodeAt(index);
  if (!node) return {};
  switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(NodeText(node));
    case Qt::FontRole: return FFont;
    case Qt::ForegroundRole:
      // The palette's text colour, removed routines maroon (or as readable on a dark theme).
      if (node->kind == TNodeKind::Category) return {};
      // The text call runs TreeGetText for its side effect, which sets the removal mark in slot 5.
      NodeText(node);  // the text decides whether the routine counts as removed
      return node->data.ndStrings[5].empty() ? QVariant() : QVariant(TextColour(kMaroon));
    default: return {};
  }
}

Qt::ItemFlags TSymbolTreeModel::flags(const QModelIndex& index) const {
  const TTreeNode* node = NodeAt(index);
  if (!node) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (node->kind != TNodeKind::Category) flags |= Qt::ItemIsDragEnabled;
  return flags;
}

QStringList TSymbolTreeModel::mimeTypes() const { return {QString::fromLatin1(kIdentifierMimeType)}; }

QMimeData* TSymbolTreeModel::mimeData(const QModelIndexList& indexes) const {
  const TTreeNode* node = indexes.isEmpty() ? nullptr : NodeAt(indexes.front());
  // A drag carries the first selected node's name (slot 0); category nodes carry nothing.
  if (!node || node->kind == TNodeKind::Category) return nullptr;
  auto* mime = new QMimeData;
  mime->setData(QString::fromLatin1(kIdentifierMimeType), QByteArray::fromStdString(node->data.ndStrings[0]));
  return mime;
}

Qt::DropActions TSymbolTreeModel::supportedDragActions() const { return Qt::CopyAction; }

}  // namespace zarvo
