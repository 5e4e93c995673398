#include "Scanner.h"

#include <array>
#include <limits>
#include <unordered_set>

#include "ConstExpression.h"
#include "ProjectChecks.h"
#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "core/symbols/SymbolRecords.h"

namespace zarvo::standin {

namespace {

// The simple types and the keyword the symbol file names them by.
std::string SimpleKeyword(std::string_view word) {
  static const std::array<std::pair<std::string_view, std::string_view>, 25> kSimple = {{
      {"byte", "BYTE"},         {"card8", "BYTE"},         {"char", "CHAR"},         {"boolean", "BOOLEAN"},
      {"integer", "INTEGER"},   {"int16", "INTEGER"},      {"word", "WORD"},         {"card16", "WORD"},
      {"pointer", "POINTER"},   {"longint", "LONGINT"},    {"int32", "LONGINT"},     {"longword", "LONGWORD"},
      {"card32", "LONGWORD"},   {"float", "FLOAT"},        {"word64", "WORD64"},     {"int64", "INT64"},
      {"longint64", "INT64"},   {"fix64", "FIX64"},        {"double", "DOUBLE"},     {"int8", "INT8"},
      {"bit", "BIT8"},          {"semaphore", "SEMAPHORE"}, {"systimer", "SYSTIMER"}, {"systimer8", "SYSTIMER8"},
      {"systimer32", "SYSTIMER32"},
  }};
  for (const auto& [name, keyword] : kSimple)
    if (EqualsNoCase(word, name)) return std::string(keyword);
  return {};
}

// Statement blocks: the word that opens one and the word that closes it.
struct TBlockPair {
  std::string_view opener;
  std::string_view closer;
};
constexpr std::array<TBlockPair, 10> kBlocks = {{
    {"begin", "end"}, {"if", "endif"},   {"loop", "endloop"},   {"while", "endwhile"}, {"for", "endfor"},
    {"with", "endwith"}, {"case", "endcase"}, {"repeat", "until"}, {"try", "endtry"},     {"asm", "endasm"},
}};

int OpenerIndex(std::string_view word) {
  for (std::size_t i = 0; i < kBlocks.size(); ++i)
    if (EqualsNoCase(word, kBlocks[i].opener)) return static_cast<int>(i);
  return -1;
}

int CloserIndex(std::string_view word) {
  for (std::size_t i = 0; i < kBlocks.size(); ++i) {
    const std::string_view closer = kBlocks[i].closer;
    if (EqualsNoCase(word, closer)) return static_cast<int>(i);
    // "end_if", "end_loop", ...: the closers written apart.
    if (closer.size() > 3 && closer.starts_with("end") && word.size() == closer.size() + 1 &&
        EqualsNoCase(word.substr(0, 4), "end_") && EqualsNoCase(word.substr(4), closer.substr(3)))
      return static_cast<int>(i);
  }
  return -1;
}

bool IsRoutineWord(std::string_view w) {
  return EqualsNoCase(w, "procedure") || EqualsNoCase(w, "function") || EqualsNoCase(w, "process") ||
         EqualsNoCase(w, "interrupt") || EqualsNoCase(w, "task");
}

// Words that cannot stand inside a statement part: a body that meets one was left open.
bool EndsStatements(std::string_view w) {
  for (const char* word : {"const", "var", "type", "uses", "implementation", "interface", "unit", "program"})
    if (EqualsNoCase(w, word)) return true;
  return IsRoutineWord(w);
}

// The file name of an include directive ("{$I name}", "{$INCLUDE name}", "(*$I name*)");
// nothing for any other directive.
std::optional<std::string> IncludeName(std::string_view directive) {
  std::size_t open = directive.starts_with("{$") ? 2 : directive.starts_with("(*$") ? 3 : 0;
  if (open == 0) return std::nullopt;
  std::string_view body = directive.substr(open);
  if (body.ends_with("}")) body.remove_suffix(1);
  else if (body.ends_with("*)")) body.remove_suffix(2);
  std::size_t word = 0;
  while (word < body.size() && ((body[word] >= 'a' && body[word] <= 'z') || (body[word] >= 'A' && body[word] <= 'Z')))
    ++word;
  const std::string_view name = body.substr(0, word);
  if (!EqualsNoCase(name, "i") && !EqualsNoCase(name, "include")) return std::nullopt;
  std::string_view file = Trim(body.substr(word));
  if (file.empty() || file[0] == '+' || file[0] == '-') return std::nullopt;  // a switch, not a file
  if (file.size() >= 2 && (file.front() == '\'' || file.front() == '"') && file.back() == file.front())
    file = file.substr(1, file.size() - 2);
  return std::string(file);
}

enum class TSection { Interface, Implementation, Program };

class TScanner;

// The significant tokens of a module's file, with its include files spliced in where
// their directives stand.
class TTokenStream {
 public:
  TTokenStream(TScanner& scanner, int file) : FScanner(scanner) {
    FStack.push_back({file, 0});
    Settle();
  }

  bool AtEnd() const { return FStack.size() == 1 && Frame().index >= Tokens().size(); }
  const TSourceToken& Tok() const { return Tokens()[Frame().index]; }
  int File() const { return Frame().file; }
  std::string_view Text() const;
  TTokenKind Kind() const { return AtEnd() ? tkSpace : Tok().kind; }
  TSourcePos Pos() const;
  void Next() {
    if (AtEnd()) return;
    FLast = {Frame().file, static_cast<int>(Tok().line) + 1, Tok().start + Tok().length};
    ++FStack.back().index;
    Settle();
  }
  // Just behind the token passed last.
  TSourcePos LastEnd() const { return FLast; }
  // The position just behind the last character of the module's file.
  TSourcePos EndPos() const;

