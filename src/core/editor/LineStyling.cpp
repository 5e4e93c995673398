/*
 * Styles a run of lines. LineAt finds each line's text and line break. The chosen line lexer turns
 * the text into tokens, whose kinds are written out as style bytes. For sources, the fold step
 * updates the block nesting, and each line starts from the carry the previous one left.
 */
#include "core/editor/LineStyling.h"

#include <cstring>

#include "core/editor/SourceFolding.h"

namespace zarvo {
namespace {

struct TLineBounds {
  std::size_t textLength;   // without the line break
  std::size_t breakLength;  // 0 (the text's end), 1 or 2
};

// The line that starts `rest`.
TLineBounds LineAt(std::string_view rest) {
  const char* begin = rest.data();
  const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', rest.size()));
  const std::size_t beforeLf = lf ? static_cast<std::size_t>(lf - begin) : rest.size();
  if (const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', beforeLf))) {
    const auto at = static_cast<std::size_t>(cr - begin);
    // A CR directly before the LF makes a CR LF pair of 2; any other CR ends the line alone.
    // "ab\r\ncd" gives {2, 2}, and "ab\rcd\n" gives {2, 1}.
    return {at, at + 1 == beforeLf && lf ? std::size_t{2} : std::size_t{1}};
  }
  // At the text's end there is no break, and an empty rest gives {0, 0}, which is how lines past
  // the text come out empty.
  return {beforeLf, lf ? std::size_t{1} : std::size_t{0}};
}

}  // namespace

TLineCarry TLineStyler::Style(std::string_view text, int lineCount, TLineCarry before, char* styles,
                              std::vector<TStyledLine>& lines) {
  std::size_t at = 0;
  for (int i = 0; i < lineCount; ++i) {
    const TLineBounds bounds = LineAt(text.substr(at));
    const std::string_view line = text.substr(at, bounds.textLength);
    FTokens.clear();
    TLineCarry after = before;
    after.state = FSyntax == TLineSyntax::Source ? LexSourceLine(line, before.state, FTokens)
                                                 : LexAsmLine(line, before.state, FTokens);
    char* lineStyles = styles + at;
    for (const TToken& token : FTokens) std::memset(lineStyles + token.start, token.kind, token.length);
    // A state with open-text bits, such as a comment or string going on across the break, styles
    // the break bytes as comment.
    const char breakStyle = static_cast<char>((after.state & lsOpenTextMask) ? tkComment : tkSpace);
    std::memset(lineStyles + line.size(), breakStyle, bounds.breakLength);

    // Listings keep the level they were handed, because after starts as a copy of before.
    bool opens = false;
    if (FSyntax == TLineSyntax::Source) {
      const TFoldStep fold = FoldStepOf(line, FTokens, before.level);
      after.level = fold.levelAfter;
      opens = fold.opens;
    }
    lines.push_back({before.level, opens, after});
    before = after;
    // The step includes the break, so the next line starts right after it.
    at += bounds.textLength + bounds.breakLength;
  }
  return before;
}

}  // namespace zarvo
