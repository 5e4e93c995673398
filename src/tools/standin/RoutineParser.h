#pragma once
// Routines: the header with its parameters and result type, kept as text the way the
// source writes it, the header matched with an earlier interface or forward header, and
// the body: its const, var and type sections and its statement part.
#include <cstddef>
#include <string>

#include "DeclarationParser.h"
#include "ScanContext.h"
#include "StatementParser.h"
#include "TypeParser.h"

namespace zarvo::standin {

class TRoutineParser {
 public:
  TRoutineParser(TScanContext& scan, TTypeParser& types, TDeclarationParser& declarations, TStatementParser& statements)
      : FComp(scan.C), FScan(scan), FTypes(types), FDeclarations(declarations), FStatements(statements) {}

  // A routine from the word that declares it ("procedure", "function", ...) to the end
  // of its body, or of its header where no body follows.
  void Routine(TTokenStream& ts, TSection section);

 private:
  void Parameters(TTokenStream& ts, int routine, std::string& text, TSourcePos& last, std::size_t& lastEnd);
  std::string SourceText(const TSourcePos& from, const TSourcePos& to, int type) const;
  void RoutineBody(TTokenStream& ts, int routine);

  TCompilation& FComp;
  TScanContext& FScan;
  TTypeParser& FTypes;
  TDeclarationParser& FDeclarations;
  TStatementParser& FStatements;
};

}  // namespace zarvo::standin