  bool IsWord(std::string_view word) const {
    return !AtEnd() && (Kind() == tkReservedWord || Kind() == tkIdentifier) && EqualsNoCase(Text(), word);
  }
  bool IsSym(char c) const { return !AtEnd() && Kind() == tkSymbol && Text().size() == 1 && Text()[0] == c; }
  // The current symbol followed directly by the symbol c (":=", "..").
  bool IsPair(char a, char b) const;
  // The next token of the same file, blanks skipped, is the symbol c ("asm:").
  bool NextIsSym(char c) const;

 private:
  struct TFrame {
    int file;
    std::size_t index;
  };
  const TFrame& Frame() const { return FStack.back(); }
  const std::vector<TSourceToken>& Tokens() const;
  void Settle();
  void Include(const TSourceToken& directive);

  TScanner& FScanner;
  std::vector<TFrame> FStack;
  TSourcePos FLast;
  int FIncludes = 0;  // directives followed
  bool FTooManyIncludes = false;
};

class TScanner {
 public:
  TScanner(TCompilation& c, const TFileFinder& finder) : C(c), FFinder(finder) {}

  void Run(int mainFile) {
    const std::vector<int> order = CompileOrder(mainFile);
    for (int file : order) ParseModule(file, file == mainFile);
  }

  // Faults of a file that the lexer saw: reported once, when the file is first read.
  void EnterFile(int file) {
    if (!FEntered.insert(file).second) return;
    const TSourceFile& f = C.sources.File(file);
    bool illegalSeen = false;
    for (const TSourceToken& t : f.tokens) {
      if (t.kind == tkError) {
        C.messages.Error({file, static_cast<int>(t.line) + 1, t.start}, "unterminated string");
      } else if (t.kind == tkSymbol && !illegalSeen) {
        const auto ch = static_cast<unsigned char>(f.Text(t)[0]);
        if ((ch < 0x20 && ch != '\t') || ch == 0x7F) {
          illegalSeen = true;
          C.messages.Error({file, static_cast<int>(t.line) + 1, t.start}, "illegal character (code " + std::to_string(ch) + ")");
        }
      }
    }
    if (f.openComment) C.messages.Error(*f.openComment, "unterminated comment");
  }

  std::optional<int> FindInclude(const std::string& name, int fromFile, const TSourcePos& at) {
    const auto path = FFinder.include(name, C.sources.File(fromFile).path);
    if (!path) {
      C.messages.Error(at, "include file " + Quoted(name) + " not found");
      return std::nullopt;
    }
    const auto file = C.sources.Load(*path);
    if (!file) C.messages.Error(at, "include file " + Quoted(name) + " cannot be read");
    return file;
  }

  TCompilation& C;

 private:
  // ---- compile order: every unit before the modules that use it ----

  std::vector<std::string> UsesNames(int file) const {
    std::vector<std::string> names;
    const TSourceFile& f = C.sources.File(file);
    for (std::size_t i = 0; i < f.tokens.size(); ++i) {
      if (f.tokens[i].kind != tkReservedWord || !EqualsNoCase(f.Text(f.tokens[i]), "uses")) continue;
      for (++i; i < f.tokens.size(); ++i) {
        const TSourceToken& t = f.tokens[i];
        if (t.kind == tkIdentifier) names.emplace_back(f.Text(t));
        else if (t.kind == tkSymbol && f.Text(t) != ",") break;
        else if (t.kind == tkReservedWord) break;
      }
    }
    return names;
  }

  // The order of the modules and their uses clauses ask for the same units: each name is
  // looked for on disk once.
  std::optional<int> UnitFile(std::string_view name) {
    const auto [known, added] = FUnitFiles.try_emplace(std::string(name));
    if (!added) return known->second;
    if (const auto path = FFinder.unit(name)) known->second = C.sources.Load(*path);
    return known->second;
  }

