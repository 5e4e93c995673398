/*
 * Parses the declaration lines of a symbol file into symbol records. ParseDeclaration reads a name
 * and a type keyword, then hands off by type to helpers for user types, pointers, arrays,
 * enumerations, records, pipes and files; MemoryClause reads the optional location and address. A
 * type name not yet known is queued in ctx.PendingTypes, indexed by its target name and listed as
 * fresh. RetryPendingTypes later parses again the queued lines whose targets now exist, and
 * FinishPendingTypes sets the file of those still unresolved. Sizes and dimensions use 32-bit
 * wrapping arithmetic.
 */
#include "core/symbols/DeclarationParser.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "core/symbols/SymbolTokens.h"

namespace zarvo {

namespace {

// These truncate to 32 bits; going through unsigned types lets overflow wrap instead of being
// undefined, so Add32(0x7FFFFFFF, 1) gives INT32_MIN.
int32_t Wrap32(int64_t value) { return static_cast<int32_t>(value); }
int32_t Mul32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
int32_t Add32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

bool IsEnumeration(TVarType type) { return type == dtBitSet8 || type == dtBitSet16 || type == dtEnum; }

bool IsRoutine(TVarType type) { return type == dtProc || type == dtFunc || type == dtProcess || type == dtTask; }

// A type name: the current table first, then the global one.
pSymbDef FindType(const TReadContext& ctx, std::string_view name) {
  // The current table ctx.T is searched first, so a unit's own type hides a global type of the
  // same name.
  if (ctx.T && ctx.T->varDict)
    if (pSymbDef found = ctx.T->varDict->Find(name)) return found;
  const auto& global = ctx.slot.DictArr[0].varDict;
  return global ? global->Find(name) : nullptr;
}

// The type record itself for type declarations; a copy for this location and kind else.
pSymbDef LookupType(TReadContext& ctx, std::string_view name, tTypDesc kind, TVarLoc location) {
  pSymbDef found = FindType(ctx, name);
  // Type declarations get the found record itself; other kinds get a record cloned with this
  // location and kind.
  if (!found || kind == tdType) return found;
  return CloneSymbol(ctx.slot.Garbage, found, location, kind);
}

pEnumDef FindEnum(const TReadContext& ctx, std::string_view name) {
  // A missing type gives a null enumeration rather than an error.
  const pSymbDef found = FindType(ctx, name);
  return found ? found->vEnumDef : nullptr;
}

void AddPending(TReadContext& ctx, int32_t index, tTypDesc kind, pSymbDef record, std::string_view target) {
  // Nothing is queued while retrying or ignoring a unit, so a retry that fails again adds no
  // second entry.
  if (ctx.Retrying || ctx.IgnoringUnit) return;
  // At the limit, the entry is reported and dropped, and the declaration stays unresolved.
  if (ctx.PendingTypes.size() == kMaxPendingTypes) {
    ctx.messages.LimitReached(TSymbolLimit::PendingTypes);
    return;
  }
  const std::size_t entry = ctx.PendingTypes.size();
  // The entry holds the table, line, kind, record and target name, plus the number of retry runs
  // so far, which FinishPendingTypes compares.
  ctx.PendingTypes.push_back({ctx.u, index, kind, record, false, std::string(target), ctx.RetryRuns});
  ctx.PendingByTarget.emplace(std::string(target), entry);
  ctx.FreshPending.push_back(entry);
}

// "BANK" followed by a decimal bank number; anything else there counts as bank 1.
int64_t BankNumber(std::string_view rest) {
  int32_t bank = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), bank);
  // Only a full decimal parse counts: "BANK3" gives 3, while "BANK", "BANKx" and "BANK3x" give 1.
  return error == std::errc() && end == rest.data() + rest.size() && !rest.empty() ? bank : 1;
}

