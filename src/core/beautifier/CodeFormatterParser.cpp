#include "core/beautifier/CodeFormatterParser.h"

#include "core/beautifier/BeautifierTokens.h"
#include "core/beautifier/WordSpellings.h"

#include <algorithm>
#include <optional>

namespace zarvo {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAlnum(char c) { return IsLetter(c) || IsDigit(c); }
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c + 0x20) : c; }

// Whether text[at..] starts with the lower-case ASCII pattern, in any letter case.
bool StartsAt(std::string_view text, std::size_t at, std::string_view pattern) {
  if (at > text.size() || text.size() - at < pattern.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i)
    if (LowerAscii(text[at + i]) != pattern[i]) return false;
  return true;
}

// The pattern's first character is no letter, so it can be searched for as it is.
std::size_t FindNoCase(std::string_view text, std::size_t from, std::string_view pattern) {
  for (std::size_t at = text.find(pattern[0], from); at != std::string_view::npos; at = text.find(pattern[0], at + 1))
    if (StartsAt(text, at, pattern)) return at;
  return std::string_view::npos;
}

bool IsCommentType(TWordType type) {
  switch (type) {
    case wtHalfComment:
    case wtHalfStarComment:
    case wtHalfOutComment:
    case wtFullComment:
    case wtFullOutComment: return true;
    default: return false;
  }
}

TReservedType OperatorType(std::string_view op) {
  if (op.size() == 1) {
    switch (op[0]) {
      case '(': return rtLeftBr;
      case ')': return rtRightBr;
      case '*':
      case '/': return rtMathOper;
      case '+': return rtPlus;
      case ',': return rtComma;
      case '-': return rtMinus;
      case '.': return rtDot;
      case ':': return rtColon;
      case ';': return rtSemiColon;
      case '<':
      case '>': return rtLogOper;
      case '=': return rtEquals;
      case '[': return rtLeftHook;
      case ']': return rtRightHook;
      default: return rtNothing;
    }
  }
  if (op == ".)") return rtRightHook;
  if (op == "(.") return rtLeftHook;
  if (op == "..") return rtDotDot;
  if (op == ":=") return rtAssignOper;
  if (op == "<=" || op == ">=" || op == "<>") return rtLogOper;
  return rtNothing;  // "@", "^", "}", a stray "*)" and the two-sign operators
}

// Conditional directives open, switch or close a conditional part.
TReservedType DirectiveType(std::string_view text) {
  const std::size_t dollar = text.find('$');
  if (dollar == std::string_view::npos) return rtNothing;
  if (StartsAt(text, dollar + 1, "endif")) return rtCompEndif;
  if (StartsAt(text, dollar + 1, "else")) return rtCompElse;
  for (std::string_view name : {"ifdef", "ifopt", "if ", "ifndef"})
    if (StartsAt(text, dollar + 1, name)) return rtCompIf;
  return rtNothing;
}

class TParser {
 public:
  TParser(const TCodeFormatterEngineSettings& settings, TPascalTokenList& tokens)
      : FSettings(settings), FTokens(tokens) {}

  void ReadLine(std::string_view line);

 private:
  // What an unfinished comment waits for at the start of the next line.
  enum class TOpen { None, Brace, Star, Out, Ignored };

  void Add(TWordType type, std::size_t from, std::size_t to, bool casedHere = true);
  std::size_t ReadToken(std::size_t pos);
  std::size_t ReadString(std::size_t pos);
  std::size_t ReadControlCharacters(std::size_t pos);
  std::size_t ReadNumber(std::size_t pos);
  std::size_t ReadBrace(std::size_t pos);
  std::size_t ReadWord(std::size_t pos);
  std::size_t ReadAsmText(std::size_t pos);
  std::size_t PastAsmQuote(std::size_t at);
  std::size_t ContinueComment(std::size_t pos);
  std::size_t WithClosingBrace(std::size_t end) const;
  bool IsAsmEnd(std::size_t at) const;
  bool FollowsEnd() const;
  int ColumnAt(std::size_t pos);
  std::optional<TWordSpellings::TEntry> ApplyIdentifierCase(TPascalToken& token);

