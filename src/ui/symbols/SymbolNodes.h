#pragma once
// Identifier nodes of the symbol trees: the node of a record with its name, type and
// detail texts, the children of structured identifiers (pointer targets, array
// dimensions, bit-set values, record members with their addresses, pipe elements) and
// the line a node shows.
#include <string>

#include "ui/symbols/SymbolTreeModel.h"

namespace zarvo {

// A pipe shows at most this many elements, however many its record claims.
inline constexpr int kMaxPipeElements = 1024;
// A record shows at most this many members (entries 1 to 128 of its member list).
inline constexpr int kMaxRecordMembers = 128;

// AddSymbolNode: the node of a record as the last child of parent (at its place by name
// in the sorted trees); elementIndex goes to ndArrIdx. The record remembers the tree and
// the node; a pointer gets its target record in vPtrRef.
TTreeNode* AddSymbolNode(TSymbolTreeModel& tree, pSymbDef record, TTreeNode* parent, int elementIndex);

// Whether the node gets children, and making them (one level).
bool HasChildNodes(const TTreeNode& node);
void AddChildNodes(TSymbolTreeModel& tree, TTreeNode* node);

// TreeGetText: the line of a node. A routine without an entry address is marked removed
// on the way (ndStrings[5] and the record's vRemoved).
std::string TreeGetText(TTreeNode& node, TTreeKind tree);

}  // namespace zarvo