// The clause depends on the kind: variables and locals have one only after a comma; constants
// always read a word, which is either "ROM" or the start of their value.
void MemoryClause(TSymbolCursor& c, tTypDesc kind, tSymbDef& r) {
  switch (kind) {
    case tdVar: {
      if (c.At() != ',') return;
      const std::string_view word = Word(c);
      if (word == "RAM") {
        r.vAdr = ReadNumber(c);
        r.vVarLoc = lcGData;
      } else if (word == "EEPROM") {
        r.vAdr = ReadNumber(c);
        r.vVarLoc = lcEEprom;
      } else if (word.starts_with("BANK")) {
        const auto bank = static_cast<uint64_t>(BankNumber(word.substr(4)));
        // Banks are laid end to end, 65536 addresses each: bank 2 at address 16 gives 2 * 65536 +
        // 16 = 131088.
        r.vAdr = static_cast<int64_t>(static_cast<uint64_t>(ReadNumber(c)) + bank * 65536);
        r.vVarLoc = lcBData;
      } else if (word == "USER") {
        r.vAdr = ReadNumber(c);
        r.vVarLoc = lcUData;
      } else {
        // An unknown location word clears the address but leaves the location as it was.
        r.vAdr = 0;
      }
      return;
    }
    case tdLocalV:
    case tdLocalP:
      if (c.At() != ',') return;
      r.vAdr = ReadNumber(c);
      r.vVarLoc = kind == tdLocalV ? lcLData : lcLDataPtr;
      return;
    case tdConst: {
      if (Word(c) == "ROM") {
        r.vAdr = ReadNumber(c);
        // A negative ROM address sets the constant's type to dtNone instead of giving it a
        // location.
        if (r.vAdr < 0)
          r.vVarType = dtNone;
        else
          r.vVarLoc = lcRom;
        return;
      }
      // A constant pointer to a routine holds the routine's name as text, not a number.
      if (r.vVarType == dtPointer && IsRoutine(r.vSubType)) {
        r.vString = Word(c);
        r.vAdr = 0;
      } else {
        r.vAdr = ReadNumber(c);
      }
      r.vVarLoc = lcImm;
      return;
    }
    default: return;
  }
}

// The record takes the type's fields but keeps its name, location and address.
void BecomeCopyOf(tSymbDef& r, const tSymbDef& type) {
  // The name, location and 32-bit address are saved across the copy; clearing vLine makes
  // ParseDeclaration take the line number from this declaration afterwards.
  std::string name = std::move(r.vName);
  const TVarLoc location = r.vVarLoc;
  const int64_t address = Wrap32(r.vAdr);
  // The check skips assigning a record onto itself, which a tdType lookup can return.
  if (&r != &type) r = type;
  r.vName = std::move(name);
  r.vVarLoc = location;
  r.vAdr = address;
  r.vLine = 0;
  r.vExported = false;
}

bool UserType(TReadContext& ctx, TSymbolCursor& c, std::string_view typeName, int32_t index, tTypDesc kind,
              tSymbDef& r) {
  // The clause is read before the lookup, since the clone the lookup makes takes the location the
  // clause sets.
  MemoryClause(c, kind, r);
  const pSymbDef found = LookupType(ctx, typeName, kind, r.vVarLoc);
  // An unknown type queues the declaration and reports it as unresolved; the record keeps what
  // ParseDeclaration has set so far.
  if (!found) {
    AddPending(ctx, index, kind, &r, typeName);
    return false;
  }
  BecomeCopyOf(r, *found);
  return true;
}

