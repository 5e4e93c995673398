/*
 * Builds the identifier nodes of the symbol trees and their children, one level at a time.
 * AddSymbolNode fills a node's name, type and detail slots from its record and links the record
 * back to the tree and node. The tree model calls HasChildNodes and AddChildNodes when a node
 * first opens. The helpers then create the children from copies of records in the tree's arena,
 * each copy given its own address, type or link, so the original records stay as they were read.
 * TreeGetText joins the detail slots into the shown line and marks routines without an entry
 * address as removed.
 */
#include "ui/symbols/SymbolNodes.h"

#include <algorithm>

#include "core/symbols/SymbolValueText.h"

namespace zarvo {

namespace {

std::string TypeName(TVarType type) { return std::string(VarTypeName(type)); }

// Only the 8- and 16-bit set types count; both get a SetValue child.
bool IsBitSet(TVarType type) { return type == dtBitSet8 || type == dtBitSet16; }

// Routines show their name alone in TreeGetText, without " : type".
bool IsRoutineKind(tTypDesc kind) { return kind == tdProc || kind == tdFunc || kind == tdProcess; }

// Addresses of hostile files may be anywhere; they wrap instead of overflowing.
int64_t AddWrapped(int64_t address, int64_t bytes) {
  // The sum is taken in unsigned arithmetic, so it wraps modulo 2^64 and the cast brings it back
  // to a signed value.
  return static_cast<int64_t>(static_cast<uint64_t>(address) + static_cast<uint64_t>(bytes));
}

// Both live-value slots start at -1 (none); a builder sets one only where a running value would
// fill a detail slot.
tNodeData IdentifierData() {
  tNodeData d;
  d.ndValIdx = d.ndValIdx1 = -1;
  return d;
}

// The value of an immediate or "ROM" into ndStrings[text]; for any other location a live
// value would fill that place, which ndValIdx names.
void LocationDetail(tNodeData& d, const tSymbDef& r, const std::string& value, int text, int slot) {
  // For example, AddSymbolNode passes text 2 and slot 2: an immediate shows its value after "=", a
  // "ROM" location shows "ROM" there, and any other location leaves the text empty and names slot
  // 2 for a live value.
  if (r.vVarLoc == lcImm)
    d.ndStrings[text] = value;
  else if (r.vVarLoc == lcRom)
    d.ndStrings[text] = "ROM";
  else
    d.ndValIdx = slot;
}

// Only immediates have a value known from the file; for every other location the text is empty.
std::string ValueText(const tSymbDef& r) { return r.vVarLoc == lcImm ? FormatSymbolValue(r) : std::string(); }

// A bit set without an enumeration gets an empty detail.
std::string EnumName(const tSymbDef& r) { return r.vEnumDef ? r.vEnumDef->enName : std::string(); }

// Entry 0 of the member list is not a member. A record has members only if entry 1 exists and is
// not null.
bool HasMembers(const tSymbDef& r) { return r.vSubDef && r.vSubDef->size() > 1 && (*r.vSubDef)[1]; }

// The step from one member's address to the next in AddMembers: a pointer takes 2 bytes, arrays
// and pipes the byte count of their array definition, everything else vBytes.
int64_t MemberSize(const tSymbDef& member) {
  switch (member.vVarType) {
    case dtPointer: return 2;
    case dtArray:
    case dtPipe: return ArrDefOf(member).aBytes;
    default: return member.vBytes;
  }
}

// The copy comes from the tree's arena. Its tree and node links are cleared, so it never claims
// the node of the record it was copied from.
pSymbDef CopyOf(TSymbolTreeModel& tree, const tSymbDef& source) {
  const pSymbDef copy = tree.Arena().NewSymbol();
  *copy = source;
  copy->vTree = copy->vNode = nullptr;
  return copy;
}

void AddPointerTarget(TSymbolTreeModel& tree, TTreeNode* node, tSymbDef& pointer) {
  // The target is the dtPtrRef copy that AddSymbolNode made for this pointer; without one there is
  // no child.
  const pSymbDef target = pointer.vPtrRef;
  if (!target) return;
  // The target points back at the pointer node's record. For a pointer that is a pipe element or
  // member copy, this replaces the link to the original record.
  target->vPtrRef = &pointer;
  const std::string value = ValueText(pointer);
  tNodeData d = IdentifierData();
  d.ndSymbDef = target;
  d.ndStrings[1] = TypeName(pointer.vSubType);
  if (target->vVarLoc == lcImm)
    d.ndStrings[2] = value;
  else if (target->vVarLoc == lcRom)
    target->vValue = pointer.vValue;
  LocationDetail(d, *target, value, 3, 0);
  switch (pointer.vSubType) {
    case dtPointer:
    case dtPipe:
    case dtPtrRef:
    case dtArray:
    case dtRecord: d.ndStrings[2] = target->vSymbDef ? target->vSymbDef->vName : "???"; break;
    case dtBitSet8:
    case dtBitSet16: d.ndStrings[2] = EnumName(*target); break;
    default:
      d.ndStrings[2] = target->vVarLoc == lcImm ? value : target->vVarLoc == lcRom ? "ROM" : "...";
      d.ndValIdx = 2;
      d.ndValInv1 = true;
      break;
  }
  tree.AddNode(node, TNodeKind::PointerTarget, std::move(d));
}

// The value of a bit set that a pointer points at.
void AddTargetSetValue(TSymbolTreeModel& tree, TTreeNode* node, tSymbDef& target) {
  // The child of a pointer target whose subtype is a bit set. The value goes to slot 3, or the
  // second live slot 0 when it is only known at run time.
  tNodeData d = IdentifierData();
  d.ndSymbDef = &target;
  d.ndValInv1 = true;
  if (target.vVarLoc == lcImm)
    d.ndStrings[3] = FormatSymbolValue(target);
  else if (target.vVarLoc == lcRom)
    d.ndStrings[3] = "ROM";
  else
    d.ndValIdx1 = 0;
  tree.AddNode(node, TNodeKind::SetValue, std::move(d));
}

void AddDimensions(TSymbolTreeModel& tree, TTreeNode* node, tSymbDef& r) {
  const tArrDef& a = ArrDefOf(r);
  // A pointer to an array links to itself, so a value read through it finds the pointer record.
  if (r.vVarType == dtPointer) r.vPtrRef = &r;
  tNodeData d = IdentifierData();
  d.ndSymbDef = &r;
  // The dimensions node records 3 as its element index.
  d.ndArrIdx = 3;
  // a[0..9] and [0..3] make a[0..9, 0..3].
  std::string name = r.vName + a.aString[0];
  // The loop stops at the first empty dimension string. Each further string loses its opening
  // bracket, and the name loses its closing one. Worked through: "a" + "[0..9]" gives "a[0..9]";
  // pop_back gives "a[0..9"; adding ", " + "0..3]" gives "a[0..9, 0..3]".
  for (std::size_t k = 1; k < a.aString.size() && !a.aString[k].empty(); ++k) {
    if (!name.empty()) name.pop_back();
    name += ", " + a.aString[k].substr(1);
  }
  d.ndStrings[0] = std::move(name);
  d.ndStrings[1] = "of " + TypeName(r.vSubType);
  // Only for an array of pointers with a known element record.
  if (r.vSubType == dtPointer && a.aSymbDef) d.ndStrings[2] = "to " + TypeName(a.aSymbDef->vVarType);
  tree.AddNode(node, TNodeKind::Dimensions, std::move(d));
}

void AddSetValue(TSymbolTreeModel& tree, TTreeNode* node, tSymbDef& r) {
  tNodeData d = IdentifierData();
  d.ndSymbDef = &r;
  LocationDetail(d, r, ValueText(r), 3, 0);
  tree.AddNode(node, TNodeKind::SetValue, std::move(d));
}

// Each member through a copy at its own address in the record's location; the members
// follow each other without gaps.
void AddMembers(TSymbolTreeModel& tree, TTreeNode* node, tSymbDef& r) {
  if (!HasMembers(r)) return;
  const tSubDef& members = *r.vSubDef;
  // Members reached through a pointer have addresses counted from 0, relative to the pointed-at
  // memory, and link to the pointer record. The members of a plain record start at the record's
  // address and share its pointer link.
  const bool pointerParent = r.vVarType == dtPointer;
  int64_t address = pointerParent ? 0 : r.vAdr;
  // With a member list of size 4, entries 1 to 3 are shown; a longer list stops at entry 128. A
  // null entry ends the list early.
  const std::size_t last = std::min<std::size_t>(members.size() - 1, kMaxRecordMembers);
  for (std::size_t i = 1; i <= last && members[i]; ++i) {
    const tSymbDef& member = *members[i];
    const pSymbDef copy = CopyOf(tree, member);
    copy->vVarLoc = r.vVarLoc;
    copy->vTypDesc = r.vTypDesc;
    copy->vAdr = address;
    copy->vPtrRef = pointerParent ? &r : r.vPtrRef;
    // Each member copy becomes an ordinary Symbol node, so a member that is itself structured
    // opens further on demand.
    AddSymbolNode(tree, copy, node, 0);
    // The address advances by the original member's size, not the copy's. For example, at record
    // address 100, a pointer member at 100 moves the next member to 102.
    address = AddWrapped(address, MemberSize(member));
  }
}

// The elements follow the pipe's five bytes of administration.
void AddPipeElements(TSymbolTreeModel& tree, TTreeNode* node, tSymbDef& pipe) {
  // A negative count shows no elements, and any count above kMaxPipeElements shows that many.
  const int count = std::clamp(pipe.vPipeCnt, 0, kMaxPipeElements);
  const int64_t size = pipe.vSubType == dtArray ? ArrDefOf(pipe).aBytes : pipe.vBytes;
  // With vAdr 100 and 2-byte elements, the elements sit at 105, 107, 109 and so on.
  int64_t address = AddWrapped(pipe.vAdr, 5);
  for (int i = 0; i < count; ++i) {
    const pSymbDef element = CopyOf(tree, pipe);
    // Each element is a copy of the pipe retyped to the pipe's subtype, so HasChildNodes treats it
    // as a record or array of its own.
    element->vVarType = pipe.vSubType;
    element->vSubType = dtNone;
    element->vAdr = address;
    address = AddWrapped(address, size);
    tNodeData d = IdentifierData();
    d.ndSymbDef = element;
    d.ndArrIdx = i;
    // Element 0 is the one marked as the pipe's output.
    d.ndPipeOutp = i == 0;
    d.ndStrings[0] = TypeName(element->vVarType);
    if (element->vVarType == dtArray) {
      d.ndStrings[1] = "Array";
    } else if (element->vVarType != dtRecord) {
      d.ndValIdx = 1;
      if (element->vVarType == dtNone) d.ndStrings[1] = "???";
    }
    TTreeNode* child = tree.AddNode(node, TNodeKind::PipeElement, std::move(d));
    // Unlike AddSymbolNode's nodes, the link is set after the node exists, because the node data
    // is built first.
    element->vTree = &tree;
    element->vNode = child;
  }
}

std::string WithoutExtension(const std::string& path) {
  // Only a dot after the last path separator counts: "unit.pas" gives "unit", while "dir.x/unit"
  // stays whole.
  const std::size_t dot = path.find_last_of(".\\/");
  return dot != std::string::npos && path[dot] == '.' ? path.substr(0, dot) : path;
}

}  // namespace

// The name, type and detail slots are filled from the record's type before the node is added,
// since AddNode sorts by slot 0 (or slot 1).
TTreeNode* AddSymbolNode(TSymbolTreeModel& tree, pSymbDef record, TTreeNode* parent, int elementIndex) {
  tSymbDef& r = *record;
  tNodeData d = IdentifierData();
  d.ndArrIdx = elementIndex;
  d.ndStrings[0] = r.vName;
  d.ndStrings[1] = TypeName(r.vVarType);
  switch (r.vVarType) {
    case dtPointer: {
      d.ndStrings[2] = TypeName(r.vSubType);
      // The pointer gets its target here, as a dtPtrRef copy of itself linked both ways.
      // HasChildNodes relies on this link to offer the pointer a child.
      const pSymbDef target = CopyOf(tree, r);
      target->vVarType = dtPtrRef;
      target->vVarMode = DefaultVarMode(r.vSubType);
      target->vPtrRef = record;
      r.vPtrRef = target;
      break;
    }
    case dtArray: d.ndStrings[2] = TypeName(r.vSubType); break;
    case dtBitSet8:
    case dtBitSet16: d.ndStrings[2] = EnumName(r); break;
    case dtPipe:
      d.ndStrings[2] = TypeName(r.vSubType);
      // A pipe starts with "0" in slot 3, and its node records 4 as its element index.
      d.ndStrings[3] = "0";
      d.ndArrIdx = 4;
      break;
    case dtFile:
      // A file shows its subtype in slot 3 and names slot 2 for a live value.
      d.ndStrings[3] = TypeName(r.vSubType);
      d.ndValIdx = 2;
      break;
    case dtNone:
    case dtRecord:
    case dtProc:
    case dtFunc:
    case dtProcess:
    case dtTask:
    case dtPtrRef: break;
    // Every plain value type shows its location detail in slot 2 and names slot 2 as its live
    // slot.
    default: LocationDetail(d, r, ValueText(r), 2, 2); break;
  }
  d.ndSymbDef = record;
  TTreeNode* node = tree.AddNode(parent, TNodeKind::Symbol, std::move(d));
  // The record remembers its node; TSymbolTreeModel::Clear clears the link when the node goes.
  r.vTree = &tree;
  r.vNode = node;
  return node;
}

bool HasChildNodes(const TTreeNode& node) {
  const pSymbDef r = node.data.ndSymbDef;
  if (!r) return false;
  switch (node.kind) {
    case TNodeKind::Symbol:
      switch (r->vVarType) {
        // HasChildNodes only answers from the record; AddChildNodes builds the children.
        case dtPointer: return r->vPtrRef != nullptr;
        case dtArray: return ArrDefOf(*r).aLevE1 > 0;
        case dtBitSet8:
        case dtBitSet16: return true;
        case dtRecord: return HasMembers(*r);
        case dtPipe: return r->vPipeCnt > 0;
        default: return false;
      }
    // A pointer target has a child only when its subtype is a bit set (AddTargetSetValue).
    case TNodeKind::PointerTarget: return IsBitSet(r->vSubType);
    case TNodeKind::PipeElement:
      // A pipe element opens only when it is a record with members or an array with dimensions.
      return (r->vVarType == dtRecord && HasMembers(*r)) || (r->vVarType == dtArray && ArrDefOf(*r).aLevE1 > 0);
    default: return false;
  }
}

void AddChildNodes(TSymbolTreeModel& tree, TTreeNode* node) {
  // The same test guards the record access below; a node without a record never reaches it.
  if (!HasChildNodes(*node)) return;
  tSymbDef& r = *node->data.ndSymbDef;
  switch (node->kind) {
    case TNodeKind::Symbol:
    case TNodeKind::PipeElement:
      switch (r.vVarType) {
        case dtPointer: AddPointerTarget(tree, node, r); break;
        case dtArray: AddDimensions(tree, node, r); break;
        case dtBitSet8:
        case dtBitSet16: AddSetValue(tree, node, r); break;
        case dtRecord: AddMembers(tree, node, r); break;
        case dtPipe: AddPipeElements(tree, node, r); break;
        default: break;
      }
      break;
    case TNodeKind::PointerTarget: AddTargetSetValue(tree, node, r); break;
    default: break;
  }
}

// Category and root nodes show their caption. The name, type and detail slots are joined as "name
// : type=detail d3 d4 [unit] mark".
std::string TreeGetText(TTreeNode& node, TTreeKind tree) {
  tNodeData& d = node.data;
  if (node.kind == TNodeKind::Category || node.kind == TNodeKind::Root) return d.ndText;
  const pSymbDef r = d.ndSymbDef;
  std::string text;
  if (r && IsRoutineKind(r->vTypDesc)) {
    text = d.ndStrings[0];
    // The code part gave the routine no entry: the optimiser removed it.
    if (r->vAdr == 0) {
      d.ndStrings[5] = "<REMOVED>";
      r->vRemoved = true;
    }
  } else {
    text = d.ndStrings[0] + " : " + d.ndStrings[1];
  }
  if (!d.ndStrings[2].empty()) text += "=" + d.ndStrings[2];
  if (!d.ndStrings[3].empty()) text += " " + d.ndStrings[3];
  if (!d.ndStrings[4].empty()) text += " " + d.ndStrings[4];
  // Only the Project tree shows the declaring unit of exported identifiers, without its extension.
  if (tree == TreeProject && r && r->vExported) text += " [" + WithoutExtension(r->vUnit) + "]";
  if (!d.ndStrings[5].empty()) text += " " + d.ndStrings[5];
  return text;
}

}  // namespace zarvo
