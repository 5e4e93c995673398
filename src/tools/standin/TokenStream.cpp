/*
 * Feeds tokens from a stack of frames, one per file being read, with the main file at the bottom
 * and each include pushed above it. Settle skips spaces, comments, directives and tokens in
 * inactive conditional branches, and pops finished include frames. After it, the current token is
 * one the parser should see, or the end of the main file. An include directive is followed only in
 * an active branch, within depth and count limits, and never into a file already on the stack.
 */
#include "TokenStream.h"

#include <optional>
#include <string>

namespace zarvo::standin {

namespace {

// The file name of an include directive ("{$I name}", "{$INCLUDE name}", "(*$I name*)");
// nothing for any other directive.
std::optional<std::string> IncludeName(const TDirective& directive) {
  if (!EqualsNoCase(directive.word, "i") && !EqualsNoCase(directive.word, "include")) return std::nullopt;
  std::string_view file = directive.argument;
  if (file.empty() || file[0] == '+' || file[0] == '-') return std::nullopt;  // a switch, not a file
  if (file.size() >= 2 && (file.front() == '\'' || file.front() == '"') && file.back() == file.front())
    file = file.substr(1, file.size() - 2);
  return std::string(file);
}

}  // namespace

const std::vector<TSourceToken>& TTokenStream::Tokens() const { return FComp.sources.File(Frame().file).tokens; }

std::string_view TTokenStream::Text() const {
  if (AtEnd()) return {};
  return FComp.sources.File(Frame().file).Text(Tok());
}

// Token lines are 0-based, hence the +1.
TSourcePos TTokenStream::Pos() const {
  if (AtEnd()) return EndPos();
  return {Frame().file, static_cast<int>(Tok().line) + 1, Tok().start};
}

// Always the main file's end, even when reached inside an include: its last line number and that
// line's byte length, or 0 for an empty file.
TSourcePos TTokenStream::EndPos() const {
  const TSourceFile& f = FComp.sources.File(FStack.front().file);
  const int line = static_cast<int>(f.lines.size());
  return {FStack.front().file, line, f.lines.empty() ? 0 : f.lines.back().size()};
}

// Two symbols form a pair only when adjacent on the same line, so ": =" is no assignment. Only the
// next raw token is looked at.
bool TTokenStream::IsPair(char a, char b) const {
  if (!IsSym(a)) return false;
  const auto& tokens = Tokens();
  const std::size_t next = Frame().index + 1;
  if (next >= tokens.size()) return false;
  const TSourceToken& t = tokens[next];
  return t.kind == tkSymbol && t.line == Tok().line && t.start == Tok().start + 1 &&
         FComp.sources.File(Frame().file).Text(t) == std::string_view(&b, 1);
}

// Skips spaces and comments but stops at anything else, directives included, and looks only within
// the current file.
bool TTokenStream::NextIsSym(char c) const {
  const auto& tokens = Tokens();
  for (std::size_t i = Frame().index + 1; i < tokens.size(); ++i) {
    if (tokens[i].kind == tkSpace || tokens[i].kind == tkComment) continue;
    return tokens[i].kind == tkSymbol && FComp.sources.File(Frame().file).Text(tokens[i]) == std::string_view(&c, 1);
  }
  return false;
}

void TTokenStream::Settle() {
  for (;;) {
    if (Frame().index >= Tokens().size()) {
      // At the end of the main file its frame stays, leaving the stream at its end; unclosed
      // conditionals are reported once.
      if (FStack.size() == 1) {
        ReportUnclosed();
        return;
      }
      FStack.pop_back();
      continue;
    }
    const TSourceToken& t = Tok();
    if (t.kind == tkSpace || t.kind == tkComment || t.kind == tkAsmComment) {
      ++FStack.back().index;
      continue;
    }
    if (t.kind == tkDirective) {
      // The index moves past the directive before it is handled, so the includer resumes after it
      // when the include frame is popped.
      ++FStack.back().index;
      Directive(t);
      continue;
    }
    if (!FConditionals.Active()) {
      ++FStack.back().index;
      continue;
    }
    return;
  }
}

void TTokenStream::Directive(const TSourceToken& token) {
  const int from = Frame().file;
  const TSourcePos at{from, static_cast<int>(token.line) + 1, token.start};
  const auto directive = SplitDirective(FComp.sources.File(from).Text(token));
  if (!directive || FConditionals.Follow(*directive, at, &FComp.messages) || !FConditionals.Active()) return;
  if (const auto name = IncludeName(*directive)) Include(*name, at);
}

void TTokenStream::ReportUnclosed() {
  if (FUnclosedReported) return;
  FUnclosedReported = true;
  for (const TSourcePos& at : FConditionals.Unclosed()) FComp.messages.Error(at, "{$ENDIF} missing for this condition");
}

void TTokenStream::Include(const std::string& name, const TSourcePos& at) {
  const int from = at.file;
  // The main file counts as a frame, so at most kMaxIncludeDepth nested includes are entered.
  if (FStack.size() > static_cast<std::size_t>(kMaxIncludeDepth)) {
    FComp.messages.Error(at, "include files nested too deeply");
    return;
  }
  // The limit message appears once and later includes are dropped silently. The count rises before
  // the lookup, so an include that is not found still counts.
  if (FIncludes == kMaxIncludes) {
    if (!FTooManyIncludes)
      FComp.messages.Error(at, "too many include directives (at most " + std::to_string(kMaxIncludes) + ")");
    FTooManyIncludes = true;
    return;
  }
  ++FIncludes;
  const auto file = FFiles.FindInclude(name, from, at);
  if (!file) return;
  // A file already on the stack is refused: when A includes B and B includes A, the second A is
  // reported instead of read again.
  for (const TFrame& frame : FStack) {
    if (frame.file == *file) {
      FComp.messages.Error(at, "include file " + Quoted(name) + " includes itself");
      return;
    }
  }
  FFiles.EnterFile(*file);
  FStack.push_back({*file, 0});
}

}  // namespace zarvo::standin