bool Pointer(TReadContext& ctx, TSymbolCursor& c, int32_t index, tTypDesc kind, tSymbDef& r) {
  const std::string_view targetName = TypeKeyword(c);
  r.vSubType = KeywordVarType(targetName);
  // A built-in target reads its detail here: an enumeration's type name or a string's length.
  if (IsEnumeration(r.vSubType))
    r.vEnumDef = FindEnum(ctx, Word(c));
  else if (r.vSubType == dtString)
    r.vBytes = Wrap32(ReadNumber(c));
  // The position before the clause is kept so the clause can be read again once a user target is
  // found.
  const std::size_t clause = c.pos;
  MemoryClause(c, kind, r);
  // Only a user type name, which is dtNone, needs a lookup; built-in targets are complete here.
  if (r.vSubType != dtNone) return true;

  const pSymbDef target = FindType(ctx, targetName);
  if (!target) {
    AddPending(ctx, index, kind, &r, targetName);
    return false;
  }
  TSymbolArena& arena = ctx.slot.Garbage;
  // The record takes every field of the target, or of its clone, except its name, so the clause
  // read above is not applied again.
  if (target->vVarType == dtPointer) {
    const pSymbDef source = kind == tdType ? target : CloneSymbol(arena, target, r.vVarLoc, kind);
    std::string name = std::move(r.vName);
    if (source != &r) r = *source;
    r.vName = std::move(name);
    return true;
  }
  // A pointer to a record carries the record's members, to an array its element. They
  // are those of the target's copy: copying them once more would double the records at
  // every level of types that point at each other.
  r.vSubType = target->vVarType;
  r.vEnumDef = target->vEnumDef;
  r.vSymbDef = CloneSymbol(arena, target, r.vVarLoc, kind);
  r.vArrDef = r.vSymbDef->vArrDef;  // the target's dimensions with the copy's element
  if (r.vSymbDef->vSubDef) r.vSubDef = r.vSymbDef->vSubDef;
  c.pos = clause;  // the clause again, now that the target type is known
  MemoryClause(c, kind, r);
  return true;
}

std::string DimensionText(int32_t first, int32_t count) {
  // Shows first..first+count-1: first 1 and count 10 give "[1..10]", first 0 and count 8 give
  // "[0..7]".
  return "[" + std::to_string(first) + ".." + std::to_string(Add32(first, count - 1)) + "]";
}

void Dimensions(TSymbolCursor& e, tSymbDef& r) {
  tArrDef& a = *r.vArrDef;
  // Eight numbers are read in order, a start and a count for each of four dimensions; the E fields
  // serve as counts.
  for (int32_t* level : {&a.aLevS1, &a.aLevE1, &a.aLevS2, &a.aLevE2, &a.aLevS3, &a.aLevE3, &a.aLevS4, &a.aLevE4})
    *level = Wrap32(ReadNumber(e));
  a.aString[0] = DimensionText(a.aLevS1, a.aLevE1);
  int32_t members = a.aLevE1;
  // A dimension counts only when every one before it does.
  const std::pair<int32_t, int32_t> further[] = {{a.aLevS2, a.aLevE2}, {a.aLevS3, a.aLevE3}, {a.aLevS4, a.aLevE4}};
  // A count of 0 or less ends the list: counts 4, 3, 0, 5 give 12 members and show two dimensions.
  for (int d = 0; d < 3 && further[d].second > 0; ++d) {
    a.aString[d + 1] = DimensionText(further[d].first, further[d].second);
    members = Mul32(members, further[d].second);
  }
  a.aMembers = members;
  // The bytes are the members times the element size in r.vBytes, which ArrayElement sets before
  // calling this.
  a.aBytes = Mul32(members, r.vBytes);
}

