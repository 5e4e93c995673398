/*
 * Checks a project model once it has been read. The checks work out the byte size of every type,
 * report global names declared in more than one module, and refuse the first flash constant, RAM
 * variable or EEPROM variable that does not fit the device. They also mark which declarations are
 * referenced and which routine bodies can be reached from top-level code, interrupts and
 * processes. CheckProject runs these steps in order, and it fills c.typeSizes before the layout
 * checks read it. Declarations that nothing references become hints.
 */
#include "ProjectChecks.h"

#include <algorithm>
#include <unordered_map>

#include "core/symbols/SymbolRecords.h"

namespace zarvo::standin {

// Starts with the system declarations, then adds a unit's interface or a program's implementation.
// Entries with a header index are left out, so a routine with a separate header is counted only
// once.
std::vector<int> GlobalDeclarations(const TCompilation& c) {
  std::vector<int> global = c.model.systemDecls;
  for (const TModule& m : c.model.modules) {
    const std::vector<int>& part = m.isUnit ? m.interfaceDecls : m.implDecls;
    for (int d : part)
      if (c.model.decls[static_cast<std::size_t>(d)].header < 0) global.push_back(d);
  }
  return global;
}

namespace {

// The result never exceeds kHugeSize, so a huge layout stays at the cap instead of growing without
// bound.
int64_t CappedSum(int64_t a, int64_t b) { return std::min(a + b, kHugeSize); }

// A zero or negative factor gives 0. The division test spots a product beyond the cap before
// multiplying, so a*b is only computed when it fits.
int64_t CappedProduct(int64_t a, int64_t b) {
  if (a <= 0 || b <= 0) return 0;
  return a > kHugeSize / b ? kHugeSize : std::min(a * b, kHugeSize);
}

}  // namespace

std::vector<int64_t> TypeSizes(const TProjectModel& model) {
  // A type only names types made before it (pointers cost two bytes whatever they point
  // at), so one pass in order knows every size without recursion.
  std::vector<int64_t> sizes(model.types.size(), 0);
  // Keywords without a positive byte count fall back to 256 bytes for STRING and 1 byte for
  // anything else.
  auto keywordSize = [](const std::string& k) -> int64_t {
    if (const int32_t bytes = VarTypeBytes(KeywordVarType(k)); bytes > 0) return bytes;
    // The symbol file gives a string its length, not a size of its own.
    return k == "STRING" ? 256 : 1;
  };
  for (std::size_t i = 0; i < model.types.size(); ++i) {
    const TTypeSpec& t = model.types[i];
    int64_t size = 0;
    // A negative index, or a type not placed before this one, counts as zero bytes. This way a
    // forward or self reference never reads a size that is not filled in yet.
    auto sizeOf = [&](int type) {
      return type >= 0 && static_cast<std::size_t>(type) < i ? sizes[static_cast<std::size_t>(type)] : 0;
    };
    switch (t.kind) {
      case TTypeKind::Simple: size = keywordSize(t.keyword); break;
      case TTypeKind::Pointer: size = 2; break;
      case TTypeKind::String: size = t.length + 1; break;
      // An enum with more than 256 members needs two bytes.
      case TTypeKind::Enum: size = t.members.size() > 256 ? 2 : 1; break;
      case TTypeKind::Set: size = 2; break;
      case TTypeKind::Named:
        if (t.target >= 0) size = sizeOf(model.decls[static_cast<std::size_t>(t.target)].type);
        break;
      case TTypeKind::Array: {
        int64_t count = 1;
        // The element counts of all dimensions are multiplied. For example, dims of 10 and 4 with
        // a 2-byte element give 80 bytes.
        for (const auto& dim : t.dims) count = CappedProduct(count, dim.second);
        size = CappedProduct(count, sizeOf(t.element));
        break;
      }
      case TTypeKind::Record:
        for (int f : t.fields) size = CappedSum(size, sizeOf(model.decls[static_cast<std::size_t>(f)].type));
        break;
    }
    // This overrides the size of 2 set in the switch. A set over an enum with at most 8 members
    // takes 1 byte. A set without a target keeps 2 bytes.
    if (t.kind == TTypeKind::Set && t.target >= 0) {
      const int enumType = model.decls[static_cast<std::size_t>(t.target)].type;
      size = enumType >= 0 && model.types[static_cast<std::size_t>(enumType)].members.size() <= 8 ? 1 : 2;
    }
    sizes[i] = size;
  }
  return sizes;
}

namespace {

void GlobalDuplicates(TCompilation& c) {
  std::unordered_map<std::string, int> seen;
  for (int index : GlobalDeclarations(c)) {
    const TDecl& d = c.model.decls[static_cast<std::size_t>(index)];
    // The first declaration of each name key is kept. Later ones are only compared against it.
    const auto [it, added] = seen.emplace(NameKey(d.name), index);
    if (added) continue;
    const TDecl& first = c.model.decls[static_cast<std::size_t>(it->second)];
    // Names twice in one module were reported when the module was read.
    if (first.module == d.module) continue;
    const std::string where = first.module < 0 ? "the system library"
                                               : "unit " + c.model.modules[static_cast<std::size_t>(first.module)].name;
    c.messages.Error(d.pos, "duplicate identifier " + Quoted(d.name) + ", already declared in " + where);
  }
}

// The constants kept in flash are laid out byte by byte: the first that no longer fits
// beside the others is refused.
void FlashConstants(TCompilation& c) {
  // Without a device there are no limits to check.
  if (!c.device) return;
  const std::vector<int64_t>& sizes = c.typeSizes;
  int64_t total = 0;
  for (const TDecl& d : c.model.decls) {
    if (d.kind != TDeclKind::Const || !d.romConst || d.module < 0) continue;
    // A string constant takes its length plus one byte. Any other constant takes its type size, at
    // least 1 byte.
    const int64_t size = d.value.kind == TConstValue::Kind::Str
                             ? static_cast<int64_t>(d.value.s.size() + 1)
                             : std::max<int64_t>(1, d.type >= 0 ? sizes[static_cast<std::size_t>(d.type)] : 0);
    total = CappedSum(total, size);
    // Returning here means only the first constant that overflows is reported.
    if (total > c.device->flash) {
      c.messages.Error(d.pos, "constant " + Quoted(d.name) + " does not fit into the flash of " + c.device->name);
      return;
    }
  }
}

// The variables are laid out in RAM one after the other from its start: the first that
// reaches past its last byte is refused.
void RamVariables(TCompilation& c) {
  if (!c.device) return;
  // end is one past the last byte used so far, and ramEnd is the last usable byte. With ramStart
  // 96 and ramEnd 99, four 1-byte variables reach end 100 and pass, but a fifth reaches 101 and is
  // refused.
  int64_t end = c.device->ramStart;
  for (int index : RamVariables(c.model)) {
    const TDecl& d = c.model.decls[static_cast<std::size_t>(index)];
    end = CappedSum(end, std::max<int64_t>(1, d.type >= 0 ? c.typeSizes[static_cast<std::size_t>(d.type)] : 0));
    if (end > c.device->ramEnd + 1) {
      c.messages.Error(d.pos, "variable " + Quoted(d.name) + " does not fit into the RAM of " + c.device->name);
      return;
    }
  }
}

// The EEPROM variables likewise from the EEPROM's first byte.
void EEpromVariables(TCompilation& c) {
  if (!c.device) return;
  int64_t end = 0;
  for (int index : EEpromVariables(c.model)) {
    const TDecl& d = c.model.decls[static_cast<std::size_t>(index)];
    end = CappedSum(end, std::max<int64_t>(1, d.type >= 0 ? c.typeSizes[static_cast<std::size_t>(d.type)] : 0));
    // eeprom is a byte count, so end may equal it exactly.
    if (end > c.device->eeprom) {
      c.messages.Error(d.pos, "variable " + Quoted(d.name) + " does not fit into the EEPROM of " + c.device->name);
      return;
    }
  }
}

// The routine that has the body: a header stands for its definition.
int Body(const TProjectModel& model, int decl) {
  const TDecl& d = model.decls[static_cast<std::size_t>(decl)];
  return d.definition >= 0 ? d.definition : decl;
}

}  // namespace

// Collects module-level Vars of both parts that are not marked eeprom, plus the Var locals of
// processes. Locals of other routines are not included.
std::vector<int> RamVariables(const TProjectModel& model) {
  std::vector<int> ram;
  for (const TModule& m : model.modules) {
    for (const std::vector<int>* part : {&m.interfaceDecls, &m.implDecls}) {
      for (int index : *part) {
        const TDecl& d = model.decls[static_cast<std::size_t>(index)];
        if (d.kind == TDeclKind::Var && !d.eeprom) ram.push_back(index);
        if (d.kind != TDeclKind::Process) continue;
        for (int local : d.locals)
          if (model.decls[static_cast<std::size_t>(local)].kind == TDeclKind::Var) ram.push_back(local);
      }
    }
  }
  return ram;
}

// Keeps every declaration flagged eeprom in either part, whatever its kind.
std::vector<int> EEpromVariables(const TProjectModel& model) {
  std::vector<int> eeprom;
  for (const TModule& m : model.modules)
    for (const std::vector<int>* part : {&m.interfaceDecls, &m.implDecls})
      for (int index : *part)
        if (model.decls[static_cast<std::size_t>(index)].eeprom) eeprom.push_back(index);
  return eeprom;
}

void CheckProject(TCompilation& c) {
  c.typeSizes = TypeSizes(c.model);
  GlobalDuplicates(c);
  FlashConstants(c);
  RamVariables(c);
  EEpromVariables(c);
  TProjectModel& model = c.model;
  std::vector<std::vector<int>> calls(model.decls.size());
  std::vector<int> roots;
  for (const TReference& ref : model.references) {
    // References that do not resolve are skipped and mark nothing.
    const auto target = c.Resolve(ref.name, ref.module, ref.routine);
    if (!target) continue;
    const int decl = target->decl;
    TDecl& d = model.decls[static_cast<std::size_t>(decl)];
    if (IsRoutine(d.kind)) {
      const int callee = Body(model, decl);
      // This continue also skips the used marking, so a routine referenced only from its own body
      // is still reported as unused.
      if (ref.routine >= 0 && Body(model, ref.routine) == callee) continue;  // a routine calling itself
      // A reference from outside any routine makes its callee a root. Edges always run between
      // bodies, so headers never appear in the graph.
      if (ref.routine >= 0)
        calls[static_cast<std::size_t>(Body(model, ref.routine))].push_back(callee);
      else
        roots.push_back(callee);
    }
    // The header and the definition share the used flag, so the hint pass finds either one marked.
    d.used = true;
    if (d.header >= 0) model.decls[static_cast<std::size_t>(d.header)].used = true;
    if (d.definition >= 0) model.decls[static_cast<std::size_t>(d.definition)].used = true;
  }
  // Interrupts and processes run without being called.
  for (std::size_t i = 0; i < model.decls.size(); ++i) {
    const TDecl& d = model.decls[i];
    if ((d.kind == TDeclKind::Interrupt || d.kind == TDeclKind::Process) && d.hasBody)
      roots.push_back(static_cast<int>(i));
  }
  // Depth-first walk with an explicit stack. The reachable flag stops cycles between routines from
  // looping forever.
  while (!roots.empty()) {
    const int r = roots.back();
    roots.pop_back();
    TDecl& d = model.decls[static_cast<std::size_t>(r)];
    if (d.reachable) continue;
    d.reachable = true;
    for (int callee : calls[static_cast<std::size_t>(r)]) roots.push_back(callee);
  }
  // Hints: the project's own declarations that nothing uses.
  for (const TDecl& d : model.decls) {
    // System declarations, referenced ones and definitions that have a header are skipped. A
    // routine with a header is hinted through that header only.
    if (d.module < 0 || d.used || d.header >= 0) continue;
    switch (d.kind) {
      case TDeclKind::Var: c.messages.Unused(d.pos, d.owner >= 0 ? "local Var" : "static Var", d.name); break;
      case TDeclKind::Const:
      case TDeclKind::Type: c.messages.Unused(d.pos, "Declaration", d.name); break;
      case TDeclKind::Proc: c.messages.Unused(d.pos, "Procedure", d.name); break;
      case TDeclKind::Func: c.messages.Unused(d.pos, "Function", d.name); break;
      default: break;
    }
  }
}

}  // namespace zarvo::standin
