#pragma once
// The category nodes of a slot's four symbol trees, and the one that receives an
// identifier of a given kind.
#include <array>

#include "core/symbols/SymbolRecords.h"

namespace zarvo {

struct TTreeNode;

enum TCategoryNode {
  NodeSysConst,
  NodeSysTypes,
  NodeSysVars,
  NodeSysFuncs,
  NodeProjConst,
  NodeProjTypes,
  NodeProjVars,
  NodeProjFuncs,
  NodeUnitConstX,
  NodeUnitTypesX,
  NodeUnitVarsX,
  NodeUnitFuncsX,
  NodeUnitConst,
  NodeUnitTypes,
  NodeUnitVars,
  NodeUnitFuncs,
  NodeLocalVars,
  NodeLocalTypes,
  NodeLocalConst,
  kCategoryNodes
};

// Per slot: the category nodes, nothing while a tree has none.
using TCategoryHandles = std::array<TTreeNode*, kCategoryNodes>;

// The category node of the System, Project or Unit tree (0, 1, 2) for an identifier of
// this kind; -1 when that tree does not show such identifiers.
int CategoryFor(int tree, tTypDesc kind, bool exported);

}  // namespace zarvo
