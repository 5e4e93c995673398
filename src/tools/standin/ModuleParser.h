#pragma once
// Modules: a program, or a unit with its interface and implementation; the uses clauses
// with the units they name; the declarations of each part; the statement part that ends
// the module; and, once it is read, the names left to look up and the routines announced
// but never given a body.
#include <unordered_map>

#include "DeclarationParser.h"
#include "ModuleFiles.h"
#include "RoutineParser.h"
#include "ScanContext.h"
#include "StatementParser.h"
#include "TypeParser.h"

namespace zarvo::standin {

class TModuleParser {
 public:
  TModuleParser(TCompilation& c, TModuleFiles& files)
      : FComp(c),
        FFiles(files),
        FScan(c),
        FTypes(FScan),
        FDeclarations(FScan, FTypes),
        FStatements(FScan),
        FRoutines(FScan, FTypes, FDeclarations, FStatements) {}
  // The parts refer to each other.
  TModuleParser(const TModuleParser&) = delete;
  TModuleParser& operator=(const TModuleParser&) = delete;

  // Modules are read in their compile order: the units a module uses are in the model
  // before it.
  void ParseModule(int file, bool isMain);

 private:
  void UsesClause(TTokenStream& ts);
  void Declarations(TTokenStream& ts, TSection section);

  TCompilation& FComp;
  TModuleFiles& FFiles;
  TScanContext FScan;
  TTypeParser FTypes;
  TDeclarationParser FDeclarations;
  TStatementParser FStatements;
  TRoutineParser FRoutines;
  std::unordered_map<int, int> FModuleOfFile;
};

}  // namespace zarvo::standin
