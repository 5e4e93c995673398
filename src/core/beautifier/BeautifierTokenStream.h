#pragma once
// The source as the compiler reads it: words and numbers, strings, comments and operators,
// blanks and line breaks left out. A formatted text must hold the same tokens as its source;
// only blanks, line breaks and the letter case of words may differ.
#include <string>
#include <string_view>
#include <vector>

#include "core/beautifier/CodeFormatterSettings.h"
#include "core/beautifier/FormattedText.h"

namespace zarvo {

enum class TSourceTokenKind { Word, String, Comment, Directive, Operator };

struct TSourceToken {
  TSourceTokenKind kind = TSourceTokenKind::Word;
  // The token's text; a comment over several lines has its lines joined by "\n", each
  // without the blanks at its ends (the formatter re-indents them).
  std::string text;
  bool operator==(const TSourceToken&) const = default;
};

// The tokens of the lines, in order. Comments may span lines; a string, or a comment
// opened by "//" or "|||", ends at its line's end.
std::vector<TSourceToken> SourceTokens(const std::vector<std::string>& lines);

// Which tokens besides words may change their letter case.
struct TCaseChanges {
  bool comments = false;
  bool directives = false;
};

// The identifier case reaches comments and directives too, and directive names may be
// written in upper case.
TCaseChanges CaseChangesOf(const TCodeFormatterEngineSettings& settings);

// Whether the two texts hold the same tokens. Words compare without regard to letter case,
// and so do comments and directives where `changes` allows; strings, operators and the
// rest of comments and directives byte for byte.
bool SameSourceTokens(const std::vector<std::string>& before, const std::vector<std::string>& after,
                      TCaseChanges changes);
// The same for the beautifier's result.
bool SameSourceTokens(const std::vector<std::string_view>& before, const TFormattedText& after, TCaseChanges changes);

// Whether `right` written straight after `left`, with no blank between, is still read as
// left's tokens followed by right's: "<" before ">" or "(" before "*" are not.
bool StaysApart(std::string_view left, std::string_view right);

}  // namespace zarvo
