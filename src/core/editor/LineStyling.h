#pragma once
// Styling a run of whole lines for an editor view: one style byte per byte of text (the
// token kinds of the line lexers) and, for each line, its fold nesting and what it hands
// to the next line. The view stores the styles in one go and restyles any run of lines
// from what the line above it left.
#include <string_view>
#include <vector>

#include "core/editor/SourceLexer.h"

namespace zarvo {

// Which line lexer: sources (with folding) or assembler listings (flat).
enum class TLineSyntax { Source, Listing };

// What a line hands to the next: the lexer state and the block nesting at its end.
struct TLineCarry {
  TLexState state = lsPlain;
  int level = 0;
  bool operator==(const TLineCarry&) const = default;
};

struct TStyledLine {
  int levelBefore;   // block nesting at the line's start
  bool opensFold;    // the line opens more blocks than it closes
  TLineCarry after;  // what it hands to the next line
};

class TLineStyler {
 public:
  explicit TLineStyler(TLineSyntax syntax) : FSyntax(syntax) {}

  // Styles `lineCount` lines held in `text`, which starts at the first one's start. A
  // line ends after its line break (LF, CR LF or a lone CR) or with the text, so the last
  // line may lack a break and lines past the text are empty. The first line starts in
  // `before`. Writes text.size() style bytes to `styles` (a line break takes the style of
  // what goes on across it) and appends one entry per line to `lines`; returns what the
  // last line hands on.
  TLineCarry Style(std::string_view text, int lineCount, TLineCarry before, char* styles,
                   std::vector<TStyledLine>& lines);

 private:
  TLineSyntax FSyntax;
  std::vector<TToken> FTokens;  // one line's tokens, kept to reuse their storage
};

}  // namespace zarvo
