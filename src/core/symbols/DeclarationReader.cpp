/*
 * Reads the declaration part of a symbol file line by line, choosing a handler by each line's
 * leading keyword. FILE, PROGRAM, UNIT, IMPLEMENT, END_UNIT, INCLUDE and MAIN lines only change
 * the scope state in the context (InSystem, InGlobal, InInterface, IgnoringUnit, u, T, f, kind).
 * Later records are entered under that state. TYPE, VAR and CONST records are parsed by
 * ParseDeclaration and then entered into the global table, the unit's export table or the current
 * local table. Routine records also take a following COMMENT line and an optional block of locals.
 * Each name a table accepts is appended to ctx.AddedNames.
 */
#include "core/symbols/DeclarationReader.h"

#include <array>

#include "core/symbols/DeclarationParser.h"
#include "core/symbols/SymbolTokens.h"

namespace zarvo {

namespace {

// Set as vUnit on every record entered while InSystem.
constexpr std::string_view kSystemUnit = "SYSTEM";
// The UnitName used by PROGRAM and by an IMPLEMENT of the program's own name.
constexpr std::string_view kProgramUnit = "Global";

// Adds to a table's dictionary and, when given, to its list. False when the table does
// not exist or already holds the name.
bool AddTo(TReadContext& ctx, TIdentDict* dict, std::vector<std::string>* list, pSymbDef r) {
  // The dictionary is tried first, so a refused name never reaches the list or AddedNames.
  if (!dict || !dict->Add(r->vName, r)) return false;
  if (list) list->push_back(r->vName);
  ctx.AddedNames.push_back(r->vName);
  return true;
}

// Slot 0 of DictArr is the program's table. Routines pass withList false, so only its dictionary
// receives them.
bool AddGlobal(TReadContext& ctx, pSymbDef r, bool withList) {
  TDict& global = ctx.slot.DictArr[0];
  return AddTo(ctx, global.varDict.get(), withList ? &global.varList : nullptr, r);
}

// ctx.u is the slot that the latest accepted UNIT record took.
bool AddExport(TReadContext& ctx, pSymbDef r) {
  TDict& unit = ctx.slot.DictArr[ctx.u];
  return AddTo(ctx, unit.expDict.get(), &unit.expList, r);
}

// A null ctx.T counts as a refusal.
bool AddLocal(TReadContext& ctx, pSymbDef r) { return ctx.T && AddTo(ctx, ctx.T->varDict.get(), &ctx.T->varList, r); }

// With a null dictionary the message names the missing table, not a duplicate.
[[noreturn]] void Refused(const TIdentDict* dict, const tSymbDef& r) {
  throw ESymbolTableError(dict ? "Duplicate identifier \"" + r.vName + "\""
                               : "No identifier table for \"" + r.vName + "\"");
}

// TYPE, VAR and CONST records. Only a TYPE that a table refuses is reported and passed
// over (the record may have copied another kind from the type it names).
void EnterDeclaration(TReadContext& ctx, pSymbDef r, bool isType) {
  // vUnit is stamped even for an ignored unit; the system branch overwrites it.
  r->vUnit = ctx.slot.UnitName;
  // While a unit is ignored, its records are parsed but entered nowhere.
  if (ctx.IgnoringUnit) return;
  // A refused VAR or CONST throws; a refused TYPE only adds a message and reading goes on.
  auto refusedGlobal = [&] {
    if (!isType) Refused(ctx.slot.DictArr[0].varDict.get(), *r);
    ctx.messages.ErrorAdding(r->vName);
  };
  auto refusedUnit = [&](const TIdentDict* dict) {
    if (!isType) Refused(dict, *r);
    ctx.messages.DuplicateIdentifier(r->vName);
  };
  if (ctx.InSystem) {
    r->vUnit = kSystemUnit;
    ctx.host.AddToSystemTree(r);
    if (!AddGlobal(ctx, r, true)) refusedGlobal();
  } else if (ctx.InGlobal) {
    ctx.host.AddToProjectTree(r);
    // An interface record goes into both the unit's export table and the global table. A refused
    // export is reported, but the global add still runs.
    if (ctx.InInterface) {
      r->vExported = true;
      if (!AddExport(ctx, r)) refusedUnit(ctx.slot.DictArr[ctx.u].expDict.get());
    }
    if (!AddGlobal(ctx, r, true)) refusedGlobal();
  } else if (!AddLocal(ctx, r)) {
    refusedUnit(ctx.T ? ctx.T->varDict.get() : nullptr);
  }
}

// The declaration text of a COMMENT line: from position 11 up to the last ";" before the
// run of ";" that ends the line (the run itself when there is none before it).
std::string CommentText(std::string_view line) {
  // Lines of 10 characters or fewer carry no text.
  if (line.size() <= 10) return "";
  const std::string_view text = line.substr(10);
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ';') --end;
  // Example: the text "x: T;y;;" loses its trailing ";;" to give "x: T;y", and the last ";" cuts
  // it to "x: T". The text "x;;" gives "x".
  const std::size_t cut = text.substr(0, end).rfind(';');
  return std::string(text.substr(0, cut == std::string_view::npos ? end : cut));
}

struct TLocalWord {
  std::string_view word;
  tTypDesc kind;
  TVarLoc location;
};
// Maps each opening word to the kind given to ParseDeclaration and the location stamped on the
// record afterwards.
constexpr std::array<TLocalWord, 7> kLocalWords = {{
    {"LOCALV", tdLocalV, lcLData},
    {"LOCALP", tdLocalP, lcLDataPtr},
    {"LOCALT", tdLocalT, lcNone},
    {"LOCALC", tdLocalC, lcImm},
    {"PLOCALV", tdVar, lcGData},
    {"PLOCALT", tdType, lcNone},
    {"PLOCALC", tdConst, lcImm},
}};

// The locals from line index on; the index of the first line that is none.
int32_t ReadLocalBlock(TReadContext& ctx, int32_t index, tSubDef& locals) {
  // ParseDeclaration may leave index on the last line of a multi-line declaration, and ++index
  // steps past it.
  for (;; ++index) {
    const std::string_view line = ctx.Line(index);
    const TLocalWord* local = nullptr;
    for (const TLocalWord& candidate : kLocalWords)
      if (line.starts_with(candidate.word)) local = &candidate;
    // The first line without a local word is returned unconsumed.
    if (!local) return index;
    const pSymbDef r = ctx.NewSymbol();
    ParseDeclaration(ctx, index, local->kind, r);
    r->vVarLoc = local->location;
    // Past kMaxSubDefEntries, locals are still parsed, so their lines are consumed. Each extra one
    // is dropped with a LimitReached message.
    if (locals.size() == kMaxSubDefEntries)
      ctx.messages.LimitReached(TSymbolLimit::Locals);
    else
      locals.push_back(r);
  }
}

struct TRoutineRecord {
  tTypDesc kind;
  TVarType type;
  std::string_view localBlock;  // the word that opens its locals; empty: none
  bool exported;                // X_PROC, X_FUNC
};

// False when a FUNC could not be entered: the declaration part ends there.
bool EnterRoutine(TReadContext& ctx, const TRoutineRecord& routine, pSymbDef r) {
  // An ignored unit's routine is dropped, and reading continues.
  if (ctx.IgnoringUnit) return true;
  if (routine.exported) {
    ctx.host.AddToProjectTree(r);
    // If AddGlobal refuses, AddExport is not tried. Either refusal is only reported.
    if (!AddGlobal(ctx, r, true) || !AddExport(ctx, r)) ctx.messages.DuplicateIdentifier(r->vName);
    return true;
  }
  bool added;
  bool inUnitTable = false;
  // A PROCESS in the system part is not stamped SYSTEM; it falls to the global or local branch.
  if (ctx.InSystem && routine.kind != tdProcess) {
    r->vUnit = kSystemUnit;
    added = AddGlobal(ctx, r, false);
    if (added) ctx.host.AddToSystemTree(r);
  } else if (ctx.InGlobal) {
    added = AddGlobal(ctx, r, false);
    if (added) ctx.host.AddToProjectTree(r);
  } else {
    added = AddLocal(ctx, r);
    inUnitTable = true;
  }
  if (added) return true;
  // A refused FUNC flags errors and stops the declaration part. A refused PROC in a unit table is
  // only reported. Anything else throws.
  if (routine.kind == tdFunc) {
    ctx.messages.ErrorsFound(true);
    return false;
  }
  if (routine.kind == tdProc && inUnitTable) {
    ctx.messages.DuplicateIdentifier(r->vName);
    return true;
  }
  Refused(inUnitTable ? (ctx.T ? ctx.T->varDict.get() : nullptr) : ctx.slot.DictArr[0].varDict.get(), *r);
}

bool ReadRoutine(TReadContext& ctx, int32_t& index, const TRoutineRecord& routine) {
  const pSymbDef r = ctx.NewSymbol();
  TSymbolCursor c{ctx.Line(index)};
  r->vName = NameAfterKeyword(c);
  // vLine starts at 1 before TakeLineNumber reads the entry's number.
  r->vLine = 1;
  TakeLineNumber(c, r->vLine);
  r->vFileNum = ctx.f;
  r->vUnit = ctx.slot.UnitName;
  r->vVarType = routine.type;
  r->vVarMode = DefaultVarMode(routine.type);
  r->vTypDesc = routine.kind;
  r->vExported = routine.exported;

  int32_t next = index + 1;
  const std::string_view comment = ctx.Line(next);
  if (comment.starts_with("COMMENT")) {
    r->vDecl = CommentText(comment);
    // Exported routines, and non-PROCESS routines in system or global scope, pass their
    // declaration text to AddProjectFunc.
    const bool listed = routine.exported || (routine.kind != tdProcess && (ctx.InSystem || ctx.InGlobal));
    if (listed && !ctx.IgnoringUnit) ctx.host.AddProjectFunc(r->vDecl);
    // index moves onto the COMMENT line so that the caller's ++index passes it. next then names
    // the line after it.
    index = next++;
  }
  if (!routine.exported) {
    // The line after the entry ends it, or opens the locals that end it.
    if (ctx.Line(next).starts_with(routine.localBlock)) {
      r->vSubDef = ctx.slot.Garbage.NewSubDef();
      next = ReadLocalBlock(ctx, next, *r->vSubDef);
    }
    // index lands on the ending line, which the caller's ++index then skips. Exported routines
    // have no such line.
    index = next;
  }
  return EnterRoutine(ctx, routine, r);
}

void ReadFileRecord(TReadContext& ctx, std::string_view line) {
  TSymbolCursor c{line};
  // Kept for a later PROGRAM or UNIT record, which records it as its table's dName.
  ctx.lastFile = NameAfterKeyword(c);
  // The previous kind stays unless the record says UNIT.
  if (NextWord(c) == "UNIT") ctx.kind = ftUnit;
  const int32_t file = FindOrAddFile(ctx.slot.FileNameArr, ctx.slot.FileNum, ctx.lastFile, ctx.kind, ctx.u);
  // A result of 0 means no file could be recorded, and the whole read aborts.
  if (file == 0) {
    ctx.messages.TooManyFiles();
    throw TReadAborted{};
  }
  ctx.f = file;
}

void ReadProgramRecord(TReadContext& ctx, std::string_view line) {
  // Once a unit has taken a slot, a PROGRAM record changes nothing.
  if (ctx.u != 0) return;
  TDict& program = ctx.slot.DictArr[0];
  program.CreateContainers();
  TSymbolCursor c{line};
  program.dName = ctx.lastFile;
  program.uName = NameAfterKeyword(c);
  ctx.T = &program;
  ctx.kind = ftMain;
  ctx.slot.UnitName = kProgramUnit;
  ctx.InGlobal = true;
  ctx.InInterface = false;
}

void ReadUnitRecord(TReadContext& ctx, std::string_view line) {
  ctx.InGlobal = true;
  ctx.InInterface = true;
  ctx.InSystem = false;
  int32_t free = 1;
  while (free <= kMaxUnits && !ctx.slot.DictArr[free].dName.empty()) ++free;
  ctx.IgnoringUnit = free > kMaxUnits;
  if (ctx.IgnoringUnit) {
    ctx.messages.LimitReached(TSymbolLimit::Units);
    return;
  }
  ctx.u = free;
  TDict& unit = ctx.slot.DictArr[free];
  unit.CreateContainers();
  TSymbolCursor c{line};
  unit.dName = ctx.lastFile;
  unit.uName = NameAfterKeyword(c);
  ctx.kind = ftUnit;
  ctx.slot.UnitName = ctx.lastFile;
  // Links the file of the latest FILE record to this unit's slot.
  if (ctx.f > 0) ctx.slot.FileNameArr[ctx.f].UnitIdx = free;
  ctx.host.AddProjectFunc(std::string(line));
}

void ReadImplementRecord(TReadContext& ctx, std::string_view line) {
  ctx.InSystem = false;
  TSymbolCursor c{line};
  const std::string_view name = NameAfterKeyword(c);
  // Only slots 0 to ctx.u are searched.
  for (int32_t i = 0; i <= ctx.u; ++i) {
    if (ctx.slot.DictArr[i].uName != name) continue;
    ctx.IgnoringUnit = false;
    if (i == 0) {
      // The program's implementation is file 1.
      ctx.f = 1;
      ctx.kind = ftMain;
      ctx.slot.UnitName = kProgramUnit;
      ctx.InGlobal = true;
      ctx.InInterface = false;
      ctx.host.AddProjectFunc("MAIN");
    } else {
      ctx.T = &ctx.slot.DictArr[i];
      ctx.InGlobal = false;
      ctx.kind = ftUnit;
    }
    return;
  }
  // Without a match, ctx.T is left as it was, so later records go to the table it last named.
  ctx.InGlobal = false;
}

// PROCESS and non-exported PROC and FUNC entries open locals; exported entries read none.
constexpr TRoutineRecord kProcess{tdProcess, dtProcess, "PLOCAL", false};
constexpr TRoutineRecord kProc{tdProc, dtProc, "LOCAL", false};
constexpr TRoutineRecord kExportedProc{tdProc, dtProc, "", true};
constexpr TRoutineRecord kFunc{tdFunc, dtFunc, "LOCAL", false};
constexpr TRoutineRecord kExportedFunc{tdFunc, dtFunc, "", true};

// False when the declaration part ends at this line.
bool ReadLine(TReadContext& ctx, int32_t& index) {
  const std::string_view line = ctx.Line(index);
  auto declaration = [&](tTypDesc kind) {
    const pSymbDef r = ctx.NewSymbol();
    ParseDeclaration(ctx, index, kind, r);
    return r;
  };
  if (line.starts_with("TYPE")) {
    EnterDeclaration(ctx, declaration(tdType), true);
    // The new type may be the name that queued declarations were waiting for.
    RetryPendingTypes(ctx);
  } else if (line.starts_with("VAR")) {
    EnterDeclaration(ctx, declaration(tdVar), false);
  } else if (line.starts_with("CONST")) {
    const pSymbDef r = declaration(tdConst);
    // A constant with an address outside ROM is not an identifier of the program.
    if (!(r->vAdr > 0 && r->vVarLoc != lcRom && r->vVarLoc != lcImm)) EnterDeclaration(ctx, r, false);
  } else if (line.starts_with("PROCESS")) {
    return ReadRoutine(ctx, index, kProcess);
  } else if (line.starts_with("PROC ")) {
    return ReadRoutine(ctx, index, kProc);
  } else if (line.starts_with("X_PROC")) {
    return ReadRoutine(ctx, index, kExportedProc);
  } else if (line.starts_with("FUNC")) {
    return ReadRoutine(ctx, index, kFunc);
  } else if (line.starts_with("X_FUNC")) {
    return ReadRoutine(ctx, index, kExportedFunc);
  } else if (line.starts_with("FILE")) {
    ReadFileRecord(ctx, line);
  } else if (line.starts_with("PROGRAM")) {
    ReadProgramRecord(ctx, line);
  } else if (line.starts_with("UNIT")) {
    ReadUnitRecord(ctx, line);
  } else if (line.starts_with("IMPLEMENT")) {
    ReadImplementRecord(ctx, line);
  } else if (line.starts_with("END_UNIT")) {
    ctx.InInterface = false;
    ctx.InGlobal = true;
    ctx.IgnoringUnit = false;
  } else if (line.starts_with("INCLUDE")) {
    ctx.kind = ftIncl;
  } else if (line.starts_with("MAIN")) {
    ctx.InGlobal = true;
    ctx.kind = ftMain;
  }
  return true;
}

}  // namespace

void ReadDeclarations(TReadContext& ctx) {
  bool complete = true;
  // ReadLine may advance index past lines it consumed, and false ends the loop before codeStart.
  for (int32_t index = 0; index < ctx.codeStart && complete; ++index) complete = ReadLine(ctx, index);
  if (complete) RetryPendingTypes(ctx);  // not when a FUNC ended the part
  // Runs even when a FUNC ended the part early.
  FinishPendingTypes(ctx);
}

}  // namespace zarvo