  const TCodeFormatterEngineSettings& FSettings;
  TPascalTokenList& FTokens;
  std::string_view FLine;
  std::size_t FColumnPos = 0;  // ColumnAt walks the line once, left to right
  bool FAsciiLine = false;     // every byte a character of its own
  int FColumn = 0;
  TOpen FOpen = TOpen::None;
  bool FInAsm = false;
  bool FEndOfProgram = false;
  int FDotBrackets = 0;       // "(." still open, so that ".)" closes one
  TWordSpellings FSpellings;  // first spellings, for identifiers cased as first written
};

int TParser::ColumnAt(std::size_t pos) {
  if (FAsciiLine) return static_cast<int>(pos);
  FColumn += ColumnWidth(FLine.substr(FColumnPos, pos - FColumnPos));
  FColumnPos = pos;
  return FColumn;
}

// The token's entry among the first spellings, when its case comes from there.
std::optional<TWordSpellings::TEntry> TParser::ApplyIdentifierCase(TPascalToken& token) {
  const std::string_view text = token.expression;
  if (FSettings.IdentifiersCase != rfFirstOccurrence) {
    std::string cased(text);
    ApplyCase(cased, FSettings.IdentifiersCase);
    if (cased != text) token.SetText(std::move(cased));
    return std::nullopt;
  }
  if (std::none_of(text.begin(), text.end(), IsLetter)) return std::nullopt;
  const TWordSpellings::TEntry entry = FSpellings.Find(text);
  token.expression = entry.first;
  return entry;
}

void TParser::Add(TWordType type, std::size_t from, std::size_t to, bool casedHere) {
  TPascalToken& token = FTokens.AddNew();
  token.wordType = type;
  token.expression = FLine.substr(from, to - from);
  token.posX = ColumnAt(from);
  std::optional<TWordSpellings::TEntry> spelling;
  if (casedHere && type != wtString && type != wtErrorString && type != wtAsm) spelling = ApplyIdentifierCase(token);
  if (IsCommentType(type))
    token.reservedType = rtComment;
  else if (type == wtCompDirective)
    token.reservedType = DirectiveType(token.expression);
  else if (type == wtOperator)
    token.reservedType = OperatorType(token.expression);
  else if (type == wtWord)
    token.reservedType = spelling ? spelling->reserved : ReservedTypeOf(token.expression);
}

void TParser::ReadLine(std::string_view line) {
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  FLine = line;
  FColumnPos = 0;
  FColumn = 0;
  FAsciiLine = std::none_of(line.begin(), line.end(), [](char c) { return c & 0x80; });
  TPascalToken& lineStart = FTokens.AddNew();
  lineStart.wordType = wtLineFeed;
  lineStart.reservedType = rtLineFeed;
  if (FEndOfProgram) {  // text after the program's end stays exactly as it is
    if (!line.empty()) FTokens.AddNew().expression = line;
    return;
  }
  std::size_t pos = 0;
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  lineStart.noOfSpaces = ColumnAt(pos);
  if (FOpen != TOpen::None) pos = ContinueComment(pos);
  if (FInAsm) pos = ReadAsmText(pos);
  while (pos < line.size()) {
    if (IsBlank(line[pos])) {
      ++pos;
      continue;
    }
    pos = ReadToken(pos);
  }
}

std::size_t TParser::ContinueComment(std::size_t pos) {
  if (pos >= FLine.size()) return pos;
  std::string_view end;
  TWordType closed = wtFullComment;
  switch (FOpen) {
    case TOpen::Brace: end = "}"; break;
    case TOpen::Star: end = "*)"; break;
    case TOpen::Out:
      end = "{*)}";
      closed = wtFullOutComment;
      break;
    case TOpen::Ignored: end = "{$beautyon"; break;
    case TOpen::None: return pos;
  }
  const std::size_t at = FindNoCase(FLine, pos, end);
  if (at == std::string_view::npos) {
    Add(FOpen == TOpen::Out    ? wtHalfOutComment
        : FOpen == TOpen::Star ? wtHalfStarComment
                               : wtHalfComment,
        pos, FLine.size(), false);
    return FLine.size();
  }
  std::size_t after = at + end.size();
  if (FOpen == TOpen::Ignored) after = WithClosingBrace(after);
  FOpen = TOpen::None;
  Add(closed, pos, after, false);
  return after;
}

