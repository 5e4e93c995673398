/*
 * Parses one module file into the model: the program or unit header, uses clauses, declaration
 * sections and the closing statement part. It then resolves late types and reports routines
 * announced without a body. ParseModule records the file's module index in FModuleOfFile before
 * parsing. UsesClause relies on that record to link a named unit's module, so a unit must be
 * parsed before the modules that use it. Declarations passes each section word to the declaration
 * or routine parser and returns on the words that end a part.
 */
#include "ModuleParser.h"

#include <string>

#include "core/common/Paths.h"

namespace zarvo::standin {

void TModuleParser::UsesClause(TTokenStream& ts) {
  ts.Next();  // "uses"
  for (;;) {
    if (ts.Kind() != tkIdentifier) {
      FScan.Expected(ts, "unit name");
      FScan.SkipStatement(ts);
      return;
    }
    const std::string name(ts.Text());
    const TSourcePos pos = ts.Pos();
    // The name is recorded even when no file is found. A module is linked only when its file was
    // parsed earlier and is not the current module, so a unit that names itself adds no link.
    FScan.Module().uses.emplace_back(name, pos);
    const auto file = FFiles.UnitFile(name);
    if (!file) {
      FComp.messages.Error(pos, "unit " + Quoted(name) + " not found");
    } else {
      const auto module = FModuleOfFile.find(*file);
      if (module != FModuleOfFile.end() && module->second != FScan.ModuleIndex())
        FScan.Module().usedModules.push_back(module->second);
    }
    ts.Next();
    // A comma continues the list; anything else ends it, and a ";" is then required.
    if (!ts.IsSym(',')) break;
    ts.Next();
  }
  FScan.Expect(ts, ';');
}

void TModuleParser::Declarations(TTokenStream& ts, TSection section) {
  while (!ts.AtEnd()) {
    if (ts.IsWord("uses")) {
      UsesClause(ts);
    } else if (ts.IsWord("const")) {
      ts.Next();
      FDeclarations.ConstSection(ts, section, -1);
    } else if (ts.IsWord("var")) {
      ts.Next();
      FDeclarations.VarSection(ts, section, -1);
    } else if (ts.IsWord("eeprom")) {
      ts.Next();
      FDeclarations.VarSection(ts, section, -1, true);
    } else if (ts.IsWord("type")) {
      ts.Next();
      FDeclarations.TypeSection(ts, section, -1);
    } else if (ts.Kind() == tkReservedWord && IsRoutineWord(ts.Text())) {
      FRoutines.Routine(ts, section);
    } else if (ts.IsWord("begin") || ts.IsWord("end") || ts.IsWord("initialization") ||
               (section == TSection::Interface && ts.IsWord("implementation"))) {
      return;
    } else {
      // The unknown token is reported and stepped over before skipping, so the loop advances even
      // if SkipStatement consumes nothing.
      FScan.Expected(ts, "declaration");
      ts.Next();
      FScan.SkipStatement(ts);
    }
  }
}

void TModuleParser::ParseModule(int file, bool isMain) {
  FScan.StartModule(file);
  const int moduleIndex = FScan.ModuleIndex();
  TModule& module = FScan.Module();
  // Registered before parsing, so a uses clause in a later module finds this module by its file.
  FModuleOfFile[file] = moduleIndex;
  if (isMain) FComp.model.program = moduleIndex;
  FFiles.EnterFile(file);
  TTokenStream ts(FComp, FFiles, file);
  const bool isUnit = ts.IsWord("unit");
  // Without a header the module takes its file name as its name and nothing more is read.
  if (!isUnit && !ts.IsWord("program")) {
    FScan.Expected(ts, isMain ? "\"program\"" : "\"unit\"");
    module.name = std::string(FileNameOf(FComp.sources.File(file).path));
    return;
  }
  // A header of the wrong kind is reported, but parsing continues as the kind the file itself
  // declares.
  if (isMain == isUnit)
    FComp.messages.Error(ts.Pos(), isMain ? "a program expected, not a unit" : "a unit expected, not a program");
  module.isUnit = isUnit;
  ts.Next();
  if (ts.Kind() == tkIdentifier) {
    module.name = ts.Text();
    module.namePos = ts.Pos();
    ts.Next();
  } else {
    FScan.Expected(ts, isUnit ? "unit name" : "program name");
  }
  // A missing name becomes "P" plus the module index, for example "P2" for module 2, so every
  // module has a name that is not empty.
  if (module.name.empty()) module.name = "P" + std::to_string(moduleIndex);
  FScan.Expect(ts, ';');
  if (isUnit) {
    if (ts.IsWord("interface"))
      ts.Next();
    else
      FScan.Expected(ts, "\"interface\"");
    Declarations(ts, TSection::Interface);
    if (ts.IsWord("implementation"))
      ts.Next();
    else
      FScan.Expected(ts, "\"implementation\"");
    Declarations(ts, TSection::Implementation);
  } else {
    Declarations(ts, TSection::Program);
  }
  if (ts.IsWord("begin") || ts.IsWord("initialization")) {
    TSourcePos end;
    FStatements.Statements(ts, module.mainCode, -1, true, end);
    module.mainEnd = end;
  } else if (isUnit && ts.IsWord("end")) {
    module.mainEnd = ts.Pos();
    ts.Next();
    FScan.FinalDot(ts);
  } else if (ts.AtEnd()) {
    FComp.messages.Error(ts.EndPos(), "\"end.\" expected at the end of the file");
  } else {
    FScan.Expected(ts, isUnit ? "\"end.\"" : "\"begin\"");
  }
  // Runs once per module, after all of its declarations and its statement part are read, and
  // before the check for missing bodies.
  FTypes.ResolveLateTypes();
  // Routines announced but never given a body.
  for (std::size_t i = 0; i < FComp.model.decls.size(); ++i) {
    const TDecl& d = FComp.model.decls[i];
    // Reports only this module's routines that are exported or declared forward and still have no
    // definition index.
    if (d.module == moduleIndex && IsRoutine(d.kind) && (d.exported || d.forward) && d.definition < 0)
      FComp.messages.Error(d.pos, "routine " + Quoted(d.name) + " is declared but not implemented");
  }
}

}  // namespace zarvo::standin
