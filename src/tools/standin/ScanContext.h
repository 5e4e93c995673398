#pragma once
// What the parts of the scanner share while they read a module: the build, the module
// being read, and the steps every part takes: new types and declarations, names entered
// into their scope, references recorded, "... expected" reported, a statement skipped,
// and constant expressions read and worked out where they stand.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Compilation.h"
#include "ConstExpression.h"
#include "TokenStream.h"

namespace zarvo::standin {

// Where a module-level declaration stands.
enum class TSection { Interface, Implementation, Program };

bool IsRoutineWord(std::string_view w);
// Words that cannot stand inside a statement part: a body that meets one was left open.
bool EndsStatements(std::string_view w);

class TScanContext {
 public:
  explicit TScanContext(TCompilation& c) : C(c) {}

  // A module read from a file: its place in the model and its empty scopes.
  void StartModule(int file);
  int ModuleIndex() const { return FModule; }
  TModule& Module() { return C.model.modules[static_cast<std::size_t>(FModule)]; }
  TDecl& Decl(int index) { return C.model.decls[static_cast<std::size_t>(index)]; }

  int NewType(TTypeSpec type);
  int SimpleType(const std::string& keyword);
  int NewDecl(TDecl d);

  void Expected(const TTokenStream& ts, const std::string& what);
  bool Expect(TTokenStream& ts, char sym);
  // The "." behind the module's final "end"; the module's own name may stand between them
  // ("end Foo.").
  void FinalDot(TTokenStream& ts);
  // Passes over tokens up to and including the next ";" of this nesting level; stops in
  // front of a word that starts a declaration or a block.
  void SkipStatement(TTokenStream& ts);
  // "a, b, c :" — the names and their positions; empty after a fault.
  std::vector<std::pair<std::string, TSourcePos>> NameList(TTokenStream& ts);

  void Reference(std::string_view name, const TSourcePos& pos, int routine);
  // Enters a name into a scope: false, with a message, when the scope has it already.
  bool Declare(TNameMap& scope, std::string_view name, TNameTarget target, const TSourcePos& pos);
  // A declaration of the module's section, or a local of a routine (routine >= 0).
  void AddDecl(int index, TSection section, int routine);

  // Tokens of an expression up to, not including, a stop symbol at bracket level 0.
  std::vector<TExprToken> ExpressionTokens(TTokenStream& ts, std::string_view stops, int routine);
  TExprResult Evaluate(const std::vector<TExprToken>& tokens, int routine);
  std::optional<int64_t> IntegerConstant(TTokenStream& ts, std::string_view stops, int routine);

  TCompilation& C;

 private:
  void DeclareModuleName(std::string_view name, TNameTarget target, const TSourcePos& pos, TSection section);
  void DeclareName(std::string_view name, TNameTarget target, const TSourcePos& pos, TSection section, int routine);

  int FModule = -1;
};

}  // namespace zarvo::standin