std::size_t TParser::ReadToken(std::size_t pos) {
  const std::string_view line = FLine;
  const char c = line[pos];
  const char next = pos + 1 < line.size() ? line[pos + 1] : '\0';
  auto op = [&](std::size_t length) {
    Add(wtOperator, pos, pos + length);
    return pos + length;
  };
  auto restOfLine = [&](TWordType type) {
    Add(type, pos, line.size());
    return line.size();
  };
  switch (c) {
    case '#': {
      std::size_t end = ReadControlCharacters(pos);
      if (end < line.size() && line[end] == '\'') return ReadString(pos);
      Add(wtHexNumber, pos, end);
      return end;
    }
    case '$': {
      std::size_t end = pos + 1;
      while (end < line.size() && !EndsWord(line[end])) ++end;  // hex digits, or a bad name
      Add(wtHexNumber, pos, end);
      return end;
    }
    case '\'': return ReadString(pos);
    case '(': {
      if (next == '*') {
        const std::size_t end = line.find("*)", pos + 2);
        if (end == std::string_view::npos) {
          FOpen = TOpen::Star;
          return restOfLine(wtHalfStarComment);
        }
        const bool directive = pos + 2 < line.size() && line[pos + 2] == '$';
        Add(directive ? wtCompDirective : wtFullComment, pos, end + 2);
        return end + 2;
      }
      if (next == '.') {
        ++FDotBrackets;
        return op(2);
      }
      return op(1);
    }
    case '+':
    case '-': return op(next == '+' || next == '-' ? 2 : 1);
    case '*':  // a comment's closer where no comment is open still stays one token
      return op(next == ')' ? 2 : 1);
    case ')':
    case ',':
    case ';':
    case '=':
    case '@':
    case '[':
    case ']':
    case '}': return op(1);
    case '.':
      if (next == ')' && FDotBrackets > 0) {
        --FDotBrackets;
        return op(2);
      }
      if (next == '.') return op(2);
      if (!FollowsEnd()) return op(1);
      // The program's end: the rest of this line, like every line after it, stays
      // exactly as it is.
      FEndOfProgram = true;
      op(1);
      FTokens[FTokens.Last()].endsProgram = true;
      if (pos + 1 < line.size()) {
        TPascalToken rest;
        rest.expression = line.substr(pos + 1);
        FTokens.Add(std::move(rest));
      }
      return line.size();
    case '/': return next == '/' ? restOfLine(wtFullComment) : op(1);
    case ':':
    case '>': return op(next == '=' ? 2 : 1);
    case '<': return op(next == '=' || next == '>' ? 2 : 1);
    case '^':
      if (IsLetter(next) && pos + 2 < line.size() &&
          (line[pos + 2] == '#' || line[pos + 2] == '\'' || line[pos + 2] == '^'))
        return ReadString(pos);
      return op(1);
    case '{': return ReadBrace(pos);
    default: break;
  }
  if (IsDigit(c)) return ReadNumber(pos);
  if (line.substr(pos, 3) == "|||") return restOfLine(wtFullComment);
  return ReadWord(pos);
}

// "#13", "#$0D", "^M" and runs of them.
std::size_t TParser::ReadControlCharacters(std::size_t pos) {
  const std::string_view line = FLine;
  while (pos < line.size()) {
    if (line[pos] == '#' || line[pos] == '$') {
      ++pos;
      while (pos < line.size() && (!EndsWord(line[pos]) || line[pos] == '^')) ++pos;
    } else if (line[pos] == '^' && pos + 1 < line.size() && IsLetter(line[pos + 1]) &&
               (pos + 2 == line.size() || EndsWord(line[pos + 2]) || line[pos + 2] == '#')) {
      // "^M", not the start of a longer word such as "^Mask"
      pos += 2;
    } else {
      break;
    }
  }
  return pos;
}

