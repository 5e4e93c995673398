/*
 * Finds and loads the source files a build needs and decides the order of the modules.
 * CompileOrder walks the uses clauses depth first from the main file. UsesNames supplies each
 * file's unit names by scanning its raw tokens under the active conditional directives, and
 * UnitFile looks up and loads each name once, caching the result. FindInclude resolves include
 * names from the file that names them and reports a name that is missing or unreadable. EnterFile
 * reports the lexer's faults once per file, tracked in FEntered.
 */
#include "ModuleFiles.h"

#include "Conditionals.h"
#include "core/common/Text.h"

namespace zarvo::standin {

// The parts a condition leaves out name no units; faults of the conditions are told when
// the module is parsed.
std::vector<std::string> TModuleFiles::UsesNames(int file) const {
  std::vector<std::string> names;
  const TSourceFile& f = FComp.sources.File(file);
  TConditionals conditions(FComp.conditionals);
  bool inUses = false;
  for (const TSourceToken& t : f.tokens) {
    if (t.kind == tkDirective) {
      if (const auto directive = SplitDirective(f.Text(t))) conditions.Follow(*directive, {}, nullptr);
      continue;
    }
    if (!conditions.Active() || t.kind == tkSpace || t.kind == tkComment || t.kind == tkAsmComment) continue;
    // A uses list runs from the reserved word uses to the next reserved word or to a symbol other
    // than a comma. Every identifier in between is taken as a unit name.
    if (!inUses) {
      inUses = t.kind == tkReservedWord && EqualsNoCase(f.Text(t), "uses");
    } else if (t.kind == tkIdentifier) {
      names.emplace_back(f.Text(t));
    } else if (t.kind == tkReservedWord || (t.kind == tkSymbol && f.Text(t) != ",")) {
      inUses = false;
    }
  }
  return names;
}

// The order of the modules and their uses clauses ask for the same units: each name is
// looked for on disk once.
std::optional<int> TModuleFiles::UnitFile(std::string_view name) {
  // try_emplace adds an empty entry on first sight, so a name not found on disk is remembered as
  // nothing and is not searched again. Names that differ in case are separate keys.
  const auto [known, added] = FUnitFiles.try_emplace(std::string(name));
  if (!added) return known->second;
  if (const auto path = FFinder.unit(name)) known->second = FComp.sources.Load(*path);
  return known->second;
}

std::vector<int> TModuleFiles::CompileOrder(int mainFile) {
  std::vector<int> order;
  // The main file counts as seen from the start, so a unit that uses the main file does not visit
  // it again.
  std::unordered_set<int> seen{mainFile};
  struct TVisit {
    int file;
    std::vector<std::string> uses;
    std::size_t next = 0;
  };
  std::vector<TVisit> stack;
  stack.push_back({mainFile, UsesNames(mainFile)});
  while (!stack.empty()) {
    TVisit& top = stack.back();
    // A file is appended only after all of its uses are handled. If main uses A and A uses B, the
    // order is B, A, main. A cycle is cut at the file already seen, which then comes after the
    // file that uses it.
    if (top.next == top.uses.size()) {
      order.push_back(top.file);
      stack.pop_back();
      continue;
    }
    const std::string name = top.uses[top.next++];
    const auto file = UnitFile(name);
    if (!file || !seen.insert(*file).second) continue;
    stack.push_back({*file, UsesNames(*file)});
  }
  return order;
}

std::optional<int> TModuleFiles::FindInclude(const std::string& name, int fromFile, const TSourcePos& at) {
  const auto path = FFinder.include(name, FComp.sources.File(fromFile).path);
  if (!path) {
    FComp.messages.Error(at, "include file " + Quoted(name) + " not found");
    return std::nullopt;
  }
  const auto file = FComp.sources.Load(*path);
  if (!file) FComp.messages.Error(at, "include file " + Quoted(name) + " cannot be read");
  return file;
}

void TModuleFiles::EnterFile(int file) {
  // The insert fails for a file already entered, so its faults are reported only once.
  if (!FEntered.insert(file).second) return;
  const TSourceFile& f = FComp.sources.File(file);
  bool illegalSeen = false;
  for (const TSourceToken& t : f.tokens) {
    if (t.kind == tkError) {
      // Token lines are counted from 0 here, hence the +1. Every unterminated string is reported,
      // but only the first illegal control character of a file.
      FComp.messages.Error({file, static_cast<int>(t.line) + 1, t.start}, "unterminated string");
    } else if (t.kind == tkSymbol && !illegalSeen) {
      const auto ch = static_cast<unsigned char>(f.Text(t)[0]);
      if ((ch < 0x20 && ch != '\t') || ch == 0x7F) {
        illegalSeen = true;
        FComp.messages.Error({file, static_cast<int>(t.line) + 1, t.start},
                             "illegal character (code " + std::to_string(ch) + ")");
      }
    }
  }
  if (f.openComment) FComp.messages.Error(*f.openComment, "unterminated comment");
}

}  // namespace zarvo::standin
