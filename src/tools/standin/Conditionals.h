#pragma once
// Conditional compilation: "{$IFDEF X}", "{$IFNDEF X}", "{$ELSE}", "{$ENDIF}" choose the
// parts of a module that are compiled; "{$DEFINE X}" and "{$UNDEF X}" change the symbols
// from there on. A module starts with the project's conditional symbols. Symbols ignore
// letter case, as every name of the dialect does.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Messages.h"
#include "SourceModel.h"

namespace zarvo::standin {

// A compiler directive cut into its word and the rest ("{$I Foo.inc}": "I", "Foo.inc");
// nothing for text that is no directive.
struct TDirective {
  std::string_view word;
  std::string_view argument;  // trimmed
};
std::optional<TDirective> SplitDirective(std::string_view text);

class TConditionals {
 public:
  explicit TConditionals(const std::vector<std::string>& symbols);

  // Whether the code at this point is compiled.
  bool Active() const { return FSkipDepth == 0; }
  // Follows a directive: true when it is one of the conditional directives (the caller
  // passes over it), false for any other. Faults are reported to messages, when given.
  bool Follow(const TDirective& directive, const TSourcePos& at, TMessages* messages);
  // Where the conditions still open at the end of a module began.
  std::vector<TSourcePos> Unclosed() const;

 private:
  struct TOpen {
    TSourcePos at;
    bool active;  // the branch being read is compiled
    bool elseSeen;
    bool outerActive;  // the code around the condition is compiled
  };
  void Refresh();

  std::unordered_set<std::string> FSymbols;  // lower case
  std::vector<TOpen> FOpen;
  int FSkipDepth = 0;  // open conditions whose branch is not compiled
};

}  // namespace zarvo::standin