// A string: quoted parts, doubled quotes inside them, and control characters between them.
std::size_t TParser::ReadString(std::size_t start) {
  const std::string_view line = FLine;
  std::size_t pos = ReadControlCharacters(start);
  while (pos < line.size() && line[pos] == '\'') {
    std::size_t close = pos + 1;
    for (;; close += 2) {
      close = line.find('\'', close);
      if (close == std::string_view::npos) {
        Add(wtErrorString, start, line.size());
        return line.size();
      }
      if (close + 1 >= line.size() || line[close + 1] != '\'') break;
    }
    pos = ReadControlCharacters(close + 1);
  }
  Add(wtString, start, pos);
  return pos;
}

std::size_t TParser::ReadNumber(std::size_t start) {
  const std::string_view line = FLine;
  std::size_t pos = start;
  while (pos < line.size()) {
    const char c = line[pos];
    const bool exponentSign = (c == '+' || c == '-') && pos >= start + 2 &&
                              (line[pos - 1] == 'e' || line[pos - 1] == 'E') && IsDigit(line[pos - 2]);
    const bool point = c == '.' && (pos + 1 >= line.size() || line[pos + 1] != '.');
    if (EndsWord(c) && !exponentSign && !point) break;
    ++pos;
  }
  const char last = line[pos - 1];
  Add(last == 'h' || last == 'H' ? wtHexNumber : wtNumber, start, pos);
  return pos;
}

std::size_t TParser::ReadBrace(std::size_t pos) {
  const std::string_view line = FLine;
  if (StartsAt(line, pos, "{(*}")) {
    const std::size_t end = line.find("{*)}", pos + 4);
    if (end == std::string_view::npos) {
      FOpen = TOpen::Out;
      Add(wtHalfOutComment, pos, line.size());
      return line.size();
    }
    Add(wtFullOutComment, pos, end + 4);
    return end + 4;
  }
  if (StartsAt(line, pos, "{$beautyoff")) {
    // Everything up to "{$beautyon" is one comment; its "}" is read as a token of its own.
    const std::size_t end = FindNoCase(line, pos + 11, "{$beautyon");
    if (end == std::string_view::npos) {
      FOpen = TOpen::Ignored;
      Add(wtHalfComment, pos, line.size());
      return line.size();
    }
    const std::size_t after = WithClosingBrace(end + 10);
    Add(wtFullComment, pos, after);
    return after;
  }
  const std::size_t end = line.find('}', pos + 1);
  if (end == std::string_view::npos) {
    FOpen = TOpen::Brace;
    Add(wtHalfComment, pos, line.size());
    return line.size();
  }
  const bool directive = (pos + 1 < end && line[pos + 1] == '$') || (pos + 2 < end && line[pos + 2] == '$');
  Add(directive ? wtCompDirective : wtFullComment, pos, end + 1);
  return end + 1;
}

std::size_t TParser::ReadWord(std::size_t start) {
  const std::string_view line = FLine;
  std::size_t pos = start;
  while (pos < line.size() && !EndsWord(line[pos])) ++pos;
  if (pos == start) ++pos;  // a character that ends words and starts nothing else
  Add(wtWord, start, pos);
  if (pos - start != 3 || !StartsAt(line, start, "asm")) return pos;
  std::size_t colon = pos;
  while (colon < line.size() && IsBlank(line[colon])) ++colon;
  if (colon < line.size() && line[colon] == ':' && (colon + 1 >= line.size() || line[colon + 1] != '=')) {
    // A one-line assembler statement: the text after the colon, up to a ";" outside
    // comments and strings, is one token.
    Add(wtOperator, colon, colon + 1);
    std::size_t text = colon + 1;
    while (text < line.size() && IsBlank(line[text])) ++text;
    std::size_t end = text;
    while (end < line.size() && line[end] != ';') {
      if (const std::size_t after = PastAsmQuote(end); after > end) {
        end = after;
      } else {
        ++end;
      }
    }
    std::size_t last = end;
    while (last > text && IsBlank(line[last - 1])) --last;
    if (last > text) Add(wtAsm, text, last);
    return end;
  }
  FInAsm = true;
  return ReadAsmText(pos);
}

