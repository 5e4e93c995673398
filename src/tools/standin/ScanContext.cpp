/*
 * Carries out the scanning steps the parser parts share. StartModule appends a module with empty
 * module and interface scopes. It must run before Module(), AddDecl or any module-level
 * declaration, since these index by FModule. Types and declarations go by index into growing
 * vectors of the model, and names reach a scope through Declare, which refuses duplicates with a
 * message. The expression helpers gather tokens up to a stop, record every identifier as a
 * reference, and evaluate them with EvaluateConstant, which resolves names to constant values or
 * enumeration members.
 */
#include "ScanContext.h"

#include "core/common/Text.h"

namespace zarvo::standin {

bool IsRoutineWord(std::string_view w) {
  return EqualsNoCase(w, "procedure") || EqualsNoCase(w, "function") || EqualsNoCase(w, "process") ||
         EqualsNoCase(w, "interrupt") || EqualsNoCase(w, "task");
}

// Besides the routine words, the section and module words. Callers check "begin" and "end" on
// their own.
bool EndsStatements(std::string_view w) {
  for (const char* word : {"const", "var", "eeprom", "type", "uses", "implementation", "interface", "unit", "program"})
    if (EqualsNoCase(w, word)) return true;
  return IsRoutineWord(w);
}

void TScanContext::StartModule(int file) {
  // The new index is the model's size before the push, so scopes.module and scopes.interface stay
  // aligned with modules, index for index.
  FModule = static_cast<int>(C.model.modules.size());
  C.model.modules.push_back({});
  C.scopes.module.emplace_back();
  C.scopes.interface.emplace_back();
  Module().file = file;
}

// Callers keep the returned index: references into the vector do not survive its growth.
int TScanContext::NewType(TTypeSpec type) {
  C.model.types.push_back(std::move(type));
  return static_cast<int>(C.model.types.size()) - 1;
}

int TScanContext::SimpleType(const std::string& keyword) {
  TTypeSpec t;
  t.keyword = keyword;
  return NewType(std::move(t));
}

int TScanContext::NewDecl(TDecl d) {
  C.model.decls.push_back(std::move(d));
  return static_cast<int>(C.model.decls.size()) - 1;
}

void TScanContext::FinalDot(TTokenStream& ts) {
  // The optional name is compared with the module's name without regard to case. Any other
  // identifier stays in the stream and is reported as a missing '.'.
  if (ts.Kind() == tkIdentifier && EqualsNoCase(ts.Text(), Module().name)) ts.Next();
  if (ts.IsSym('.'))
    ts.Next();
  else
    Expected(ts, "\".\" after the final \"end\"");
}

void TScanContext::Expected(const TTokenStream& ts, const std::string& what) {
  // At end of file, the message points at the stream's end position and names the end of file
  // instead of a token.
  C.messages.Error(ts.AtEnd() ? ts.EndPos() : ts.Pos(),
                   what + " expected but " + (ts.AtEnd() ? std::string("end of file") : Quoted(ts.Text())) + " found");
}

bool TScanContext::Expect(TTokenStream& ts, char sym) {
  if (ts.IsSym(sym)) {
    ts.Next();
    return true;
  }
  Expected(ts, std::string("\"") + sym + "\"");
  return false;
}

// Brackets raise depth, so a ';' inside parentheses or brackets does not end the skip, and an
// unmatched closer never takes depth below zero. A section word, a routine word, "begin" or "end"
// stops it in front of that word at any depth, so recovery never swallows the next block.
void TScanContext::SkipStatement(TTokenStream& ts) {
  int depth = 0;
  while (!ts.AtEnd()) {
    if (ts.IsSym('(') || ts.IsSym('[')) ++depth;
    if ((ts.IsSym(')') || ts.IsSym(']')) && depth > 0) --depth;
    if (ts.IsSym(';') && depth == 0) {
      ts.Next();
      return;
    }
    if (ts.Kind() == tkReservedWord && (EndsStatements(ts.Text()) || ts.IsWord("begin") || ts.IsWord("end"))) return;
    ts.Next();
  }
}

// Example: "a, b: byte" returns a and b with the stream on "byte". A missing identifier or a
// missing ':' gives an empty list after one message, and the stream is left on the offending
// token.
std::vector<std::pair<std::string, TSourcePos>> TScanContext::NameList(TTokenStream& ts) {
  std::vector<std::pair<std::string, TSourcePos>> names;
  for (;;) {
    if (ts.Kind() != tkIdentifier) {
      Expected(ts, "identifier");
      return {};
    }
    names.emplace_back(std::string(ts.Text()), ts.Pos());
    ts.Next();
    if (!ts.IsSym(',')) break;
    ts.Next();
  }
  if (!ts.IsSym(':')) {
    Expected(ts, "\":\"");
    return {};
  }
  ts.Next();
  return names;
}

void TScanContext::Reference(std::string_view name, const TSourcePos& pos, int routine) {
  C.model.references.push_back({std::string(name), pos, FModule, routine});
}

bool TScanContext::Declare(TNameMap& scope, std::string_view name, TNameTarget target, const TSourcePos& pos) {
  // Names that NameKey maps alike clash. The first entry stays and false is returned.
  if (!scope.emplace(NameKey(name), target).second) {
    C.messages.Error(pos, "duplicate identifier " + Quoted(name));
    return false;
  }
  return true;
}

// A module-level name: the module's scope and, in an interface, the unit's exports.
void TScanContext::DeclareModuleName(std::string_view name, TNameTarget target, const TSourcePos& pos,
                                     TSection section) {
  // Only a name the module scope accepts reaches the unit's exports.
  if (Declare(C.scopes.module[static_cast<std::size_t>(FModule)], name, target, pos) && section == TSection::Interface)
    C.scopes.interface[static_cast<std::size_t>(FModule)].emplace(NameKey(name), target);
}

void TScanContext::DeclareName(std::string_view name, TNameTarget target, const TSourcePos& pos, TSection section,
                               int routine) {
  if (routine >= 0)
    Declare(C.scopes.routine[routine], name, target, pos);
  else
    DeclareModuleName(name, target, pos, section);
}

// Example: "type TColor = (Red, Green)" in an interface adds the type to interfaceDecls. It
// declares TColor as {index, -1}, Red as {index, 0} and Green as {index, 1}, in both the module
// scope and the exports.
void TScanContext::AddDecl(int index, TSection section, int routine) {
  TDecl& d = Decl(index);
  if (routine >= 0) {
    Decl(routine).locals.push_back(index);
  } else if (section == TSection::Interface) {
    Module().interfaceDecls.push_back(index);
  } else {
    Module().implDecls.push_back(index);
  }
  DeclareName(d.name, {index, -1}, d.pos, section, routine);
  // Enumeration members are names of the scope as well.
  if (d.kind == TDeclKind::Type && d.type >= 0) {
    const TTypeSpec& t = C.model.types[static_cast<std::size_t>(d.type)];
    if (t.kind == TTypeKind::Enum)
      for (std::size_t m = 0; m < t.members.size(); ++m)
        DeclareName(t.members[m].name, {index, static_cast<int>(m)}, t.members[m].pos, section, routine);
  }
}

std::vector<TExprToken> TScanContext::ExpressionTokens(TTokenStream& ts, std::string_view stops, int routine) {
  std::vector<TExprToken> tokens;
  int depth = 0;
  while (!ts.AtEnd()) {
    if (depth == 0 && ts.Kind() == tkSymbol && ts.Text().size() == 1) {
      const char ch = ts.Text()[0];
      // "." stops only as the range "..".
      if (ch == '.' ? stops.find('.') != std::string_view::npos && ts.IsPair('.', '.')
                    : stops.find(ch) != std::string_view::npos)
        break;
    }
    // Block and section words end the expression at any depth.
    if (ts.Kind() == tkReservedWord && (EndsStatements(ts.Text()) || ts.IsWord("begin") || ts.IsWord("end"))) break;
    if (ts.IsSym('(') || ts.IsSym('[')) ++depth;
    // A closer with no matching opener ends the expression without being consumed, so an argument
    // inside "f(x)" stops at the ')'.
    if ((ts.IsSym(')') || ts.IsSym(']')) && --depth < 0) break;
    if (ts.Kind() == tkIdentifier) Reference(ts.Text(), ts.Pos(), routine);
    tokens.push_back({ts.Kind(), ts.Text(), ts.Pos()});
    ts.Next();
  }
  return tokens;
}

TExprResult TScanContext::Evaluate(const std::vector<TExprToken>& tokens, int routine) {
  // Unknown names, non-constants and constants without a value give nullopt. An enumeration member
  // gives its member value as an Int.
  return EvaluateConstant(tokens, [&](std::string_view name) -> std::optional<TConstValue> {
    const auto target = C.Resolve(name, FModule, routine);
    if (!target) return std::nullopt;
    const TDecl& d = Decl(target->decl);
    if (target->member >= 0) {
      const TTypeSpec& t = C.model.types[static_cast<std::size_t>(d.type)];
      return TConstValue{TConstValue::Kind::Int, t.members[static_cast<std::size_t>(target->member)].value, 0, {}};
    }
    if (d.kind != TDeclKind::Const || d.value.kind == TConstValue::Kind::None) return std::nullopt;
    return d.value;
  });
}

std::optional<int64_t> TScanContext::IntegerConstant(TTokenStream& ts, std::string_view stops, int routine) {
  // Taken before reading, so a fault with no position of its own points at the start of the
  // expression.
  const TSourcePos at = ts.AtEnd() ? ts.EndPos() : ts.Pos();
  const TExprResult r = Evaluate(ExpressionTokens(ts, stops, routine), routine);
  if (!r.error.empty()) {
    C.messages.Error(r.errorPos.file >= 0 ? r.errorPos : at, r.error);
    return std::nullopt;
  }
  // Char and Bool values pass as integers through r.value.i.
  if (r.value.kind != TConstValue::Kind::Int && r.value.kind != TConstValue::Kind::Char &&
      r.value.kind != TConstValue::Kind::Bool) {
    C.messages.Error(at, "integer constant expected");
    return std::nullopt;
  }
  return r.value.i;
}

}  // namespace zarvo::standin
