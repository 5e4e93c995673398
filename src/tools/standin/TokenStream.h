#pragma once
// The significant tokens of a module's file, with its include files spliced in where
// their directives stand; blanks, comments and the parts a condition leaves out are
// passed over.
#include <cstddef>
#include <string_view>
#include <vector>

#include "Compilation.h"
#include "Conditionals.h"
#include "ModuleFiles.h"
#include "core/common/Text.h"

namespace zarvo::standin {

// Include files nested deeper than this are refused; so are more include directives in
// one module (include files that each include the next several times would otherwise be
// read a number of times that grows with every level).
inline constexpr int kMaxIncludeDepth = 16;
inline constexpr int kMaxIncludes = 1024;

class TTokenStream {
 public:
  TTokenStream(TCompilation& c, TModuleFiles& files, int file)
      : FComp(c), FFiles(files), FConditionals(c.conditionals) {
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
  // Conditions and include files; other directives are passed over.
  void Directive(const TSourceToken& token);
  void Include(const std::string& name, const TSourcePos& at);
  // Conditions still open at the module's end: each told once.
  void ReportUnclosed();

  TCompilation& FComp;
  TModuleFiles& FFiles;
  std::vector<TFrame> FStack;
  TSourcePos FLast;
  int FIncludes = 0;  // directives followed
  bool FTooManyIncludes = false;
  TConditionals FConditionals;
  bool FUnclosedReported = false;
};

}  // namespace zarvo::standin