void ArrayElement(TReadContext& ctx, TSymbolCursor& e, tTypDesc kind, tSymbDef& r) {
  // The element is a new symbol and the array definition comes new from the arena; both hang off
  // r.
  const pSymbDef element = ctx.NewSymbol();
  r.vArrDef = ctx.slot.Garbage.NewArrDef();
  r.vArrDef->aSymbDef = element;
  const TVarType type = KeywordVarType(TypeKeyword(e));
  r.vSubType = type;
  r.vBytes = VarTypeBytes(type);
  element->vVarType = type;
  element->vVarMode = DefaultVarMode(type);
  element->vBytes = r.vBytes;
  element->vVarLoc = r.vVarLoc;
  element->vTypDesc = kind;
  if (IsEnumeration(type)) {
    r.vEnumDef = element->vEnumDef = FindEnum(ctx, Word(e));
  } else if (type == dtString) {
    r.vBytes = element->vBytes = Wrap32(ReadNumber(e));
  } else if (type == dtPointer) {
    const std::string_view targetName = TypeKeyword(e);
    element->vVarType = KeywordVarType(targetName);
    if (element->vVarType == dtNone) {
      // The element takes the target type's fields; the type itself stays as it is.
      if (const pSymbDef found = LookupType(ctx, targetName, kind, r.vVarLoc)) *element = *found;
    } else if (IsEnumeration(element->vVarType)) {
      r.vEnumDef = element->vEnumDef = FindEnum(ctx, Word(e));
    }
    // Every pointer element counts as 2 bytes, whatever its target.
    r.vBytes = element->vBytes = 2;
  } else if (type == dtRecord) {
    // A record element copies the found record whole and takes its size; an unknown name leaves
    // the size VarTypeBytes gave.
    if (const pSymbDef found = LookupType(ctx, Word(e), kind, r.vVarLoc)) {
      *element = *found;
      r.vBytes = found->vBytes;
    }
  }
  Dimensions(e, r);
}

void EnumMembers(TReadContext& ctx, TSymbolCursor& m, tSymbDef& r) {
  const pEnumDef enumeration = ctx.slot.Garbage.NewEnumDef();
  enumeration->enName = r.vName;
  r.vEnumDef = enumeration;
  // The first number is the highest position, capped at kMaxMembers - 1; any names beyond it stay
  // unread.
  const int64_t highest = std::min<int64_t>(ReadNumber(m), tEnumDef::kMaxMembers - 1);
  int64_t largest = 0;
  for (int64_t position = 0; position <= highest; ++position) {
    enumeration->enMemb.emplace_back(Word(m));
    std::size_t next = m.pos;
    while (next < m.line.size() && m.line[next] == ' ') ++next;
    int64_t value = position;
    // A member followed by "=" takes the number after it, otherwise its position: values 0, 1 and
    // 300 give largest 300 and 2 bytes below.
    if (next < m.line.size() && m.line[next] == '=') {
      m.pos = next;
      value = ReadNumber(m);
    }
    largest = std::max(largest, value);
  }
  r.vBytes = largest < 256 ? 1 : largest < 65536 ? 2 : 4;
}

int32_t MemberSize(const tSymbDef& member) {
  switch (member.vVarType) {
    case dtArray: return ArrDefOf(member).aBytes;
    // A record's size is held in the first entry of its member list, the head that RecordMembers
    // adds.
    case dtRecord: return member.vSubDef && !member.vSubDef->empty() ? member.vSubDef->front()->vBytes : 0;
    case dtPointer: return 2;
    default: return member.vBytes;
  }
}

void RecordMembers(TReadContext& ctx, int32_t& index, tTypDesc kind, tSymbDef& r) {
  // Nesting deeper than kMaxRecordNesting aborts the whole read by throwing TReadAborted.
  if (ctx.nesting == kMaxRecordNesting) {
    ctx.messages.LimitReached(TSymbolLimit::Nesting);
    throw TReadAborted{};
  }
  ++ctx.nesting;
  const pSubDef members = ctx.slot.Garbage.NewSubDef();
  const pSymbDef head = ctx.NewSymbol();  // carries the record's size
  members->push_back(head);
  r.vSubDef = members;
  int32_t size = 0;
  // Member lines run until an END line or the start of the code part; index is left on the END
  // line for the caller.
  while (++index < ctx.codeStart && !ctx.Line(index).starts_with("END")) {
    const pSymbDef member = ctx.NewSymbol();
    // Each member is parsed with the record's kind and recurses for nested records; a member that
    // spans lines moves index on.
    ParseDeclaration(ctx, index, kind, member);
    // Past the limit, a member is still parsed so its lines are consumed, but it is reported and
    // left out of both the list and the size.
    if (members->size() == kMaxSubDefEntries) {
      ctx.messages.LimitReached(TSymbolLimit::RecordMembers);
      continue;
    }
    members->push_back(member);
    size = Add32(size, MemberSize(*member));
  }
  // The summed size goes into both the head and r, added with 32-bit wrap.
  head->vBytes = size;
  head->vLine = r.vLine;
  r.vBytes = size;
  --ctx.nesting;
}