  std::vector<int> CompileOrder(int mainFile) {
    std::vector<int> order;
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

  // ---- helpers ----

  TDecl& Decl(int index) { return C.model.decls[static_cast<std::size_t>(index)]; }
  TModule& Module() { return C.model.modules[static_cast<std::size_t>(FModule)]; }

  int NewType(TTypeSpec type) {
    C.model.types.push_back(std::move(type));
    return static_cast<int>(C.model.types.size()) - 1;
  }
  int SimpleType(const std::string& keyword) {
    TTypeSpec t;
    t.keyword = keyword;
    return NewType(std::move(t));
  }
  int NewDecl(TDecl d) {
    C.model.decls.push_back(std::move(d));
    return static_cast<int>(C.model.decls.size()) - 1;
  }

  void Expected(TTokenStream& ts, const std::string& what) {
    C.messages.Error(ts.AtEnd() ? ts.EndPos() : ts.Pos(),
                     what + " expected but " + (ts.AtEnd() ? std::string("end of file") : Quoted(ts.Text())) + " found");
  }
  bool Expect(TTokenStream& ts, char sym) {
    if (ts.IsSym(sym)) {
      ts.Next();
      return true;
    }
    Expected(ts, std::string("\"") + sym + "\"");
    return false;
  }

  // Passes over tokens up to and including the next ";" of this nesting level; stops in
  // front of a word that starts a declaration or a block.
  void SkipStatement(TTokenStream& ts) {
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

  void Reference(std::string_view name, const TSourcePos& pos, int routine) {
    C.model.references.push_back({std::string(name), pos, FModule, routine});
  }

  // Enters a name into a scope: false, with a message, when the scope has it already.
  bool Declare(TNameMap& scope, std::string_view name, TNameTarget target, const TSourcePos& pos) {
    if (!scope.emplace(NameKey(name), target).second) {
      C.messages.Error(pos, "duplicate identifier " + Quoted(name));
      return false;
    }
    return true;
  }
  // A module-level name: the module's scope and, in an interface, the unit's exports.
  void DeclareModuleName(std::string_view name, TNameTarget target, const TSourcePos& pos, TSection section) {
    if (Declare(C.scopes.module[static_cast<std::size_t>(FModule)], name, target, pos) &&
        section == TSection::Interface)
      C.scopes.interface[static_cast<std::size_t>(FModule)].emplace(NameKey(name), target);
  }
  void DeclareName(std::string_view name, TNameTarget target, const TSourcePos& pos, TSection section, int routine) {
    if (routine >= 0)
      Declare(C.scopes.routine[routine], name, target, pos);
    else
      DeclareModuleName(name, target, pos, section);
  }

  void AddDecl(int index, TSection section, int routine) {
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

  // ---- constants ----

  TExprResult Evaluate(const std::vector<TExprToken>& tokens, int routine) {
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

  // Tokens of an expression up to, not including, a stop symbol at bracket level 0.
  std::vector<TExprToken> ExpressionTokens(TTokenStream& ts, std::string_view stops, int routine) {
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
      if (ts.Kind() == tkReservedWord && (EndsStatements(ts.Text()) || ts.IsWord("begin") || ts.IsWord("end"))) break;
      if (ts.IsSym('(') || ts.IsSym('[')) ++depth;
      if ((ts.IsSym(')') || ts.IsSym(']')) && --depth < 0) break;
      if (ts.Kind() == tkIdentifier) Reference(ts.Text(), ts.Pos(), routine);
      tokens.push_back({ts.Kind(), ts.Text(), ts.Pos()});
      ts.Next();
    }
    return tokens;
  }

  std::optional<int64_t> IntegerConstant(TTokenStream& ts, std::string_view stops, int routine) {
    const TSourcePos at = ts.AtEnd() ? ts.EndPos() : ts.Pos();
    const TExprResult r = Evaluate(ExpressionTokens(ts, stops, routine), routine);
    if (!r.error.empty()) {
      C.messages.Error(r.errorPos.file >= 0 ? r.errorPos : at, r.error);
      return std::nullopt;
    }
    if (r.value.kind != TConstValue::Kind::Int && r.value.kind != TConstValue::Kind::Char &&
        r.value.kind != TConstValue::Kind::Bool) {
      C.messages.Error(at, "integer constant expected");
      return std::nullopt;
    }
    return r.value.i;
  }

  void ConstSection(TTokenStream& ts, TSection section, int routine) {
    while (ts.Kind() == tkIdentifier) {
      TDecl d;
      d.kind = TDeclKind::Const;
      d.name = ts.Text();
      d.pos = ts.Pos();
      d.module = FModule;
      d.owner = routine;
      ts.Next();
      if (ts.IsSym(':')) {
        ts.Next();
        d.type = ParseType(ts, 0, routine);
      }
      if (!ts.IsSym('=')) {
        Expected(ts, "\"=\"");
        SkipStatement(ts);
        continue;
      }
      ts.Next();
      const bool structured = d.type >= 0 && (C.model.types[static_cast<std::size_t>(d.type)].kind == TTypeKind::Array ||
                                              C.model.types[static_cast<std::size_t>(d.type)].kind == TTypeKind::Record);
      const TSourcePos valuePos = ts.AtEnd() ? ts.EndPos() : ts.Pos();
      const std::vector<TExprToken> tokens = ExpressionTokens(ts, ";", routine);
      if (structured) {
        d.romConst = true;  // a table: its values stay in flash
      } else {
        const TExprResult r = Evaluate(tokens, routine);
        if (!r.error.empty()) C.messages.Error(r.errorPos.file >= 0 ? r.errorPos : valuePos, r.error);
        d.value = r.value;
        d.romConst = d.value.kind == TConstValue::Kind::Str;
      }
      Expect(ts, ';');
      AddDecl(NewDecl(std::move(d)), section, routine);
    }
  }

  // ---- variables, types ----

  // "a, b, c :" — the names and their positions; empty after a fault.
  std::vector<std::pair<std::string, TSourcePos>> NameList(TTokenStream& ts) {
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

  void VarSection(TTokenStream& ts, TSection section, int routine) {
    while (ts.Kind() == tkIdentifier) {
      const auto names = NameList(ts);
      if (names.empty()) {
        SkipStatement(ts);
        continue;
      }
      const int type = ParseType(ts, 0, routine);
      Expect(ts, ';');
      for (const auto& [name, pos] : names) {
        TDecl d;
        d.kind = TDeclKind::Var;
        d.name = name;
        d.pos = pos;
        d.type = type;
        d.module = FModule;
        d.owner = routine;
        AddDecl(NewDecl(std::move(d)), section, routine);
      }
    }
  }

  void TypeSection(TTokenStream& ts, TSection section, int routine) {
    while (ts.Kind() == tkIdentifier) {
      TDecl d;
      d.kind = TDeclKind::Type;
      d.name = ts.Text();
      d.pos = ts.Pos();
      d.module = FModule;
      d.owner = routine;
      ts.Next();
      if (!Expect(ts, '=')) {
        SkipStatement(ts);
        continue;
      }
      d.type = ParseType(ts, 0, routine);
      Expect(ts, ';');
      AddDecl(NewDecl(std::move(d)), section, routine);
    }
  }

  // Passes over a type that is nested too deeply: its records and their ends.
  void SkipType(TTokenStream& ts) {
    int records = 0;
    while (!ts.AtEnd()) {
      if (ts.IsWord("record")) ++records;
      if (ts.IsWord("end") && records > 0) --records;
      if (records == 0 && ts.IsSym(';')) return;
      if (records == 0 && ts.Kind() == tkReservedWord && EndsStatements(ts.Text())) return;
      ts.Next();
    }
  }

  // The type declaration a name stands for; -1, with a message, when there is none.
  int TypeDeclaration(const std::string& name, const TSourcePos& pos, int routine) {
    const auto target = C.Resolve(name, FModule, routine);
    if (target && target->member < 0 && Decl(target->decl).kind == TDeclKind::Type) return target->decl;
    C.messages.Error(pos, "unknown type " + Quoted(name));
    return -1;
  }

  // Pointers may name a type declared further down: their names are looked up once the
  // module is read.
  void ResolveLateTypes() {
    for (const auto& [index, routine] : FLateTypes) {
      TTypeSpec& t = C.model.types[static_cast<std::size_t>(index)];
      t.target = TypeDeclaration(t.name, t.namePos, routine);
      if (t.target >= 0 && t.kind == TTypeKind::Set) {
        const TDecl& d = Decl(t.target);
        if (C.model.types[static_cast<std::size_t>(d.type)].kind != TTypeKind::Enum)
          C.messages.Error(t.namePos, "enumeration type expected but " + Quoted(t.name) + " found");
      }
    }
    FLateTypes.clear();
  }

  int ParseType(TTokenStream& ts, int depth, int routine) {
    if (depth >= kMaxTypeDepth) {
      C.messages.Error(ts.AtEnd() ? ts.EndPos() : ts.Pos(), "type nested too deeply");
      SkipType(ts);
      return SimpleType("BYTE");
    }
    if (ts.AtEnd()) {
      Expected(ts, "type");
      return SimpleType("BYTE");
    }
    TTypeSpec t;
    if (ts.IsSym('^') || (ts.Kind() == tkString && ts.Text().size() == 2 && ts.Text()[0] == '^')) {
      // "^T" with a one-letter name is lexed as one token.
      t.kind = TTypeKind::Pointer;
      std::string target;
      TSourcePos at = ts.Pos();
      if (ts.Kind() == tkString) {
        target = ts.Text().substr(1);
        at.byte += 1;
        ts.Next();
      } else {
        ts.Next();
        if (ts.Kind() != tkIdentifier && ts.Kind() != tkReservedWord) {
          Expected(ts, "type name");
          return SimpleType("POINTER");
        }
        target = ts.Text();
        at = ts.Pos();
        ts.Next();
      }
      t.keyword = SimpleKeyword(target);
      if (t.keyword.empty() && EqualsNoCase(target, "string")) t.keyword = "STRING", t.length = 255;
      if (t.keyword.empty()) {
        t.name = target;
        t.namePos = at;
        Reference(target, at, routine);
      }
      const int index = NewType(std::move(t));
      if (!C.model.types.back().name.empty()) FLateTypes.push_back({index, routine});
      return index;
    }
    if (ts.IsSym('(')) return EnumType(ts, routine);
    if (ts.IsWord("array")) return ArrayType(ts, depth, routine);
    if (ts.IsWord("record")) return RecordType(ts, depth, routine);
    if (ts.IsWord("string")) {
      ts.Next();
      t.kind = TTypeKind::String;
      t.length = 32;
      if (ts.IsSym('[')) {
        ts.Next();
        if (const auto n = IntegerConstant(ts, "]", routine)) {
          if (*n < 1 || *n > 255) C.messages.Error(ts.Pos(), "string length out of range 1..255");
          else t.length = *n;
        }
        Expect(ts, ']');
      }
      return NewType(std::move(t));
    }
    if (ts.IsWord("set") || ts.IsWord("bitset")) {
      ts.Next();
      if (ts.IsWord("of")) ts.Next();
      else Expected(ts, "\"of\"");
      t.kind = TTypeKind::Set;
      if (ts.Kind() == tkIdentifier) {
        t.name = ts.Text();
        t.namePos = ts.Pos();
        Reference(t.name, t.namePos, routine);
        ts.Next();
      } else {
        Expected(ts, "enumeration type");
      }
      const int index = NewType(std::move(t));
      if (!C.model.types.back().name.empty()) FLateTypes.push_back({index, routine});
      return index;
    }
    if (ts.Kind() == tkIdentifier || ts.Kind() == tkReservedWord) {
      const std::string keyword = SimpleKeyword(ts.Text());
      if (!keyword.empty()) {
        ts.Next();
        return SimpleType(keyword);
      }
      if (ts.Kind() == tkIdentifier) {
        t.kind = TTypeKind::Named;
        t.name = ts.Text();
        t.namePos = ts.Pos();
        Reference(t.name, t.namePos, routine);
        ts.Next();
        t.target = TypeDeclaration(t.name, t.namePos, routine);
        if (t.target < 0) return SimpleType("BYTE");
        return NewType(std::move(t));
      }
    }
    Expected(ts, "type");
    return SimpleType("BYTE");
  }

  int EnumType(TTokenStream& ts, int routine) {
    TTypeSpec t;
    t.kind = TTypeKind::Enum;
    ts.Next();  // "("
    int64_t next = 0;
    bool nextExists = true;
    while (!ts.AtEnd()) {
      if (ts.Kind() != tkIdentifier) {
        Expected(ts, "enumeration member");
        break;
      }
      TEnumMember m;
      m.name = ts.Text();
      m.pos = ts.Pos();
      ts.Next();
      m.value = next;
      if (ts.IsSym('=')) {
        ts.Next();
        if (const auto v = IntegerConstant(ts, ",)", routine)) {
          m.value = *v;
          m.explicitValue = true;
        }
      } else if (!nextExists) {
        C.messages.Error(m.pos, "enumeration value out of range");
      }
      // The largest value has no successor: only a member with a value of its own may follow.
      nextExists = m.value < std::numeric_limits<int64_t>::max();
      next = nextExists ? m.value + 1 : m.value;
      t.members.push_back(std::move(m));
      if (!ts.IsSym(',')) break;
      ts.Next();
    }
    Expect(ts, ')');
    if (t.members.size() > 256) C.messages.Error(t.members[256].pos, "too many enumeration members (at most 256)");
    return NewType(std::move(t));
  }

  int ArrayType(TTokenStream& ts, int depth, int routine) {
    TTypeSpec t;
    t.kind = TTypeKind::Array;
    const TSourcePos at = ts.Pos();
    ts.Next();  // "array"
    if (Expect(ts, '[')) {
      for (;;) {
        const auto first = IntegerConstant(ts, ".", routine);
        if (!ts.IsPair('.', '.')) {
          Expected(ts, "\"..\"");
          break;
        }
        ts.Next();
        ts.Next();
        const auto last = IntegerConstant(ts, ",]", routine);
        if (first && last) {
          if (*last < *first) C.messages.Error(at, "array range is empty");
          else if (static_cast<uint64_t>(*last) - static_cast<uint64_t>(*first) >= static_cast<uint64_t>(kHugeSize))
            C.messages.Error(at, "array range too large");
          else t.dims.emplace_back(*first, *last - *first + 1);
        }
        if (!ts.IsSym(',')) break;
        ts.Next();
      }
      Expect(ts, ']');
    }
    if (t.dims.size() > 4) C.messages.Error(at, "an array has at most four dimensions");
    if (t.dims.empty()) t.dims.emplace_back(0, 1);
    if (ts.IsWord("of")) ts.Next();
    else Expected(ts, "\"of\"");
    t.element = ParseType(ts, depth + 1, routine);
    return NewType(std::move(t));
  }

  int RecordType(TTokenStream& ts, int depth, int routine) {
    TTypeSpec t;
    t.kind = TTypeKind::Record;
    const TSourcePos at = ts.Pos();
    ts.Next();  // "record"
    TNameMap fields;
    while (!ts.AtEnd() && !ts.IsWord("end")) {
      if (ts.Kind() != tkIdentifier) {
        Expected(ts, "field name or \"end\"");
        if (ts.Kind() == tkReservedWord && EndsStatements(ts.Text())) break;
        ts.Next();
        SkipStatement(ts);
        continue;
      }
      const auto names = NameList(ts);
      if (names.empty()) {
        SkipStatement(ts);
        continue;
      }
      const int type = ParseType(ts, depth + 1, routine);
      for (const auto& [name, pos] : names) {
        TDecl d;
        d.kind = TDeclKind::Field;
        d.name = name;
        d.pos = pos;
        d.type = type;
        d.module = FModule;
        const int index = NewDecl(std::move(d));
        if (Declare(fields, name, {index, -1}, pos)) t.fields.push_back(index);
      }
      if (ts.IsSym(';')) ts.Next();
      else if (!ts.IsWord("end")) Expected(ts, "\";\"");
    }
    if (ts.IsWord("end")) ts.Next();
    else C.messages.Error(at, "\"record\" without \"end\"");
    return NewType(std::move(t));
  }

  // ---- routines ----

  // The header's text as written, blanks between its tokens kept as one blank.
  static void AppendToken(std::string& text, const TTokenStream& ts, TSourcePos& last, std::size_t& lastEnd) {
    const TSourcePos pos = ts.Pos();
    if (!text.empty() && (pos.line != last.line || pos.file != last.file || pos.byte > lastEnd)) text += ' ';
    text += ts.Text();
    last = pos;
    lastEnd = pos.byte + ts.Text().size();
  }

  void Parameters(TTokenStream& ts, int routine, std::string& text, TSourcePos& last, std::size_t& lastEnd) {
    AppendToken(text, ts, last, lastEnd);
    ts.Next();  // "("
    if (Decl(routine).kind == TDeclKind::Process) {
      // A process takes its stack and frame sizes here, no parameters.
      int depth = 1;
      while (!ts.AtEnd() && depth > 0) {
        if (ts.IsSym('(')) ++depth;
        if (ts.IsSym(')')) --depth;
        if (ts.IsSym(';') && depth == 1) break;
        AppendToken(text, ts, last, lastEnd);
        ts.Next();
      }
      return;
    }
    while (!ts.AtEnd() && !ts.IsSym(')')) {
      bool byReference = false;
      if (ts.IsWord("var") || ts.IsWord("const")) {
        byReference = ts.IsWord("var");
        AppendToken(text, ts, last, lastEnd);
        ts.Next();
      }
      std::vector<std::pair<std::string, TSourcePos>> names;
      while (ts.Kind() == tkIdentifier) {
        names.emplace_back(std::string(ts.Text()), ts.Pos());
        AppendToken(text, ts, last, lastEnd);
        ts.Next();
        if (!ts.IsSym(',')) break;
        AppendToken(text, ts, last, lastEnd);
        ts.Next();
      }
      if (names.empty() || !ts.IsSym(':')) {
        Expected(ts, names.empty() ? "parameter name" : "\":\"");
        while (!ts.AtEnd() && !ts.IsSym(')') && !ts.IsSym(';')) ts.Next();
        if (ts.IsSym(';') && !ts.AtEnd()) {
          ts.Next();
          continue;
        }
        break;
      }
      AppendToken(text, ts, last, lastEnd);
      ts.Next();
      const TSourcePos typeStart = ts.Pos();
      const int type = ParseType(ts, 0, routine);
      text += ' ' + SourceText(typeStart, ts.LastEnd(), type);
      for (const auto& [name, pos] : names) {
        TDecl d;
        d.kind = byReference ? TDeclKind::VarParam : TDeclKind::Param;
        d.name = name;
        d.pos = pos;
        d.type = type;
        d.module = FModule;
        d.owner = routine;
        const int index = NewDecl(std::move(d));
        Decl(routine).params.push_back(index);
        Declare(C.scopes.routine[routine], name, {index, -1}, pos);
      }
      if (!ts.IsSym(';')) break;
      text += ';';
      ts.Next();
    }
    if (ts.IsSym(')')) {
      text += ')';
      last = ts.Pos();
      lastEnd = last.byte + 1;
      ts.Next();
    } else {
      Expected(ts, "\")\"");
    }
  }

  // A type as the source writes it when it stands on one line; else as it is understood.
  std::string SourceText(const TSourcePos& from, const TSourcePos& to, int type) const {
    if (from.file == to.file && from.line == to.line && to.byte > from.byte && from.file >= 0)
      return std::string(C.sources.File(from.file).lines[static_cast<std::size_t>(from.line) - 1].substr(from.byte, to.byte - from.byte));
    return TypeText(type);
  }

  std::string TypeText(int type) const {
    const TTypeSpec& t = C.model.types[static_cast<std::size_t>(type)];
    switch (t.kind) {
      case TTypeKind::Simple: return std::string(VarTypeName(KeywordVarType(t.keyword)));
      case TTypeKind::Named: return t.name;
      case TTypeKind::Pointer: return "^" + (t.name.empty() ? t.keyword : t.name);
      case TTypeKind::String: return "string[" + std::to_string(t.length) + "]";
      case TTypeKind::Array: return "array of " + TypeText(t.element);
      case TTypeKind::Set: return "set of " + t.name;
      case TTypeKind::Record: return "record";
      case TTypeKind::Enum: return "(...)";
    }
    return {};
  }

  void Routine(TTokenStream& ts, TSection section) {
    TDecl d;
    const std::string_view word = ts.Text();
    d.kind = EqualsNoCase(word, "function")    ? TDeclKind::Func
             : EqualsNoCase(word, "process")   ? TDeclKind::Process
             : EqualsNoCase(word, "interrupt") ? TDeclKind::Interrupt
                                               : TDeclKind::Proc;  // procedure, task
    std::string text;
    TSourcePos last;
    std::size_t lastEnd = 0;
    AppendToken(text, ts, last, lastEnd);
    ts.Next();
    if (ts.Kind() != tkIdentifier) {
      Expected(ts, d.kind == TDeclKind::Interrupt ? "interrupt name" : "routine name");
      SkipStatement(ts);
      return;
    }
    d.name = ts.Text();
    d.pos = ts.Pos();
    d.module = FModule;
    d.exported = section == TSection::Interface;
    AppendToken(text, ts, last, lastEnd);
    ts.Next();
    if (d.kind == TDeclKind::Interrupt && C.device) {
      bool known = false;
      for (std::size_t v = 1; v < C.device->vectors.size() && !known; ++v) known = EqualsNoCase(C.device->vectors[v], d.name);
      if (!known) C.messages.Error(d.pos, "unknown interrupt " + Quoted(d.name) + " for " + C.device->name);
    }
    const int index = NewDecl(std::move(d));
    C.scopes.routine[index];
    if (ts.IsSym('(')) Parameters(ts, index, text, last, lastEnd);
    if (Decl(index).kind == TDeclKind::Func) {
      if (ts.IsSym(':')) {
        AppendToken(text, ts, last, lastEnd);
        ts.Next();
        const TSourcePos typeStart = ts.Pos();
        const int type = ParseType(ts, 0, index);
        Decl(index).type = type;
        text += ' ' + SourceText(typeStart, ts.LastEnd(), type);
      } else {
        Expected(ts, "\":\" and the result type");
      }
    }
    text += ';';
    Expect(ts, ';');
    if (ts.IsWord("forward")) {
      Decl(index).forward = true;
      ts.Next();
      Expect(ts, ';');
    }
    Decl(index).declText = text;
    const bool headerOnly = section == TSection::Interface || Decl(index).forward;
    if (headerOnly) {
      AddDecl(index, section, -1);
      return;
    }
    // A body for a routine declared before: in the interface, or forward.
    TNameMap& scope = C.scopes.module[static_cast<std::size_t>(FModule)];
    const auto earlier = scope.find(NameKey(Decl(index).name));
    if (earlier != scope.end() && earlier->second.member < 0) {
      TDecl& header = Decl(earlier->second.decl);
      if ((header.exported || header.forward) && header.definition < 0 && header.kind == Decl(index).kind) {
        header.definition = index;
        Decl(index).header = earlier->second.decl;
        Module().implDecls.push_back(index);
        // A body may leave out the parameters its header gave.
        if (Decl(index).params.empty() && !header.params.empty()) {
          Decl(index).params = header.params;
          C.scopes.routine[index] = C.scopes.routine[earlier->second.decl];
        }
      } else {
        AddDecl(index, section, -1);  // reports the duplicate
      }
    } else {
      AddDecl(index, section, -1);
    }
    RoutineBody(ts, index);
  }

  void RoutineBody(TTokenStream& ts, int routine) {
    for (;;) {
      if (ts.IsWord("const")) {
        ts.Next();
        ConstSection(ts, TSection::Implementation, routine);
      } else if (ts.IsWord("var")) {
        ts.Next();
        VarSection(ts, TSection::Implementation, routine);
      } else if (ts.IsWord("type")) {
        ts.Next();
        TypeSection(ts, TSection::Implementation, routine);
      } else if (ts.Kind() == tkReservedWord && IsRoutineWord(ts.Text())) {
        C.messages.Error(ts.Pos(), "routines inside routines are not supported");
        ts.Next();
        SkipStatement(ts);
      } else {
        break;
      }
    }
    if (!ts.IsWord("begin")) {
      Expected(ts, "\"begin\"");
      return;
    }
    TDecl& d = Decl(routine);
    d.hasBody = true;
    std::vector<TCodeLine> code;
    TSourcePos end;
    if (Statements(ts, code, routine, false, end)) {
      if (ts.IsSym(';')) ts.Next();
      else Expected(ts, "\";\"");
    }
    Decl(routine).code = std::move(code);
    Decl(routine).bodyEnd = end;
  }

  // ---- statement parts ----

  struct TOpenBlock {
    int pair;
    TSourcePos pos;
  };

  void Unclosed(const TOpenBlock& block) {
    const TBlockPair& p = kBlocks[static_cast<std::size_t>(block.pair)];
    C.messages.Error(block.pos, "\"" + std::string(p.opener) + "\" without \"" + std::string(p.closer) + "\"");
  }

  // A statement part from its "begin" to the "end" that closes it. Blocks are counted on
  // a stack of their own, so any depth of nesting costs no recursion. False when the part
  // was not closed.
  bool Statements(TTokenStream& ts, std::vector<TCodeLine>& code, int routine, bool programPart, TSourcePos& end) {
    std::vector<TOpenBlock> open;
    std::array<int, kBlocks.size()> counts{};
    auto push = [&](int pair) {
      open.push_back({pair, ts.Pos()});
      ++counts[static_cast<std::size_t>(pair)];
    };
    auto pop = [&] {
      --counts[static_cast<std::size_t>(open.back().pair)];
      open.pop_back();
    };
    push(0);  // "begin"
    ts.Next();
    bool afterDot = false;
    while (!open.empty()) {
      if (ts.AtEnd()) {
        // Blocks left open: the innermost first; the part's own "begin" last.
        for (std::size_t i = open.size(); i-- > 1;) Unclosed(open[i]);
        if (programPart)
          C.messages.Error(ts.EndPos(), "\"end.\" expected at the end of the file");
        else
          Unclosed(open.front());
        return false;
      }
      if (ts.Kind() == tkReservedWord && EndsStatements(ts.Text())) {
        for (std::size_t i = open.size(); i-- > 0;) Unclosed(open[i]);
        return false;
      }
      const TSourcePos pos = ts.Pos();
      if (code.empty() || code.back().pos.line != pos.line || code.back().pos.file != pos.file) code.push_back({pos, {}, false});
      TCodeLine& line = code.back();
      if (ts.Kind() == tkReservedWord || ts.Kind() == tkIdentifier) {
        const std::string_view word = ts.Text();
        const int opener = OpenerIndex(word);
        const int closer = CloserIndex(word);
        if (opener >= 0 && !(kBlocks[static_cast<std::size_t>(opener)].opener == "asm" && ts.NextIsSym(':'))) {
          push(opener);
        } else if (closer >= 0) {
          if (open.back().pair == closer) {
            if (open.size() == 1) end = pos;
            pop();
          } else if (counts[static_cast<std::size_t>(closer)] > 0) {
            while (open.back().pair != closer) {
              Unclosed(open.back());
              pop();
            }
            if (open.size() == 1) end = pos;
            pop();
          } else {
            const TBlockPair& p = kBlocks[static_cast<std::size_t>(closer)];
            C.messages.Error(pos, Quoted(word) + " without \"" + std::string(p.opener) + "\"");
          }
          line.jumps = line.jumps || closer != 0;  // back to a loop's start, or over a branch
        } else if (ts.Kind() == tkIdentifier && !afterDot) {
          Reference(word, pos, routine);
          line.refs.emplace_back(word);
        }
        afterDot = false;
      } else if (ts.IsPair('.', '.')) {
        ts.Next();  // a range: the name behind it is no field
        afterDot = false;
      } else {
        if (ts.IsPair(':', '=')) line.assigns = true;
        afterDot = ts.IsSym('.');
      }
      ts.Next();
    }
    if (programPart) {
      if (ts.IsSym('.')) ts.Next();
      else Expected(ts, "\".\" after the final \"end\"");
    }
    return true;
  }

  // ---- modules ----

  void UsesClause(TTokenStream& ts) {
    ts.Next();  // "uses"
    for (;;) {
      if (ts.Kind() != tkIdentifier) {
        Expected(ts, "unit name");
        SkipStatement(ts);
        return;
      }
      const std::string name(ts.Text());
      const TSourcePos pos = ts.Pos();
      Module().uses.emplace_back(name, pos);
      const auto file = UnitFile(name);
      if (!file) {
        C.messages.Error(pos, "unit " + Quoted(name) + " not found");
      } else {
        const auto module = FModuleOfFile.find(*file);
        if (module != FModuleOfFile.end() && module->second != FModule) Module().usedModules.push_back(module->second);
      }
      ts.Next();
      if (!ts.IsSym(',')) break;
      ts.Next();
    }
    Expect(ts, ';');
  }

  void Declarations(TTokenStream& ts, TSection section) {
    while (!ts.AtEnd()) {
      if (ts.IsWord("uses")) {
        UsesClause(ts);
      } else if (ts.IsWord("const")) {
        ts.Next();
        ConstSection(ts, section, -1);
      } else if (ts.IsWord("var")) {
        ts.Next();
        VarSection(ts, section, -1);
      } else if (ts.IsWord("type")) {
        ts.Next();
        TypeSection(ts, section, -1);
      } else if (ts.Kind() == tkReservedWord && IsRoutineWord(ts.Text())) {
        Routine(ts, section);
      } else if (ts.IsWord("begin") || ts.IsWord("end") || ts.IsWord("initialization") ||
                 (section == TSection::Interface && ts.IsWord("implementation"))) {
        return;
      } else {
        Expected(ts, "declaration");
        ts.Next();
        SkipStatement(ts);
      }
    }
  }

  void ParseModule(int file, bool isMain) {
    FModule = static_cast<int>(C.model.modules.size());
    C.model.modules.push_back({});
    C.scopes.module.emplace_back();
    C.scopes.interface.emplace_back();
    FModuleOfFile[file] = FModule;
    Module().file = file;
    if (isMain) C.model.program = FModule;
    EnterFile(file);
    TTokenStream ts(*this, file);
    const bool isUnit = ts.IsWord("unit");
    if (!isUnit && !ts.IsWord("program")) {
      Expected(ts, isMain ? "\"program\"" : "\"unit\"");
      Module().name = std::string(FileNameOf(C.sources.File(file).path));
      return;
    }
    if (isMain == isUnit) C.messages.Error(ts.Pos(), isMain ? "a program expected, not a unit" : "a unit expected, not a program");
    Module().isUnit = isUnit;
    ts.Next();
    if (ts.Kind() == tkIdentifier) {
      Module().name = ts.Text();
      Module().namePos = ts.Pos();
      ts.Next();
    } else {
      Expected(ts, isUnit ? "unit name" : "program name");
    }
    if (Module().name.empty()) Module().name = "P" + std::to_string(FModule);
    Expect(ts, ';');
    if (isUnit) {
      if (ts.IsWord("interface")) ts.Next();
      else Expected(ts, "\"interface\"");
      Declarations(ts, TSection::Interface);
      if (ts.IsWord("implementation")) ts.Next();
      else Expected(ts, "\"implementation\"");
      Declarations(ts, TSection::Implementation);
    } else {
      Declarations(ts, TSection::Program);
    }
    if (ts.IsWord("begin") || ts.IsWord("initialization")) {
      TSourcePos end;
      Statements(ts, Module().mainCode, -1, true, end);
      Module().mainEnd = end;
    } else if (isUnit && ts.IsWord("end")) {
      Module().mainEnd = ts.Pos();
      ts.Next();
      if (ts.IsSym('.')) ts.Next();
      else Expected(ts, "\".\" after the final \"end\"");
    } else if (ts.AtEnd()) {
      C.messages.Error(ts.EndPos(), "\"end.\" expected at the end of the file");
    } else {
      Expected(ts, isUnit ? "\"end.\"" : "\"begin\"");
    }
    ResolveLateTypes();
    // Routines announced but never given a body.
    for (std::size_t i = 0; i < C.model.decls.size(); ++i) {
      const TDecl& d = C.model.decls[i];
      if (d.module == FModule && IsRoutine(d.kind) && (d.exported || d.forward) && d.definition < 0)
        C.messages.Error(d.pos, "routine " + Quoted(d.name) + " is declared but not implemented");
    }
  }

  const TFileFinder& FFinder;
  int FModule = -1;
  std::unordered_map<int, int> FModuleOfFile;
  std::unordered_map<std::string, std::optional<int>> FUnitFiles;  // by the name as written
  std::unordered_set<int> FEntered;
  std::vector<std::pair<int, int>> FLateTypes;  // type index, routine
};

const std::vector<TSourceToken>& TTokenStream::Tokens() const {
  return FScanner.C.sources.File(Frame().file).tokens;
}

std::string_view TTokenStream::Text() const {
  if (AtEnd()) return {};
  return FScanner.C.sources.File(Frame().file).Text(Tok());
}

TSourcePos TTokenStream::Pos() const {
  if (AtEnd()) return EndPos();
  return {Frame().file, static_cast<int>(Tok().line) + 1, Tok().start};
}

TSourcePos TTokenStream::EndPos() const {
  const TSourceFile& f = FScanner.C.sources.File(FStack.front().file);
  const int line = static_cast<int>(f.lines.size());
  return {FStack.front().file, line, f.lines.empty() ? 0 : f.lines.back().size()};
}

bool TTokenStream::IsPair(char a, char b) const {
  if (!IsSym(a)) return false;
  const auto& tokens = Tokens();
  const std::size_t next = Frame().index + 1;
  if (next >= tokens.size()) return false;
  const TSourceToken& t = tokens[next];
  return t.kind == tkSymbol && t.line == Tok().line && t.start == Tok().start + 1 &&
         FScanner.C.sources.File(Frame().file).Text(t) == std::string_view(&b, 1);
}

bool TTokenStream::NextIsSym(char c) const {
  const auto& tokens = Tokens();
  for (std::size_t i = Frame().index + 1; i < tokens.size(); ++i) {
    if (tokens[i].kind == tkSpace || tokens[i].kind == tkComment) continue;
    return tokens[i].kind == tkSymbol && FScanner.C.sources.File(Frame().file).Text(tokens[i]) == std::string_view(&c, 1);
  }
  return false;
}

void TTokenStream::Settle() {
  for (;;) {
    if (Frame().index >= Tokens().size()) {
      if (FStack.size() == 1) return;
      FStack.pop_back();
      continue;
    }
    const TSourceToken& t = Tok();
    if (t.kind == tkSpace || t.kind == tkComment || t.kind == tkAsmComment) {
      ++FStack.back().index;
      continue;
    }
    if (t.kind == tkDirective) {
      ++FStack.back().index;
      Include(t);
      continue;
    }
    return;
  }
}

void TTokenStream::Include(const TSourceToken& directive) {
  const int from = Frame().file;
  const TSourcePos at{from, static_cast<int>(directive.line) + 1, directive.start};
  const auto name = IncludeName(FScanner.C.sources.File(from).Text(directive));
  if (!name) return;
  if (FStack.size() > static_cast<std::size_t>(kMaxIncludeDepth)) {
    FScanner.C.messages.Error(at, "include files nested too deeply");
    return;
  }
  if (FIncludes == kMaxIncludes) {
    if (!FTooManyIncludes)
      FScanner.C.messages.Error(at, "too many include directives (at most " + std::to_string(kMaxIncludes) + ")");
    FTooManyIncludes = true;
    return;
  }
  ++FIncludes;
  const auto file = FScanner.FindInclude(*name, from, at);
  if (!file) return;
  for (const TFrame& frame : FStack) {
    if (frame.file == *file) {
      FScanner.C.messages.Error(at, "include file " + Quoted(*name) + " includes itself");
      return;
    }
  }
  FScanner.EnterFile(*file);
  FStack.push_back({*file, 0});
}

}  // namespace

void ScanProject(TCompilation& c, const TFileFinder& finder, int mainFile) { TScanner(c, finder).Run(mainFile); }

}  // namespace zarvo::standin
