#include "core/editor/SourceLexer.h"

#include "core/editor/AsmLexer.h"
#include "core/editor/LineCursor.h"
#include "core/editor/ReservedWords.h"

namespace zarvo {
namespace {

using namespace lexing;

// Assembler inside a source gets its own kind for mnemonics and symbols, so an embedded
// block stands out from the Pascal around it.
constexpr TAsmStyle kEmbeddedAsmStyle{tkAssembler, tkAssembler};

constexpr bool IsDirectiveState(TLexState openText) {
  return openText == lsBraceDirective || openText == lsStarDirective;
}
constexpr std::string_view CloserOf(TLexState openText) {
  return openText == lsBraceComment || openText == lsBraceDirective ? "}" : "*)";
}

bool IsBinaryDigit(char c) { return c == '0' || c == '1'; }

enum class TAsmText { none, block, statement };

// Lexes one line. Tokens go to `out` directly; the lexer remembers only what is still
// open: a comment or directive, and assembler text.
class TSourceLineLexer {
 public:
  TSourceLineLexer(std::string_view line, TLexState state, std::vector<TToken>& out)
      : FLine(line),
        FOut(out),
        FFirstToken(out.size()),
        FCursor(line, out),
        FOpenText(state & lsOpenTextMask),
        FAsm(state & lsInAsm ? TAsmText::block : TAsmText::none),
        FAsmStatementStart(FAsm == TAsmText::block) {}

  TLexState Run() {
    if (FOpenText != lsPlain && !FCursor.AtEnd()) TakeEnclosed(0, 0, FOpenText);
    while (!FCursor.AtEnd()) TakeToken();
    // A one-line assembler statement ends with its line.
    return FOpenText | (FAsm == TAsmText::block ? lsInAsm : lsPlain);
  }

 private:
  void TakeToken() {
    if (IsBlank(FCursor.Peek())) return FCursor.TakeBlanks();
    if (TakeComment()) return;
    if (FAsm == TAsmText::none) return TakePascalToken();
    TakeAsmText();
  }

  // Comments and directives are recognised in Pascal and assembler text alike.
  bool TakeComment() {
    const std::size_t start = FCursor.Pos();
    if (FCursor.Peek() == '{') {
      TakeEnclosed(start, 1, FCursor.Peek(1) == '$' ? lsBraceDirective : lsBraceComment);
    } else if (FCursor.LooksAt("(*")) {
      TakeEnclosed(start, 2, FCursor.Peek(2) == '$' ? lsStarDirective : lsStarComment);
    } else if (FCursor.LooksAt("//") || (FAsm == TAsmText::none && FCursor.LooksAt("|||"))) {
      FCursor.SkipToEnd();
      FCursor.Emit(start, tkComment);
    } else {
      return false;
    }
    return true;
  }

  // A comment or directive from `start`, whose opener is `openerLength` bytes long; when it
  // does not close on this line it stays open in the state.
  void TakeEnclosed(std::size_t start, std::size_t openerLength, TLexState openText) {
    FCursor.Advance(openerLength);
    FOpenText = FCursor.SkipPast(CloserOf(openText)) ? lsPlain : openText;
    FCursor.Emit(start, IsDirectiveState(openText) ? tkDirective : tkComment);
  }

  void TakePascalToken() {
    const std::size_t start = FCursor.Pos();
    const char c = FCursor.Peek();
    if (IsWordStart(c)) return TakePascalWord(start);
    if (IsDigit(c)) return FCursor.TakeDigitNumber();
    switch (c) {
      case '\'': return FCursor.TakeQuoted('\'', true);
      case '#': return TakeCharCode(start);
      case '$': return FCursor.TakePrefixedNumber(IsHexDigit, tkSymbol);
      case '%': return FCursor.TakePrefixedNumber(IsBinaryDigit, tkSymbol);
      case '^':
        if (IsLetter(FCursor.Peek(1)) && !IsWordChar(FCursor.Peek(2)) && ValueMayStand()) {
          FCursor.Advance(2);
          return FCursor.Emit(start, tkString);
        }
        break;
      default: break;
    }
    FCursor.Advance();
    FCursor.Emit(start, tkSymbol);
  }