// The element details that pipes and files share: array, enumeration and record elements.
void ElementDetails(TReadContext& ctx, TSymbolCursor& e, tTypDesc kind, tSymbDef& r) {
  if (r.vSubType == dtArray) {
    if (const pSymbDef found = FindType(ctx, Word(e))) {
      // The array type's definition is passed to NewArrDef, and its element is replaced by a clone
      // for this location and kind, whose size becomes r's.
      r.vArrDef = ctx.slot.Garbage.NewArrDef(ArrDefOf(*found));
      r.vArrDef->aSymbDef = CloneSymbol(ctx.slot.Garbage, r.vArrDef->aSymbDef, r.vVarLoc, kind);
      if (r.vArrDef->aSymbDef) r.vBytes = r.vArrDef->aSymbDef->vBytes;
    }
  } else if (IsEnumeration(r.vSubType)) {
    r.vEnumDef = FindEnum(ctx, Word(e));
  } else if (r.vSubType == dtRecord) {
    const pSymbDef found = FindType(ctx, Word(e));
    if (!found || !found->vSubDef) return;
    // Type declarations share the found member list; other kinds get a clone made for their
    // location.
    r.vSubDef = kind == tdType ? found->vSubDef : CloneSubDef(ctx.slot.Garbage, found->vSubDef, r.vVarLoc, kind);
    if (!r.vSubDef->empty()) r.vBytes = r.vSubDef->front()->vBytes;
  }
}

void PipeElement(TReadContext& ctx, TSymbolCursor& e, tTypDesc kind, tSymbDef& r) {
  r.vSubType = KeywordVarType(TypeKeyword(e));
  r.vBytes = VarTypeBytes(r.vSubType);
  // A string element reads its length; every other type reads its details through ElementDetails,
  // and the pipe's count follows either way.
  if (r.vSubType == dtString)
    r.vBytes = Wrap32(ReadNumber(e));
  else
    ElementDetails(ctx, e, kind, r);
  r.vPipeCnt = Wrap32(ReadNumber(e));
}

void FileElement(TReadContext& ctx, TSymbolCursor& c, tTypDesc kind, tSymbDef& r) {
  r.vSubType = KeywordVarType(TypeKeyword(c));
  // A file element starts at 2 bytes; array and record details may replace that.
  r.vBytes = 2;
  ElementDetails(ctx, c, kind, r);
}

// Enumeration variables name their type; any other kind defines one.
bool NamesEnumeration(tTypDesc kind) {
  return kind == tdVar || kind == tdConst || kind == tdEEprom || kind == tdLocalV;
}

}  // namespace

