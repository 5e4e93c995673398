#include "core/editor/SourceLexer.h"

#include "core/editor/ReservedWords.h"
#include "core/editor/AsmLexer.h"
#include "core/editor/LineCursor.h"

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
      : line_(line),
        out_(out),
        firstToken_(out.size()),
        cursor_(line, out),
        openText_(state & lsOpenTextMask),
        asm_(state & lsInAsm ? TAsmText::block : TAsmText::none),
        asmStatementStart_(asm_ == TAsmText::block) {}

  TLexState Run() {
    if (openText_ != lsPlain && !cursor_.AtEnd()) TakeEnclosed(0, 0, openText_);
    while (!cursor_.AtEnd()) TakeToken();
    // A one-line assembler statement ends with its line.
    return openText_ | (asm_ == TAsmText::block ? lsInAsm : lsPlain);
  }

 private:
  void TakeToken() {
    if (IsBlank(cursor_.Peek())) return cursor_.TakeBlanks();
    if (TakeComment()) return;
    if (asm_ == TAsmText::none) return TakePascalToken();
    TakeAsmText();
  }

  // Comments and directives are recognised in Pascal and assembler text alike.
  bool TakeComment() {
    const std::size_t start = cursor_.Pos();
    if (cursor_.Peek() == '{') {
      TakeEnclosed(start, 1, cursor_.Peek(1) == '$' ? lsBraceDirective : lsBraceComment);
    } else if (cursor_.LooksAt("(*")) {
      TakeEnclosed(start, 2, cursor_.Peek(2) == '$' ? lsStarDirective : lsStarComment);
    } else if (cursor_.LooksAt("//") || (asm_ == TAsmText::none && cursor_.LooksAt("|||"))) {
      cursor_.SkipToEnd();
      cursor_.Emit(start, tkComment);
    } else {
      return false;
    }
    return true;
  }

  // A comment or directive from `start`, whose opener is `openerLength` bytes long; when it
  // does not close on this line it stays open in the state.
  void TakeEnclosed(std::size_t start, std::size_t openerLength, TLexState openText) {
    cursor_.Advance(openerLength);
    openText_ = cursor_.SkipPast(CloserOf(openText)) ? lsPlain : openText;
    cursor_.Emit(start, IsDirectiveState(openText) ? tkDirective : tkComment);
  }

  void TakePascalToken() {
    const std::size_t start = cursor_.Pos();
    const char c = cursor_.Peek();
    if (IsWordStart(c)) return TakePascalWord(start);
    if (IsDigit(c)) return cursor_.TakeDigitNumber();
    switch (c) {
      case '\'': return cursor_.TakeQuoted('\'', true);
      case '#': return TakeCharCode(start);
      case '$': return cursor_.TakePrefixedNumber(IsHexDigit, tkSymbol);
      case '%': return cursor_.TakePrefixedNumber(IsBinaryDigit, tkSymbol);
      case '^':
        if (IsLetter(cursor_.Peek(1)) && !IsWordChar(cursor_.Peek(2)) && ValueMayStand()) {
          cursor_.Advance(2);
          return cursor_.Emit(start, tkString);
        }
        break;
      default:
        break;
    }
    cursor_.Advance();
    cursor_.Emit(start, tkSymbol);
  }

  void TakePascalWord(std::size_t start) {
    cursor_.SkipWhile(IsWordChar);
    const TReservedType type = ReservedTypeOf(cursor_.TextFrom(start));
    cursor_.Emit(start, type == rtNothing ? tkIdentifier : tkReservedWord);
    if (type == rtAsm) OpenAsm();
  }

  // "asm:" makes the rest of its statement assembler; "asm" alone opens a block.
  void OpenAsm() {
    std::size_t blanks = 0;
    while (IsBlank(cursor_.Peek(blanks)) && cursor_.Peek(blanks) != '\0') ++blanks;
    if (cursor_.Peek(blanks) != ':') {
      asm_ = TAsmText::block;
      asmStatementStart_ = true;
      return;
    }
    if (blanks > 0) cursor_.TakeBlanks();
    const std::size_t colon = cursor_.Pos();
    cursor_.Advance();
    cursor_.Emit(colon, tkSymbol);
    asm_ = TAsmText::statement;
    asmStatementStart_ = false;
  }

  // "#13" or "#$0D": a character given by its code, a piece of a string.
  void TakeCharCode(std::size_t start) {
    cursor_.Advance();
    if (IsDigit(cursor_.Peek())) {
      cursor_.SkipWhile(IsDigit);
    } else if (cursor_.Peek() == '$' && IsHexDigit(cursor_.Peek(1))) {
      cursor_.Advance();
      cursor_.SkipWhile(IsHexDigit);
    }
    cursor_.Emit(start, cursor_.Pos() - start > 1 ? tkString : tkSymbol);
  }

  // Whether a value may stand at the cursor, looking back over this line's tokens. Not after
  // a name, a number or a closing bracket, where "^" dereferences a pointer ("p^.x"), nor
  // after ":" or "^", where "^T" is a pointer type.
  bool ValueMayStand() const {
    for (std::size_t i = out_.size(); i-- > firstToken_;) {
      const TToken& token = out_[i];
      switch (token.kind) {
        case tkSpace:
        case tkComment:
        case tkDirective:
          continue;
        case tkIdentifier:
        case tkNumber:
          return false;
        case tkSymbol:
          return std::string_view(")]:^").find(line_[token.start]) == std::string_view::npos;
        default:
          return true;
      }
    }
    return true;
  }

  void TakeAsmText() {
    const std::size_t start = cursor_.Pos();
    if (cursor_.Peek() == ';') {
      if (asm_ == TAsmText::statement) {  // the end of an "asm:" statement
        asm_ = TAsmText::none;
        return TakePascalToken();
      }
      cursor_.SkipToEnd();
      return cursor_.Emit(start, tkAsmComment);
    }
    if (asm_ == TAsmText::block) {
      const std::string_view word = cursor_.WordAhead();
      if (!word.empty() && ReservedTypeOf(word) == rtEndASM) {
        cursor_.Advance(word.size());
        cursor_.Emit(start, tkReservedWord);
        asm_ = TAsmText::none;
        return;
      }
    }
    TakeAsmToken(cursor_, kEmbeddedAsmStyle, asmStatementStart_);
    asmStatementStart_ = false;
  }

  std::string_view line_;
  const std::vector<TToken>& out_;
  std::size_t firstToken_;  // this line's first token in out_
  TLineCursor cursor_;
  TLexState openText_;
  TAsmText asm_;
  bool asmStatementStart_;  // the next assembler word may be a label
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