// Assembler text up to "endasm" (or "end_asm") after a blank, comments passed over; the
// rest of the line when there is none. A comment still open at the line's end is continued
// by the next line's first token.
std::size_t TParser::ReadAsmText(std::size_t pos) {
  const std::string_view line = FLine;
  std::size_t end = pos;
  while (end < line.size()) {
    if (const std::size_t after = PastAsmQuote(end); after > end) {
      end = after;
    } else if (IsAsmEnd(end)) {
      FInAsm = false;
      break;
    } else {
      ++end;
    }
  }
  std::size_t text = pos, last = std::min(end, line.size());
  while (text < last && IsBlank(line[text])) ++text;
  while (last > text && IsBlank(line[last - 1])) --last;
  if (last > text) Add(wtAsm, text, last);
  return end;
}

// The end of a comment or string that starts at `at` in assembler text, or `at` when none
// does. A comment left open goes on as a comment on the next line, not as assembler text;
// a string left open ends with the line.
std::size_t TParser::PastAsmQuote(std::size_t at) {
  const std::string_view line = FLine;
  const char c = line[at];
  if (c == '\'') {
    const std::size_t quote = line.find('\'', at + 1);
    return quote == std::string_view::npos ? line.size() : quote + 1;
  }
  if (c == '{' || (c == '(' && at + 1 < line.size() && line[at + 1] == '*')) {
    const std::string_view closer = c == '{' ? "}" : "*)";
    const std::size_t close = line.find(closer, at + 1 + (c == '('));
    if (close != std::string_view::npos) return close + closer.size();
    FOpen = c == '{' ? TOpen::Brace : TOpen::Star;
    return line.size();
  }
  if ((c == '/' && at + 1 < line.size() && line[at + 1] == '/') ||
      (line.substr(at, 3) == "|||" && (at == 0 || EndsWord(line[at - 1]))))
    return line.size();
  return at;
}

// An ignored block ends with "{$beautyon"; the "}" closing that directive stays with it,
// so the directive is written back as it was.
std::size_t TParser::WithClosingBrace(std::size_t end) const {
  return end < FLine.size() && FLine[end] == '}' ? end + 1 : end;
}

// "endasm" or "end_asm" as a word of its own, after a blank or at the line's start.
bool TParser::IsAsmEnd(std::size_t at) const {
  if (at > 0 && !IsBlank(FLine[at - 1])) return false;
  for (std::string_view word : {"endasm", "end_asm"}) {
    const std::size_t after = at + word.size();
    if (StartsAt(FLine, at, word) && (after == FLine.size() || (!IsAlnum(FLine[after]) && FLine[after] != '_')))
      return true;
  }
  return false;
}

// Only line starts and comments may stand between the final "end" and its ".": a
// qualified name on the line after an "end;" (x.y := 1) is no program end.
bool TParser::FollowsEnd() const {
  TPascalTokenList::TIndex at = FTokens.Last();
  while (at != TPascalTokenList::kNone && (FTokens[at].IsLineFeed() || FTokens[at].IsComment())) at = FTokens.Prev(at);
  if (at == TPascalTokenList::kNone) return false;
  const TPascalToken& token = FTokens[at];
  return token.wordType == wtWord && token.expression.size() == 3 && StartsAt(token.expression, 0, "end");
}
}  // namespace

class TCodeFormatterParser::TImpl : public TParser {
  using TParser::TParser;
};

TCodeFormatterParser::TCodeFormatterParser(const TCodeFormatterEngineSettings& settings, TPascalTokenList& tokens)
    : FImpl(std::make_unique<TImpl>(settings, tokens)) {}

TCodeFormatterParser::~TCodeFormatterParser() = default;

void TCodeFormatterParser::ReadLine(std::string_view line) { FImpl->ReadLine(line); }

void TCodeFormatterParser::Execute(const std::vector<std::string>& lines, const TCodeFormatterEngineSettings& settings,
                                   TPascalTokenList& tokens) {
  TCodeFormatterParser parser(settings, tokens);
  for (const std::string& line : lines) parser.ReadLine(line);
}

}  // namespace zarvo