  void TakePascalWord(std::size_t start) {
    FCursor.SkipWhile(IsWordChar);
    const TReservedType type = ReservedTypeOf(FCursor.TextFrom(start));
    FCursor.Emit(start, type == rtNothing ? tkIdentifier : tkReservedWord);
    if (type == rtAsm) OpenAsm();
  }

  // "asm:" makes the rest of its statement assembler; "asm" alone opens a block.
  void OpenAsm() {
    std::size_t blanks = 0;
    while (IsBlank(FCursor.Peek(blanks)) && FCursor.Peek(blanks) != '\0') ++blanks;
    if (FCursor.Peek(blanks) != ':') {
      FAsm = TAsmText::block;
      FAsmStatementStart = true;
      return;
    }
    if (blanks > 0) FCursor.TakeBlanks();
    const std::size_t colon = FCursor.Pos();
    FCursor.Advance();
    FCursor.Emit(colon, tkSymbol);
    FAsm = TAsmText::statement;
    FAsmStatementStart = false;
  }

  // "#13" or "#$0D": a character given by its code, a piece of a string.
  void TakeCharCode(std::size_t start) {
    FCursor.Advance();
    if (IsDigit(FCursor.Peek())) {
      FCursor.SkipWhile(IsDigit);
    } else if (FCursor.Peek() == '$' && IsHexDigit(FCursor.Peek(1))) {
      FCursor.Advance();
      FCursor.SkipWhile(IsHexDigit);
    }
    FCursor.Emit(start, FCursor.Pos() - start > 1 ? tkString : tkSymbol);
  }

  // Whether a value may stand at the cursor, looking back over this line's tokens. Not after
  // a name, a number or a closing bracket, where "^" dereferences a pointer ("p^.x"), nor
  // after ":" or "^", where "^T" is a pointer type.
  bool ValueMayStand() const {
    for (std::size_t i = FOut.size(); i-- > FFirstToken;) {
      const TToken& token = FOut[i];
      switch (token.kind) {
        case tkSpace:
        case tkComment:
        case tkDirective: continue;
        case tkIdentifier:
        case tkNumber: return false;
        case tkSymbol: return std::string_view(")]:^").find(FLine[token.start]) == std::string_view::npos;
        default: return true;
      }
    }
    return true;
  }

  void TakeAsmText() {
    const std::size_t start = FCursor.Pos();
    if (FCursor.Peek() == ';') {
      if (FAsm == TAsmText::statement) {  // the end of an "asm:" statement
        FAsm = TAsmText::none;
        return TakePascalToken();
      }
      FCursor.SkipToEnd();
      return FCursor.Emit(start, tkAsmComment);
    }
    if (FAsm == TAsmText::block) {
      const std::string_view word = FCursor.WordAhead();
      if (!word.empty() && ReservedTypeOf(word) == rtEndASM) {
        FCursor.Advance(word.size());
        FCursor.Emit(start, tkReservedWord);
        FAsm = TAsmText::none;
        return;
      }
    }
    TakeAsmToken(FCursor, kEmbeddedAsmStyle, FAsmStatementStart);
    FAsmStatementStart = false;
  }

  std::string_view FLine;
  const std::vector<TToken>& FOut;
  std::size_t FFirstToken;  // this line's first token in FOut
  TLineCursor FCursor;
  TLexState FOpenText;
  TAsmText FAsm;
  bool FAsmStatementStart;  // the next assembler word may be a label
};

}  // namespace

TLexState LexSourceLine(std::string_view line, TLexState state, std::vector<TToken>& out) {
  return TSourceLineLexer(line, state, out).Run();
}

TTokenKind SourceTokenAt(std::string_view line, TLexState state, std::size_t column) {
  if (column >= line.size()) return tkSpace;
  std::vector<TToken> tokens;
  LexSourceLine(line, state, tokens);
  for (const TToken& token : tokens)
    if (column < token.start + token.length) return token.kind;
  return tkSpace;
}

}  // namespace zarvo
