/*
 * Reads compiler directives and tracks which parts of a module are compiled. SplitDirective cuts a
 * directive into its word and argument. TConditionals keeps a stack of open IFDEF/IFNDEF
 * conditions and a symbol set; Follow updates both, then recounts the open conditions whose branch
 * is inactive, which is what Active reports.
 */
#include "Conditionals.h"

#include "Compilation.h"
#include "core/common/Text.h"

namespace zarvo::standin {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The first word of a directive's argument: "{$IFDEF DEBUG some comment}" tests DEBUG.
std::string SymbolOf(std::string_view argument) {
  std::size_t end = 0;
  // A symbol is letters and underscores, with digits allowed after the first character, so "2X"
  // yields an empty symbol.
  while (end < argument.size() &&
         (IsLetter(argument[end]) || argument[end] == '_' || (end > 0 && argument[end] >= '0' && argument[end] <= '9')))
    ++end;
  return NameKey(argument.substr(0, end));
}

}  // namespace

std::optional<TDirective> SplitDirective(std::string_view text) {
  const std::size_t open = text.starts_with("{$") ? 2 : text.starts_with("(*$") ? 3 : 0;
  if (open == 0) return std::nullopt;
  std::string_view body = text.substr(open);
  // The closing brace or "*)" is removed only when it matches the opening; the word is the leading
  // letters, so "{$IFDEF DEBUG}" gives "IFDEF" and "DEBUG".
  if (open == 2 && body.ends_with("}"))
    body.remove_suffix(1);
  else if (open == 3 && body.ends_with("*)"))
    body.remove_suffix(2);
  std::size_t word = 0;
  while (word < body.size() && IsLetter(body[word])) ++word;
  return TDirective{body.substr(0, word), Trim(body.substr(word))};
}

TConditionals::TConditionals(const std::vector<std::string>& symbols) {
  for (const std::string& symbol : symbols) {
    const std::string key = SymbolOf(Trim(symbol));
    if (!key.empty()) FSymbols.insert(key);
  }
}

void TConditionals::Refresh() {
  FSkipDepth = 0;
  for (const TOpen& open : FOpen)
    if (!open.active) ++FSkipDepth;
}

bool TConditionals::Follow(const TDirective& directive, const TSourcePos& at, TMessages* messages) {
  const auto fault = [&](const std::string& text) {
    if (messages) messages->Error(at, text);
  };
  const std::string_view word = directive.word;
  const bool ifdef = EqualsNoCase(word, "IFDEF"), ifndef = EqualsNoCase(word, "IFNDEF");
  if (ifdef || ifndef) {
    const std::string symbol = SymbolOf(directive.argument);
    // A missing symbol is reported only in compiled code. A condition opened inside a skipped
    // region is never active, whatever the symbol.
    if (symbol.empty() && Active()) fault("conditional symbol expected");
    const bool defined = FSymbols.contains(symbol);
    FOpen.push_back({at, Active() && defined == ifdef, false, Active()});
  } else if (EqualsNoCase(word, "ELSE")) {
    if (FOpen.empty()) {
      fault("{$ELSE} without {$IFDEF}");
    } else if (FOpen.back().elseSeen) {
      fault("second {$ELSE} for one {$IFDEF}");
    } else {
      TOpen& open = FOpen.back();
      open.elseSeen = true;
      // The else branch is compiled only when the surrounding code is and the first branch was
      // not.
      open.active = open.outerActive && !open.active;
    }
  } else if (EqualsNoCase(word, "ENDIF")) {
    if (FOpen.empty())
      fault("{$ENDIF} without {$IFDEF}");
    else
      FOpen.pop_back();
  } else if (EqualsNoCase(word, "DEFINE") || EqualsNoCase(word, "UNDEF")) {
    // Inside a skipped branch, DEFINE and UNDEF are consumed without changing the symbols.
    if (!Active()) return true;
    const std::string symbol = SymbolOf(directive.argument);
    if (symbol.empty())
      fault("conditional symbol expected");
    else if (EqualsNoCase(word, "DEFINE"))
      FSymbols.insert(symbol);
    else
      FSymbols.erase(symbol);
  } else {
    return false;
  }
  // A misplaced ELSE or ENDIF still counts as a conditional directive, so it also returns true.
  Refresh();
  return true;
}

std::vector<TSourcePos> TConditionals::Unclosed() const {
  std::vector<TSourcePos> where;
  for (const TOpen& open : FOpen) where.push_back(open.at);
  return where;
}

}  // namespace zarvo::standin
