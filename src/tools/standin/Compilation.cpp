/*
 * Resolves names through the scopes of one build and adds the system library's entries as
 * declarations. Resolve looks in the routine's own names, then the module's, then the interfaces
 * of the units the module uses from the last named to the first, and finally the system names; the
 * first hit is returned. AddSystemDeclarations fills the system scope that ends this chain.
 */
#include "Compilation.h"

namespace zarvo::standin {

// Only ASCII capitals are lowered; every other byte stays as it is.
std::string NameKey(std::string_view name) {
  std::string key(name);
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return key;
}

std::optional<TNameTarget> TCompilation::Resolve(std::string_view name, int module, int routine) const {
  const std::string key = NameKey(name);
  auto find = [&](const TNameMap& map) -> std::optional<TNameTarget> {
    const auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return it->second;
  };
  if (routine >= 0) {
    const auto scope = scopes.routine.find(routine);
    if (scope != scopes.routine.end())
      if (auto found = find(scope->second)) return found;
  }
  // A module index outside the model skips the module and unit scopes and goes straight to the
  // system names.
  if (module >= 0 && static_cast<std::size_t>(module) < model.modules.size()) {
    if (auto found = find(scopes.module[static_cast<std::size_t>(module)])) return found;
    const std::vector<int>& used = model.modules[static_cast<std::size_t>(module)].usedModules;
    for (auto it = used.rbegin(); it != used.rend(); ++it)
      if (auto found = find(scopes.interface[static_cast<std::size_t>(*it)])) return found;
  }
  return find(scopes.system);
}

void AddSystemDeclarations(TCompilation& c, const TSystemLibrary& library, const TDevice& device) {
  auto add = [&](const TSystemEntry& entry) {
    TDecl d;
    d.name = entry.name;
    d.pos = {c.systemFile, entry.line, 0};
    switch (entry.kind) {
      case TSystemEntry::Kind::Var: d.kind = TDeclKind::Var; break;
      case TSystemEntry::Kind::Const: d.kind = TDeclKind::Const; break;
      case TSystemEntry::Kind::Proc: d.kind = TDeclKind::Proc; break;
      case TSystemEntry::Kind::Func: d.kind = TDeclKind::Func; break;
    }
    // Each variable or constant gets a type of its own carrying the entry's keyword; the entry's
    // value becomes a variable's address or a constant's integer value.
    if (d.kind == TDeclKind::Var || d.kind == TDeclKind::Const) {
      c.model.types.push_back({});
      c.model.types.back().keyword = entry.keyword;
      d.type = static_cast<int>(c.model.types.size()) - 1;
    }
    if (d.kind == TDeclKind::Var) d.address = entry.value;
    if (d.kind == TDeclKind::Const) d.value = {TConstValue::Kind::Int, entry.value, 0, {}};
    d.declText = entry.declText;
    d.hasBody = IsRoutine(d.kind);
    const int index = static_cast<int>(c.model.decls.size());
    c.model.decls.push_back(std::move(d));
    c.model.systemDecls.push_back(index);
    // emplace keeps an existing key, so the first entry stays when a name occurs twice, and the
    // device's registers are added before the common library entries.
    c.scopes.system.emplace(NameKey(entry.name), TNameTarget{index, -1});
  };
  for (const TSystemEntry& entry : device.registers) add(entry);
  for (const TSystemEntry& entry : library.common) add(entry);
}

}  // namespace zarvo::standin
