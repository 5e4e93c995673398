/*
 * Maps a declaration kind to one of four groups, then looks that group up in per-tree tables of
 * category nodes, with a separate row for exported Unit identifiers.
 */
#include "ui/workspace/SymbolCategories.h"

namespace zarvo {

namespace {

enum TGroup { Types, Vars, Consts, Funcs };

// The group of a declaration kind; locals have none. The System tree shows no processes.
int GroupOf(tTypDesc kind, bool systemTree) {
  switch (kind) {
    case tdType: return Types;
    case tdVar:
    case tdEEprom:
    case tdBData: return Vars;
    case tdConst:
    case tdImm: return Consts;
    case tdProc:
    case tdFunc: return Funcs;
    case tdProcess: return systemTree ? -1 : Funcs;
    default: return -1;
  }
}

// Rows are trees 0 to 2; columns follow TGroup, not the order of TCategoryNode.
constexpr TCategoryNode kNodes[3][4] = {
    {NodeSysTypes, NodeSysVars, NodeSysConst, NodeSysFuncs},
    {NodeProjTypes, NodeProjVars, NodeProjConst, NodeProjFuncs},
    {NodeUnitTypes, NodeUnitVars, NodeUnitConst, NodeUnitFuncs},
};
constexpr TCategoryNode kExported[4] = {NodeUnitTypesX, NodeUnitVarsX, NodeUnitConstX, NodeUnitFuncsX};

}  // namespace

int CategoryFor(int tree, tTypDesc kind, bool exported) {
  if (tree < 0 || tree > 2) return -1;
  const int group = GroupOf(kind, tree == 0);
  if (group < 0) return -1;
  // The exported flag matters for the Unit tree only. Tree 2 with tdVar gives NodeUnitVarsX when
  // exported and NodeUnitVars when not; tree 0 with tdProcess gives -1.
  return tree == 2 && exported ? kExported[group] : kNodes[tree][group];
}

}  // namespace zarvo