bool ParseDeclaration(TReadContext& ctx, int32_t& index, tTypDesc kind, pSymbDef record) {
  tSymbDef& r = *record;
  TSymbolCursor c{ctx.Line(index)};
  TSymbolCursor further;     // the element or member line, when the declaration has one
  TSymbolCursor* last = &c;  // the line that carries the trailing line number
  // nextLine advances the caller's index, so a two-line declaration leaves index on its last line.
  auto nextLine = [&]() -> TSymbolCursor& {
    further = {ctx.Line(++index)};
    last = &further;
    return further;
  };
  r.vName = NameAfterKeyword(c);
  r.vTypDesc = kind;
  const std::string_view typeName = TypeKeyword(c);
  r.vVarType = KeywordVarType(typeName);
  r.vBytes = VarTypeBytes(r.vVarType);
  r.vVarMode = DefaultVarMode(r.vVarType);
  // Only user types and pointers can come back unresolved; every other case keeps true.
  bool resolved = true;
  switch (r.vVarType) {
    case dtNone: resolved = UserType(ctx, c, typeName, index, kind, r); break;
    case dtPointer: resolved = Pointer(ctx, c, index, kind, r); break;
    case dtArray:
      MemoryClause(c, kind, r);
      ArrayElement(ctx, nextLine(), kind, r);
      break;
    case dtString:
      r.vBytes = Wrap32(ReadNumber(c));
      MemoryClause(c, kind, r);
      break;
    case dtBitSet8:
    case dtBitSet16:
      r.vEnumDef = FindEnum(ctx, Word(c));
      MemoryClause(c, kind, r);
      break;
    case dtEnum:
      if (NamesEnumeration(kind)) {
        r.vEnumDef = FindEnum(ctx, Word(c));
        MemoryClause(c, kind, r);
      } else {
        MemoryClause(c, kind, r);
        EnumMembers(ctx, nextLine(), r);
      }
      break;
    case dtRecord:
      MemoryClause(c, kind, r);
      // A record takes its line number from its own header line, before its members move index on.
      TakeLineNumber(c, r.vLine);
      RecordMembers(ctx, index, kind, r);
      break;
    case dtPipe:
      MemoryClause(c, kind, r);
      PipeElement(ctx, nextLine(), kind, r);
      break;
    case dtFile:
      FileElement(ctx, c, kind, r);
      MemoryClause(c, kind, r);
      break;
    default: MemoryClause(c, kind, r); break;
  }
  // A declaration that has no line number yet takes it from its last line, which is the element
  // line when there is one, with 1 as the default.
  if (r.vLine < 1) {
    r.vLine = 1;
    TakeLineNumber(*last, r.vLine);
  }
  // The file is ctx.f at parse time; for a retried entry, that is the file current when the retry
  // ran.
  r.vFileNum = ctx.f;
  return resolved;
}

void RetryPendingTypes(TReadContext& ctx) {
  ++ctx.RetryRuns;
  ctx.RetryFile = ctx.f;
  // Candidates are the entries queued since the last run, plus every entry waiting on a name added
  // since; both collections are emptied.
  std::vector<std::size_t> candidates = std::move(ctx.FreshPending);
  ctx.FreshPending.clear();
  for (const std::string& name : ctx.AddedNames) {
    const auto [first, last] = ctx.PendingByTarget.equal_range(name);
    for (auto it = first; it != last; ++it) candidates.push_back(it->second);
  }
  ctx.AddedNames.clear();
  // Sorting newest first and removing duplicates gives each entry one try per run, later
  // declarations before earlier ones.
  std::sort(candidates.begin(), candidates.end(), std::greater<>());  // newest first
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

  TDict* const table = ctx.T;
  // Retrying stops AddPending from queueing again, and ctx.T is set to each entry's own table so
  // lookups see the table the declaration came from; both are restored afterwards.
  ctx.Retrying = true;
  for (std::size_t index : candidates) {
    tPendingType& entry = ctx.PendingTypes[index];
    if (entry.PendResolved) continue;
    ctx.T = &ctx.slot.DictArr[entry.PendUnit];
    // Entries whose target still cannot be found are skipped without parsing.
    if (!FindType(ctx, entry.Target)) continue;
    // The line index is copied, since parsing may advance it.
    int32_t line = entry.PendLine;
    entry.PendResolved = ParseDeclaration(ctx, line, entry.PendKind, entry.PendSymbol);
  }
  ctx.Retrying = false;
  ctx.T = table;
}

// Only entries still unresolved and queued before the latest retry run are changed; they get that
// run's file.
void FinishPendingTypes(TReadContext& ctx) {
  // Parsing an entry again without finding its type changes nothing but its file.
  for (const tPendingType& entry : ctx.PendingTypes)
    if (!entry.PendResolved && entry.RetriesBefore < ctx.RetryRuns) entry.PendSymbol->vFileNum = ctx.RetryFile;
}

}  // namespace zarvo
