#include "core/beautifier/BeautifierTokenStream.h"

#include "core/beautifier/BeautifierTokens.h"

#include <algorithm>
#include <iterator>

namespace zarvo {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c + 0x20) : c; }

// Two-character operators, and the comment closer, read as one token each; ".)" only
// while a "(." is open.
constexpr std::string_view kPairs[] = {":=", "<=", ">=", "<>", "..", "(.", ".)", "++", "--", "+-", "-+", "*)"};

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

class TLexer {
 public:
  explicit TLexer(const std::vector<std::string_view>& lines) : FLines(lines) {}

  std::vector<TSourceToken> Run() {
    for (FRow = 0; FRow < FLines.size(); ++FRow) {
      std::size_t pos = 0;
      while ((pos = SkipBlanks(Line(), pos)) < Line().size()) pos = Token(pos);
    }
    return std::move(FTokens);
  }

 private:
  std::string_view Line() const { return TrimEnd(FLines[FRow]); }

  void Add(TSourceTokenKind kind, std::string_view text) { FTokens.push_back({kind, std::string(text)}); }

  std::size_t Token(std::size_t pos) {
    const std::string_view line = Line();
    const char c = line[pos];
    const char next = pos + 1 < line.size() ? line[pos + 1] : '\0';
    if (c == '{') return Comment(pos, 1, "}");
    if (c == '(' && next == '*') return Comment(pos, 2, "*)");
    if ((c == '/' && next == '/') || line.substr(pos, 3) == "|||") {
      Add(TSourceTokenKind::Comment, line.substr(pos));
      return line.size();
    }
    if (c == '\'') return String(pos);
    if (!EndsWord(c)) return Word(pos);
    for (std::string_view pair : kPairs)
      if (line.substr(pos, 2) == pair && (pair != ".)" || FDotBrackets > 0)) {
        if (pair == "(.") ++FDotBrackets;
        if (pair == ".)") --FDotBrackets;
        Add(TSourceTokenKind::Operator, pair);
        return pos + 2;
      }
    Add(TSourceTokenKind::Operator, line.substr(pos, 1));
    return pos + 1;
  }

  // A comment from its opener to its closer, over as many lines as it takes.
  std::size_t Comment(std::size_t pos, std::size_t openerSize, std::string_view closer) {
    std::string_view line = Line();
    // "{$", "{x$" and "(*$" open directives.
    auto at = [line](std::size_t i) { return i < line.size() ? line[i] : '\0'; };
    const bool directive = at(pos + openerSize) == '$' || (openerSize == 1 && at(pos + 1) != '}' && at(pos + 2) == '$');
    std::string text;
    std::size_t from = pos, search = pos + openerSize;
    for (;;) {
      const std::size_t close = line.find(closer, search);
      if (close != std::string_view::npos) {
        pos = close + closer.size();
        text += line.substr(from, pos - from);
        break;
      }
      text += line.substr(from);
      if (FRow + 1 == FLines.size()) {
        pos = line.size();
        break;
      }
      ++FRow;
      text += '\n';
      line = Line();
      from = search = SkipBlanks(line, 0);
    }
    FTokens.push_back({directive ? TSourceTokenKind::Directive : TSourceTokenKind::Comment, std::move(text)});
    return pos;
  }

  // A quoted string with its doubled quotes; one left open ends with its line.
  std::size_t String(std::size_t pos) {
    const std::string_view line = Line();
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
    Add(TSourceTokenKind::String, line.substr(pos, end - pos));
    return end;
  }

  // A name, a keyword or a number; a number takes its point and its exponent's sign.
  std::size_t Word(std::size_t pos) {
    const std::string_view line = Line();
    const bool number = IsDigit(line[pos]);
    std::size_t end = pos + 1;
    while (end < line.size()) {
      const char c = line[end];
      const bool point = c == '.' && (end + 1 >= line.size() || line[end + 1] != '.');
      const bool exponentSign = (c == '+' || c == '-') && (line[end - 1] == 'e' || line[end - 1] == 'E') &&
                                end >= pos + 2 && IsDigit(line[end - 2]);
      if (EndsWord(c) && !(number && (point || exponentSign))) break;
      ++end;
    }
    Add(TSourceTokenKind::Word, line.substr(pos, end - pos));
    return end;
  }

  const std::vector<std::string_view>& FLines;
  std::size_t FRow = 0;
  int FDotBrackets = 0;
  std::vector<TSourceToken> FTokens;
};

std::vector<TSourceToken> Lex(const std::vector<std::string_view>& lines) { return TLexer(lines).Run(); }
}  // namespace

std::vector<TSourceToken> SourceTokens(const std::vector<std::string>& lines) {
  return Lex(std::vector<std::string_view>(lines.begin(), lines.end()));
}

TCaseChanges CaseChangesOf(const TCodeFormatterEngineSettings& settings) {
  const bool identifiers = settings.IdentifiersCase != rfUnchanged;
  return {identifiers, identifiers || settings.UpperCompDirectives};
}

bool SameSourceTokens(const std::vector<std::string>& before, const std::vector<std::string>& after,
                      TCaseChanges changes) {
  const std::vector<TSourceToken> a = SourceTokens(before), b = SourceTokens(after);
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [changes](const TSourceToken& x, const TSourceToken& y) {
    if (x.kind != y.kind) return false;
    const bool anyCase = x.kind == TSourceTokenKind::Word ||
                         (changes.comments && x.kind == TSourceTokenKind::Comment) ||
                         (changes.directives && x.kind == TSourceTokenKind::Directive);
    return anyCase ? EqualNoCase(x.text, y.text) : x.text == y.text;
  });
}

bool StaysApart(std::string_view left, std::string_view right) {
  std::vector<TSourceToken> apart = Lex({left});
  std::vector<TSourceToken> second = Lex({right});
  apart.insert(apart.end(), std::make_move_iterator(second.begin()), std::make_move_iterator(second.end()));
  const std::string joined = std::string(left) + std::string(right);
  return Lex({joined}) == apart;
}

}  // namespace zarvo
