#include "core/beautifier/BeautifierTokenStream.h"

#include "core/beautifier/BeautifierTokens.h"

#include <algorithm>

namespace zarvo {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c + 0x20) : c; }

// Two-character operators, and the comment closer, read as one token each: ":=", "<=",
// ">=", "<>", "..", "(.", ".)", "++", "--", "+-", "-+" and "*)". ".)" only while a "(."
// is open, which the reader checks.
constexpr bool IsPair(char first, char second) {
  switch (first) {
    case ':':
    case '>': return second == '=';
    case '<': return second == '=' || second == '>';
    case '.': return second == '.' || second == ')';
    case '(': return second == '.';
    case '+':
    case '-': return second == '+' || second == '-';
    case '*': return second == ')';
    default: return false;
  }
}

std::string_view TrimEnd(std::string_view line) {
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

std::size_t SkipBlanks(std::string_view line, std::size_t pos) {
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  return pos;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// The lines of a list of strings or views, one after the other.
template <class TLine>
class TListLines {
 public:
  explicit TListLines(const std::vector<TLine>& lines) : FLines(lines) {}
  bool Next(std::string_view& line) {
    if (FRow == FLines.size()) return false;
    line = FLines[FRow++];
    return true;
  }
  bool Peek(std::string_view& line) const {
    if (FRow == FLines.size()) return false;
    line = FLines[FRow];
    return true;
  }

 private:
  const std::vector<TLine>& FLines;
  std::size_t FRow = 0;
};

// A text of one line.
class TOneLine {
 public:
  explicit TOneLine(std::string_view line) : FLine(line) {}
  bool Next(std::string_view& line) {
    if (!Peek(line)) return false;
    FDone = true;
    return true;
  }
  bool Peek(std::string_view& line) const {
    if (FDone) return false;
    line = FLine;
    return true;
  }

 private:
  std::string_view FLine;
  bool FDone = false;
};

// The lines of the beautifier's result.
class TFormattedLines {
 public:
  explicit TFormattedLines(const TFormattedText& text) : FText(text) {}
  bool Next(std::string_view& line) {
    if (FRow == FText.LineCount()) return false;
    line = FText.Line(FRow++);
    return true;
  }
  bool Peek(std::string_view& line) const {
    if (FRow == FText.LineCount()) return false;
    line = FText.Line(FRow);
    return true;
  }

 private:
  const TFormattedText& FText;
  std::size_t FRow = 0;
};

// The tokens of a text one at a time, the lines read as they are needed, so that no list
// of tokens is ever made. A token's text stays good until the next one is read.
template <class TLines>
class TTokenCursor {
 public:
  explicit TTokenCursor(TLines lines) : FLines(std::move(lines)) {}

  bool Next(TSourceTokenKind& kind, std::string_view& text) {
    for (;;) {
      FPos = SkipBlanks(FLine, FPos);
      if (FPos < FLine.size()) break;
      if (!NextLine()) return false;
    }
    FPos = Token(FPos, kind, text);
    return true;
  }

  // The next line without its blanks at either end, when the cursor has read its own line
  // to the end.
  bool PeekLine(std::string_view& line) const {
    if (SkipBlanks(FLine, FPos) < FLine.size() || !FLines.Peek(line)) return false;
    line = TrimEnd(line);
    line.remove_prefix(SkipBlanks(line, 0));
    return true;
  }
  void SkipLine() {
    NextLine();
    FPos = FLine.size();
  }

 private:
  bool NextLine() {
    std::string_view line;
    if (!FLines.Next(line)) return false;
    FLine = TrimEnd(line);
    FPos = 0;
    return true;
  }

  std::size_t Token(std::size_t pos, TSourceTokenKind& kind, std::string_view& text) {
    const std::string_view line = FLine;
    const char c = line[pos];
    const char next = pos + 1 < line.size() ? line[pos + 1] : '\0';
    if (!EndsWord(c) && !(c == '|' && line.substr(pos, 3) == "|||")) return Word(pos, kind, text);
    if (c == '{') return Comment(pos, 1, "}", kind, text);
    if (c == '(' && next == '*') return Comment(pos, 2, "*)", kind, text);
    kind = TSourceTokenKind::Operator;
    if ((c == '/' && next == '/') || c == '|') {
      kind = TSourceTokenKind::Comment;
      text = line.substr(pos);
      return line.size();
    }
    if (c == '\'') return String(pos, kind, text);
    if (IsPair(c, next) && !(c == '.' && next == ')' && FDotBrackets <= 0)) {
      if (c == '(') ++FDotBrackets;
      if (c == '.' && next == ')') --FDotBrackets;
      text = line.substr(pos, 2);
      return pos + 2;
    }
    text = line.substr(pos, 1);
    return pos + 1;
  }

  // A comment from its opener to its closer, over as many lines as it takes. One over
  // several lines has them joined by "\n", each without its leading blanks.
  std::size_t Comment(std::size_t pos, std::size_t openerSize, std::string_view closer, TSourceTokenKind& kind,
                      std::string_view& text) {
    std::string_view line = FLine;
    // "{$", "{x$" and "(*$" open directives.
    auto at = [line](std::size_t i) { return i < line.size() ? line[i] : '\0'; };
    const bool directive = at(pos + openerSize) == '$' || (openerSize == 1 && at(pos + 1) != '}' && at(pos + 2) == '$');
    kind = directive ? TSourceTokenKind::Directive : TSourceTokenKind::Comment;
    const std::size_t close = line.find(closer, pos + openerSize);
    if (close != std::string_view::npos) {
      text = line.substr(pos, close + closer.size() - pos);
      return close + closer.size();
    }
    FJoined.assign(line.substr(pos));
    for (;;) {
      if (!NextLine()) {
        text = FJoined;
        return FLine.size();
      }
      FJoined += '\n';
      line = FLine;
      const std::size_t from = SkipBlanks(line, 0);
      const std::size_t end = line.find(closer, from);
      if (end != std::string_view::npos) {
        FJoined.append(line.substr(from, end + closer.size() - from));
        text = FJoined;
        return end + closer.size();
      }
      FJoined.append(line.substr(from));
    }
  }

  // A quoted string with its doubled quotes; one left open ends with its line.
  std::size_t String(std::size_t pos, TSourceTokenKind& kind, std::string_view& text) {
    const std::string_view line = FLine;
    std::size_t end = pos + 1;
    for (;;) {
      const std::size_t quote = line.find('\'', end);
      if (quote == std::string_view::npos) {
        end = line.size();
        break;
      }
      end = quote + 1;
      if (end >= line.size() || line[end] != '\'') break;
      ++end;
    }
    kind = TSourceTokenKind::String;
    text = line.substr(pos, end - pos);
    return end;
  }

  // A name, a keyword or a number; a number takes its point and its exponent's sign.
  std::size_t Word(std::size_t pos, TSourceTokenKind& kind, std::string_view& text) {
    const std::string_view line = FLine;
    const bool number = IsDigit(line[pos]);
    std::size_t end = pos + 1;
    if (!number)
      while (end < line.size() && !EndsWord(line[end])) ++end;
    while (number && end < line.size()) {
      const char c = line[end];
      const bool point = c == '.' && (end + 1 >= line.size() || line[end + 1] != '.');
      const bool exponentSign = (c == '+' || c == '-') && (line[end - 1] == 'e' || line[end - 1] == 'E') &&
                                end >= pos + 2 && IsDigit(line[end - 2]);
      if (EndsWord(c) && !(number && (point || exponentSign))) break;
      ++end;
    }
    kind = TSourceTokenKind::Word;
    text = line.substr(pos, end - pos);
    return end;
  }

  TLines FLines;
  std::string_view FLine;
  std::size_t FPos = 0;
  int FDotBrackets = 0;
  std::string FJoined;  // a comment over several lines
};

template <class TLines>
TTokenCursor<TLines> CursorOver(TLines lines) {
  return TTokenCursor<TLines>(std::move(lines));
}

// Whether a line can open a comment that goes on in the next one.
bool MayOpenComment(std::string_view line) {
  return line.find('{') != std::string_view::npos || line.find("(*") != std::string_view::npos;
}

// Whether both cursors stand before the same line, with no comment it could leave open: it
// then holds the same tokens on both sides and can be passed over whole. (The tokens read
// so far are the same, so the "(." still open are too.) A formatted text keeps most lines
// as they were but for their indentation.
template <class TA, class TB>
bool SameLineAhead(const TTokenCursor<TA>& a, const TTokenCursor<TB>& b) {
  std::string_view lineA, lineB;
  return a.PeekLine(lineA) && b.PeekLine(lineB) && lineA == lineB && !MayOpenComment(lineA);
}

// Whether both cursors read the same tokens to their ends.
template <class TA, class TB>
bool SameTokens(TTokenCursor<TA> a, TTokenCursor<TB> b, TCaseChanges changes) {
  for (;;) {
    while (SameLineAhead(a, b)) {
      a.SkipLine();
      b.SkipLine();
    }
    TSourceTokenKind kindA{}, kindB{};
    std::string_view textA, textB;
    const bool moreA = a.Next(kindA, textA), moreB = b.Next(kindB, textB);
    if (moreA != moreB) return false;
    if (!moreA) return true;
    if (kindA != kindB) return false;
    const bool anyCase = kindA == TSourceTokenKind::Word || (changes.comments && kindA == TSourceTokenKind::Comment) ||
                         (changes.directives && kindA == TSourceTokenKind::Directive);
    if (textA != textB && !(anyCase && EqualNoCase(textA, textB))) return false;
  }
}

}  // namespace

std::vector<TSourceToken> SourceTokens(const std::vector<std::string>& lines) {
  std::vector<TSourceToken> tokens;
  auto cursor = CursorOver(TListLines(lines));
  TSourceTokenKind kind{};
  std::string_view text;
  while (cursor.Next(kind, text)) tokens.push_back({kind, std::string(text)});
  return tokens;
}

TCaseChanges CaseChangesOf(const TCodeFormatterEngineSettings& settings) {
  const bool identifiers = settings.IdentifiersCase != rfUnchanged;
  return {identifiers, identifiers || settings.UpperCompDirectives};
}

bool SameSourceTokens(const std::vector<std::string>& before, const std::vector<std::string>& after,
                      TCaseChanges changes) {
  return SameTokens(CursorOver(TListLines(before)), CursorOver(TListLines(after)), changes);
}

bool SameSourceTokens(const std::vector<std::string_view>& before, const TFormattedText& after, TCaseChanges changes) {
  return SameTokens(CursorOver(TListLines(before)), CursorOver(TFormattedLines(after)), changes);
}

namespace {
bool IsNameCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_'; }

// One string, closed by its last quote.
bool IsClosedString(std::string_view text) {
  if (text.size() < 2 || text[0] != '\'') return false;
  for (std::size_t at = 1;;) {
    const std::size_t quote = text.find('\'', at);
    if (quote == std::string_view::npos) return false;
    if (quote + 1 == text.size()) return true;
    if (text[quote + 1] != '\'') return false;
    at = quote + 2;
  }
}

// Whether the text written straight after `left` surely starts a token of its own, for
// the common cases: a name, a number or a string before a character that ends them, and
// a single sign that makes no pair, string or comment with the next character.
bool SurelyApart(std::string_view left, std::string_view right) {
  const char last = left.back(), next = right[0];
  if (left.size() == 1 && EndsWord(last)) {
    if (last == '{' || last == '\'' || last == '\0' || IsBlank(last)) return false;
    return !(last == '(' && next == '*') && !(last == '/' && next == '/') && !IsPair(last, next);
  }
  if (std::all_of(left.begin(), left.end(), IsNameCharacter))
    return EndsWord(next) && !(IsDigit(left[0]) && (next == '.' || next == '+' || next == '-'));
  return IsClosedString(left) && next != '\'';
}
}  // namespace

bool StaysApart(std::string_view left, std::string_view right) {
  if (left.empty() || right.empty()) return true;
  if (SurelyApart(left, right)) return true;
  // Read left's tokens, then right's, and compare them with the tokens of the two joined.
  thread_local std::string joined;
  joined.assign(left).append(right);
  auto apart = CursorOver(TOneLine(left));
  auto second = CursorOver(TOneLine(right));
  auto together = CursorOver(TOneLine(joined));
  bool inSecond = false;
  for (;;) {
    TSourceTokenKind kind{}, joinedKind{};
    std::string_view text, joinedText;
    bool more = !inSecond && apart.Next(kind, text);
    if (!more) {
      inSecond = true;
      more = second.Next(kind, text);
    }
    const bool joinedMore = together.Next(joinedKind, joinedText);
    if (more != joinedMore) return false;
    if (!more) return true;
    if (kind != joinedKind || text != joinedText) return false;
  }
}

}  // namespace zarvo
