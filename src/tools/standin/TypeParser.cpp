/*
 * Turns the tokens of a type in a declaration into entries of the model's type list and returns
 * their indices. ParseType picks the form from the first token, and arrays and records call it
 * again with depth one higher. Past kMaxTypeDepth, SkipType passes over the rest of the type.
 * Named types are looked up at once, but the names behind pointers and sets are queued in
 * FLateTypes until ResolveLateTypes runs after the module is read. Every fault is reported, and a
 * simple type takes its place so callers always get a usable index; TypeText turns an index back
 * into readable text.
 */
#include "TypeParser.h"

#include <array>
#include <limits>

#include "ProjectChecks.h"
#include "core/common/Text.h"
#include "core/symbols/SymbolRecords.h"

namespace zarvo::standin {

namespace {

// The simple types and the keyword the symbol file names them by.
std::string SimpleKeyword(std::string_view word) {
  // The lookup ignores case, and several spellings share one keyword, so "Card16" and "word" both
  // give "WORD"; a word not in the table gives an empty string.
  static const std::array<std::pair<std::string_view, std::string_view>, 25> kSimple = {{
      {"byte", "BYTE"},
      {"card8", "BYTE"},
      {"char", "CHAR"},
      {"boolean", "BOOLEAN"},
      {"integer", "INTEGER"},
      {"int16", "INTEGER"},
      {"word", "WORD"},
      {"card16", "WORD"},
      {"pointer", "POINTER"},
      {"longint", "LONGINT"},
      {"int32", "LONGINT"},
      {"longword", "LONGWORD"},
      {"card32", "LONGWORD"},
      {"float", "FLOAT"},
      {"word64", "WORD64"},
      {"int64", "INT64"},
      {"longint64", "INT64"},
      {"fix64", "FIX64"},
      {"double", "DOUBLE"},
      {"int8", "INT8"},
      {"bit", "BIT8"},
      {"semaphore", "SEMAPHORE"},
      {"systimer", "SYSTIMER"},
      {"systimer8", "SYSTIMER8"},
      {"systimer32", "SYSTIMER32"},
  }};
  for (const auto& [name, keyword] : kSimple)
    if (EqualsNoCase(word, name)) return std::string(keyword);
  return {};
}

}  // namespace

// Passes over a type that is nested too deeply: its records and their ends.
void TTypeParser::SkipType(TTokenStream& ts) {
  // Counts record...end pairs so that a ";" between a record's fields does not end the skip; the
  // stopping ";" or statement-ending word is left for the caller.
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
int TTypeParser::TypeDeclaration(const std::string& name, const TSourcePos& pos, int routine) {
  const auto target = FComp.Resolve(name, FScan.ModuleIndex(), routine);
  // Only a plain declaration (member < 0) of kind Type is accepted; a name that resolves to
  // anything else is reported as an unknown type, just like a name that does not resolve.
  if (target && target->member < 0 && FScan.Decl(target->decl).kind == TDeclKind::Type) return target->decl;
  FComp.messages.Error(pos, "unknown type " + Quoted(name));
  return -1;
}

void TTypeParser::ResolveLateTypes() {
  // Runs once the whole module is read, so a pointer or set may name a type declared further down;
  // a set must also name an enumeration type.
  for (const auto& [index, routine] : FLateTypes) {
    TTypeSpec& t = FComp.model.types[static_cast<std::size_t>(index)];
    t.target = TypeDeclaration(t.name, t.namePos, routine);
    if (t.target >= 0 && t.kind == TTypeKind::Set) {
      const TDecl& d = FScan.Decl(t.target);
      if (FComp.model.types[static_cast<std::size_t>(d.type)].kind != TTypeKind::Enum)
        FComp.messages.Error(t.namePos, "enumeration type expected but " + Quoted(t.name) + " found");
    }
  }
  // Emptied so that a second call reports nothing twice.
  FLateTypes.clear();
}

int TTypeParser::ParseType(TTokenStream& ts, int depth, int routine) {
  // The depth check comes first; at the limit the error is reported, the type is skipped and BYTE
  // takes its place.
  if (depth >= kMaxTypeDepth) {
    FComp.messages.Error(ts.AtEnd() ? ts.EndPos() : ts.Pos(), "type nested too deeply");
    SkipType(ts);
    return FScan.SimpleType("BYTE");
  }
  if (ts.AtEnd()) {
    FScan.Expected(ts, "type");
    return FScan.SimpleType("BYTE");
  }
  TTypeSpec t;
  if (ts.IsSym('^') || (ts.Kind() == tkString && ts.Text().size() == 2 && ts.Text()[0] == '^')) {
    // "^T" with a one-letter name is lexed as one token.
    t.kind = TTypeKind::Pointer;
    std::string target;
    TSourcePos at = ts.Pos();
    if (ts.Kind() == tkString) {
      target = ts.Text().substr(1);
      // The position moves past the caret so it points at the one-letter name.
      at.byte += 1;
      ts.Next();
    } else {
      ts.Next();
      if (ts.Kind() != tkIdentifier && ts.Kind() != tkReservedWord) {
        FScan.Expected(ts, "type name");
        return FScan.SimpleType("POINTER");
      }
      target = ts.Text();
      at = ts.Pos();
      ts.Next();
    }
    // A pointer to a simple type or to string keeps only a keyword and needs no lookup; "^string"
    // gets length 255, not the 32 of a plain string.
    t.keyword = SimpleKeyword(target);
    if (t.keyword.empty() && EqualsNoCase(target, "string")) t.keyword = "STRING", t.length = 255;
    if (t.keyword.empty()) {
      t.name = target;
      t.namePos = at;
      FScan.Reference(target, at, routine);
    }
    const int index = FScan.NewType(std::move(t));
    // Only a pointer that carries a name is queued for the late lookup; t was moved from, so the
    // stored entry is read instead.
    if (!FComp.model.types.back().name.empty()) FLateTypes.push_back({index, routine});
    return index;
  }
  if (ts.IsSym('(')) return EnumType(ts, routine);
  if (ts.IsWord("array")) return ArrayType(ts, depth, routine);
  if (ts.IsWord("record")) return RecordType(ts, depth, routine);
  if (ts.IsWord("string")) {
    ts.Next();
    t.kind = TTypeKind::String;
    // 32 is the length without brackets; an explicit length outside 1..255 is reported and 32 is
    // kept.
    t.length = 32;
    if (ts.IsSym('[')) {
      ts.Next();
      if (const auto n = FScan.IntegerConstant(ts, "]", routine)) {
        if (*n < 1 || *n > 255)
          FComp.messages.Error(ts.Pos(), "string length out of range 1..255");
        else
          t.length = *n;
      }
      FScan.Expect(ts, ']');
    }
    return FScan.NewType(std::move(t));
  }
  // "bitset" is read like "set"; a missing "of" is reported and reading goes on.
  if (ts.IsWord("set") || ts.IsWord("bitset")) {
    ts.Next();
    if (ts.IsWord("of"))
      ts.Next();
    else
      FScan.Expected(ts, "\"of\"");
    t.kind = TTypeKind::Set;
    // Only an identifier can name the element type; a set without a name is stored but never
    // queued.
    if (ts.Kind() == tkIdentifier) {
      t.name = ts.Text();
      t.namePos = ts.Pos();
      FScan.Reference(t.name, t.namePos, routine);
      ts.Next();
    } else {
      FScan.Expected(ts, "enumeration type");
    }
    const int index = FScan.NewType(std::move(t));
    if (!FComp.model.types.back().name.empty()) FLateTypes.push_back({index, routine});
    return index;
  }
  if (ts.Kind() == tkIdentifier || ts.Kind() == tkReservedWord) {
    // Simple type names are tried first; a reserved word that is not one of them falls through to
    // "type expected".
    const std::string keyword = SimpleKeyword(ts.Text());
    if (!keyword.empty()) {
      ts.Next();
      return FScan.SimpleType(keyword);
    }
    if (ts.Kind() == tkIdentifier) {
      t.kind = TTypeKind::Named;
      t.name = ts.Text();
      t.namePos = ts.Pos();
      FScan.Reference(t.name, t.namePos, routine);
      ts.Next();
      // Unlike pointers, a named type must already be declared; if it is not, BYTE takes its place
      // and no Named entry is made.
      t.target = TypeDeclaration(t.name, t.namePos, routine);
      if (t.target < 0) return FScan.SimpleType("BYTE");
      return FScan.NewType(std::move(t));
    }
  }
  FScan.Expected(ts, "type");
  return FScan.SimpleType("BYTE");
}

int TTypeParser::EnumType(TTokenStream& ts, int routine) {
  TTypeSpec t;
  t.kind = TTypeKind::Enum;
  ts.Next();  // "("
  // Members without a value count up from the one before, so (a, b = 5, c) gives 0, 5, 6.
  int64_t next = 0;
  bool nextExists = true;
  while (!ts.AtEnd()) {
    if (ts.Kind() != tkIdentifier) {
      FScan.Expected(ts, "enumeration member");
      break;
    }
    TEnumMember m;
    m.name = ts.Text();
    m.pos = ts.Pos();
    ts.Next();
    m.value = next;
    if (ts.IsSym('=')) {
      ts.Next();
      if (const auto v = FScan.IntegerConstant(ts, ",)", routine)) {
        m.value = *v;
        m.explicitValue = true;
      }
    } else if (!nextExists) {
      FComp.messages.Error(m.pos, "enumeration value out of range");
    }
    // The largest value has no successor: only a member with a value of its own may follow.
    nextExists = m.value < std::numeric_limits<int64_t>::max();
    next = nextExists ? m.value + 1 : m.value;
    t.members.push_back(std::move(m));
    if (!ts.IsSym(',')) break;
    ts.Next();
  }
  FScan.Expect(ts, ')');
  // Every member is kept; the error points at the 257th member.
  if (t.members.size() > 256) FComp.messages.Error(t.members[256].pos, "too many enumeration members (at most 256)");
  return FScan.NewType(std::move(t));
}

int TTypeParser::ArrayType(TTokenStream& ts, int depth, int routine) {
  TTypeSpec t;
  t.kind = TTypeKind::Array;
  const TSourcePos at = ts.Pos();
  ts.Next();  // "array"
  if (FScan.Expect(ts, '[')) {
    for (;;) {
      const auto first = FScan.IntegerConstant(ts, ".", routine);
      // ".." arrives as two "." symbols, which is why the first bound stops at ".".
      if (!ts.IsPair('.', '.')) {
        FScan.Expected(ts, "\"..\"");
        break;
      }
      ts.Next();
      ts.Next();
      const auto last = FScan.IntegerConstant(ts, ",]", routine);
      if (first && last) {
        // The unsigned subtraction cannot overflow even for bounds at the ends of int64; [1..10]
        // is stored as start 1, count 10.
        if (*last < *first)
          FComp.messages.Error(at, "array range is empty");
        else if (static_cast<uint64_t>(*last) - static_cast<uint64_t>(*first) >= static_cast<uint64_t>(kHugeSize))
          FComp.messages.Error(at, "array range too large");
        else
          t.dims.emplace_back(*first, *last - *first + 1);
      }
      if (!ts.IsSym(',')) break;
      ts.Next();
    }
    FScan.Expect(ts, ']');
  }
  // More than four dimensions are reported but kept; an array without any valid range gets the
  // dimension (0, 1), so dims is never empty.
  if (t.dims.size() > 4) FComp.messages.Error(at, "an array has at most four dimensions");
  if (t.dims.empty()) t.dims.emplace_back(0, 1);
  if (ts.IsWord("of"))
    ts.Next();
  else
    FScan.Expected(ts, "\"of\"");
  // The element type is read even when "of" was missing.
  t.element = ParseType(ts, depth + 1, routine);
  return FScan.NewType(std::move(t));
}

int TTypeParser::RecordType(TTokenStream& ts, int depth, int routine) {
  TTypeSpec t;
  t.kind = TTypeKind::Record;
  const TSourcePos at = ts.Pos();
  ts.Next();  // "record"
  // Field names must be unique only within this record; a duplicate still gets a declaration but
  // is left out of t.fields when Declare refuses it.
  TNameMap fields;
  while (!ts.AtEnd() && !ts.IsWord("end")) {
    if (ts.Kind() != tkIdentifier) {
      FScan.Expected(ts, "field name or \"end\"");
      // A statement-ending word ends the record so the enclosing parser sees it; any other token
      // is skipped along with the rest of its statement.
      if (ts.Kind() == tkReservedWord && EndsStatements(ts.Text())) break;
      ts.Next();
      FScan.SkipStatement(ts);
      continue;
    }
    const auto names = FScan.NameList(ts);
    if (names.empty()) {
      FScan.SkipStatement(ts);
      continue;
    }
    // All names of one list ("a, b: integer") share a single type index.
    const int type = ParseType(ts, depth + 1, routine);
    for (const auto& [name, pos] : names) {
      TDecl d;
      d.kind = TDeclKind::Field;
      d.name = name;
      d.pos = pos;
      d.type = type;
      d.module = FScan.ModuleIndex();
      const int index = FScan.NewDecl(std::move(d));
      if (FScan.Declare(fields, name, {index, -1}, pos)) t.fields.push_back(index);
    }
    // The ";" may be left out before "end".
    if (ts.IsSym(';'))
      ts.Next();
    else if (!ts.IsWord("end"))
      FScan.Expected(ts, "\";\"");
  }
  if (ts.IsWord("end"))
    ts.Next();
  else
    FComp.messages.Error(at, "\"record\" without \"end\"");
  return FScan.NewType(std::move(t));
}

std::string TTypeParser::TypeText(int type) const {
  const TTypeSpec& t = FComp.model.types[static_cast<std::size_t>(type)];
  switch (t.kind) {
    case TTypeKind::Simple: return std::string(VarTypeName(KeywordVarType(t.keyword)));
    case TTypeKind::Named: return t.name;
    // A pointer shows its type name if it has one, otherwise its keyword.
    case TTypeKind::Pointer: return "^" + (t.name.empty() ? t.keyword : t.name);
    case TTypeKind::String: return "string[" + std::to_string(t.length) + "]";
    // Bounds, fields and enumeration members are left out of the text.
    case TTypeKind::Array: return "array of " + TypeText(t.element);
    case TTypeKind::Set: return "set of " + t.name;
    case TTypeKind::Record: return "record";
    case TTypeKind::Enum: return "(...)";
  }
  return {};
}

}  // namespace zarvo::standin
