/*
 * Parses a routine declaration in one pass over the token stream. Routine reads the keyword and
 * the name, hands the parenthesised part to Parameters and reads a function's result type. It then
 * either records a header (interface or forward) or pairs a body with an earlier header, before
 * RoutineBody reads the local sections and the statements. Meanwhile the header is rebuilt as text
 * token by token through AppendToken, with last and lastEnd tracking the previous token, so only
 * real gaps in the source become a blank.
 */
#include "RoutineParser.h"

#include <utility>
#include <vector>

#include "core/common/Text.h"

namespace zarvo::standin {

namespace {

// The header's text as written, blanks between its tokens kept as one blank.
void AppendToken(std::string& text, const TTokenStream& ts, TSourcePos& last, std::size_t& lastEnd) {
  const TSourcePos pos = ts.Pos();
  // A blank goes in only between tokens that were apart in the source: on another line or file, or
  // with bytes between them. So "(a:" stays joined, while "var  x" becomes "var x".
  if (!text.empty() && (pos.line != last.line || pos.file != last.file || pos.byte > lastEnd)) text += ' ';
  text += ts.Text();
  last = pos;
  lastEnd = pos.byte + ts.Text().size();
}

}  // namespace

// Expects the stream on '(' and leaves it past the ')' that closes the list. Each group of names
// shares the one type parsed after ':'. Each name becomes its own Param or VarParam declaration
// owned by the routine, appended to its params in source order and declared in the routine's
// scope, where duplicates are reported.
void TRoutineParser::Parameters(TTokenStream& ts, int routine, std::string& text, TSourcePos& last,
                                std::size_t& lastEnd) {
  AppendToken(text, ts, last, lastEnd);
  ts.Next();  // "("
  if (FScan.Decl(routine).kind == TDeclKind::Process) {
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
      // A const parameter becomes a plain Param; only var gives a VarParam.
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
    // For recovery, tokens are skipped to the next ';' or ')'. A ';' resumes with the next group;
    // anything else ends the list and falls through to the ')' check below.
    if (names.empty() || !ts.IsSym(':')) {
      FScan.Expected(ts, names.empty() ? "parameter name" : "\":\"");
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
    const int type = FTypes.ParseType(ts, 0, routine);
    // The type text is joined to the header after one blank, taken from the source where
    // SourceText can.
    text += ' ' + SourceText(typeStart, ts.LastEnd(), type);
    for (const auto& [name, pos] : names) {
      TDecl d;
      d.kind = byReference ? TDeclKind::VarParam : TDeclKind::Param;
      d.name = name;
      d.pos = pos;
      d.type = type;
      d.module = FScan.ModuleIndex();
      d.owner = routine;
      const int index = FScan.NewDecl(std::move(d));
      FScan.Decl(routine).params.push_back(index);
      FScan.Declare(FComp.scopes.routine[routine], name, {index, -1}, pos);
    }
    // Groups are separated by ';', written with no blank before it. Any other token ends the list.
    if (!ts.IsSym(';')) break;
    text += ';';
    ts.Next();
  }
  if (ts.IsSym(')')) {
    text += ')';
    last = ts.Pos();
    // lastEnd is set just past ')', so the next token is joined without a blank unless the source
    // separates them.
    lastEnd = last.byte + 1;
    ts.Next();
  } else {
    FScan.Expected(ts, "\")\"");
  }
}

// A type as the source writes it when it stands on one line; else as it is understood.
std::string TRoutineParser::SourceText(const TSourcePos& from, const TSourcePos& to, int type) const {
  // from.file >= 0 guards the file lookup, and to.byte > from.byte rules out an empty span; lines
  // are 1-based. A type spread over several lines falls back to TypeText, so the text can then
  // differ from what was written.
  if (from.file == to.file && from.line == to.line && to.byte > from.byte && from.file >= 0)
    return std::string(FComp.sources.File(from.file).lines[static_cast<std::size_t>(from.line) - 1].substr(
        from.byte, to.byte - from.byte));
  return FTypes.TypeText(type);
}

void TRoutineParser::Routine(TTokenStream& ts, TSection section) {
  TDecl d;
  const std::string_view word = ts.Text();
  // Any word not matched here, such as procedure or task, gives Proc.
  d.kind = EqualsNoCase(word, "function")    ? TDeclKind::Func
           : EqualsNoCase(word, "process")   ? TDeclKind::Process
           : EqualsNoCase(word, "interrupt") ? TDeclKind::Interrupt
                                             : TDeclKind::Proc;  // procedure, task
  std::string text;
  TSourcePos last;
  std::size_t lastEnd = 0;
  AppendToken(text, ts, last, lastEnd);
  ts.Next();
  // Without a name, the rest of the statement is skipped and no declaration is made.
  if (ts.Kind() != tkIdentifier) {
    FScan.Expected(ts, d.kind == TDeclKind::Interrupt ? "interrupt name" : "routine name");
    FScan.SkipStatement(ts);
    return;
  }
  d.name = ts.Text();
  d.pos = ts.Pos();
  d.module = FScan.ModuleIndex();
  d.exported = section == TSection::Interface;
  AppendToken(text, ts, last, lastEnd);
  ts.Next();
  if (d.kind == TDeclKind::Interrupt && FComp.device) {
    bool known = false;
    // Entry 0 of the device's vector list is never compared. An interrupt with an unknown name is
    // still declared, so parsing goes on; without a device nothing is checked.
    for (std::size_t v = 1; v < FComp.device->vectors.size() && !known; ++v)
      known = EqualsNoCase(FComp.device->vectors[v], d.name);
    if (!known) FComp.messages.Error(d.pos, "unknown interrupt " + Quoted(d.name) + " for " + FComp.device->name);
  }
  const int index = FScan.NewDecl(std::move(d));
  // operator[] creates the routine's empty scope now, so that Parameters can declare into it.
  FComp.scopes.routine[index];
  if (ts.IsSym('(')) Parameters(ts, index, text, last, lastEnd);
  if (FScan.Decl(index).kind == TDeclKind::Func) {
    if (ts.IsSym(':')) {
      AppendToken(text, ts, last, lastEnd);
      ts.Next();
      const TSourcePos typeStart = ts.Pos();
      const int type = FTypes.ParseType(ts, 0, index);
      FScan.Decl(index).type = type;
      text += ' ' + SourceText(typeStart, ts.LastEnd(), type);
    } else {
      FScan.Expected(ts, "\":\" and the result type");
    }
  }
  text += ';';
  FScan.Expect(ts, ';');
  // After the header's ';', "forward" needs a ';' of its own.
  if (ts.IsWord("forward")) {
    FScan.Decl(index).forward = true;
    ts.Next();
    FScan.Expect(ts, ';');
  }
  FScan.Decl(index).declText = text;
  const bool headerOnly = section == TSection::Interface || FScan.Decl(index).forward;
  // Interface headers and forward headers are added and declared at once, and no body is read for
  // them.
  if (headerOnly) {
    FScan.AddDecl(index, section, -1);
    return;
  }
  // A body for a routine declared before: in the interface, or forward.
  TNameMap& scope = FComp.scopes.module[static_cast<std::size_t>(FScan.ModuleIndex())];
  const auto earlier = scope.find(NameKey(FScan.Decl(index).name));
  // A hit in the module scope that is not an enumeration member (member < 0) may be the header
  // this body belongs to.
  if (earlier != scope.end() && earlier->second.member < 0) {
    TDecl& header = FScan.Decl(earlier->second.decl);
    // A body pairs only with an exported or forward header of the same kind that has no body yet.
    // It goes into implDecls directly and is not declared again, so the name keeps resolving to
    // the header. A second body or a different kind goes to AddDecl instead.
    if ((header.exported || header.forward) && header.definition < 0 && header.kind == FScan.Decl(index).kind) {
      header.definition = index;
      FScan.Decl(index).header = earlier->second.decl;
      FScan.Module().implDecls.push_back(index);
      // A body may leave out the parameters its header gave.
      if (FScan.Decl(index).params.empty() && !header.params.empty()) {
        FScan.Decl(index).params = header.params;
        FComp.scopes.routine[index] = FComp.scopes.routine[earlier->second.decl];
      }
    } else {
      FScan.AddDecl(index, section, -1);  // reports the duplicate
    }
  } else {
    FScan.AddDecl(index, section, -1);
  }
  // Every routine that is neither an interface header nor forward reads its body here, whether
  // paired or not.
  RoutineBody(ts, index);
}

// Local const, var and type sections may repeat in any order. Each is parsed with this routine as
// owner, so its names go into the routine's scope. A nested routine is reported, and its header is
// skipped up to the next ';'.
void TRoutineParser::RoutineBody(TTokenStream& ts, int routine) {
  for (;;) {
    if (ts.IsWord("const")) {
      ts.Next();
      FDeclarations.ConstSection(ts, TSection::Implementation, routine);
    } else if (ts.IsWord("var")) {
      ts.Next();
      FDeclarations.VarSection(ts, TSection::Implementation, routine);
    } else if (ts.IsWord("type")) {
      ts.Next();
      FDeclarations.TypeSection(ts, TSection::Implementation, routine);
    } else if (ts.Kind() == tkReservedWord && IsRoutineWord(ts.Text())) {
      FComp.messages.Error(ts.Pos(), "routines inside routines are not supported");
      ts.Next();
      FScan.SkipStatement(ts);
    } else {
      break;
    }
  }
  // Without "begin", hasBody stays false and the routine keeps no code.
  if (!ts.IsWord("begin")) {
    FScan.Expected(ts, "\"begin\"");
    return;
  }
  TDecl& d = FScan.Decl(routine);
  d.hasBody = true;
  std::vector<TCodeLine> code;
  TSourcePos end;
  // Only when Statements returns true is the ';' after the final "end" demanded. Afterwards the
  // routine is fetched again through Decl rather than through d, since a reference into the decls
  // vector does not survive the vector growing.
  if (FStatements.Statements(ts, code, routine, false, end)) {
    if (ts.IsSym(';'))
      ts.Next();
    else
      FScan.Expected(ts, "\";\"");
  }
  FScan.Decl(routine).code = std::move(code);
  FScan.Decl(routine).bodyEnd = end;
}

}  // namespace zarvo::standin
