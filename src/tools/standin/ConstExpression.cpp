/*
 * Evaluates constant expressions from tokens by recursive descent. TEvaluator has one method per
 * precedence level: Expression for relational operators, Simple for + - or xor, Term for * / div
 * mod and shl shr, and Factor for operands. Each level calls the next one for its operands. The
 * first failure is recorded and every later step gives up once an error is set, so the result
 * carries that first message and position. Names are turned into values by the caller's lookup
 * function.
 */
#include "ConstExpression.h"

#include <charconv>
#include <cmath>

#include "Messages.h"
#include "SystemLibrary.h"
#include "core/common/Text.h"

namespace zarvo::standin {

namespace {

using Kind = TConstValue::Kind;

TConstValue Int(int64_t v) { return {Kind::Int, v, 0, {}}; }
TConstValue Real(double v) { return {Kind::Float, 0, v, {}}; }
TConstValue Bool(bool v) { return {Kind::Bool, v ? 1 : 0, 0, {}}; }

bool IsNumeric(const TConstValue& v) { return v.kind == Kind::Int || v.kind == Kind::Float || v.kind == Kind::Char; }
double AsReal(const TConstValue& v) { return v.kind == Kind::Float ? v.f : static_cast<double>(v.i); }

// A string piece: 'text' with doubled quotes, or #code, or #$code.
std::optional<std::string> StringPiece(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  // Pieces follow each other without gaps: 'it''s' gives it's, and #13 gives one character. A code
  // outside 0 to 255, a code that is no number, or any other character makes the piece invalid; an
  // unclosed quote runs to the end.
  while (i < text.size()) {
    if (text[i] == '\'') {
      ++i;
      while (i < text.size()) {
        if (text[i] == '\'') {
          if (i + 1 < text.size() && text[i + 1] == '\'') {
            out += '\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        out += text[i++];
      }
    } else if (text[i] == '#') {
      std::size_t end = i + 1;
      while (end < text.size() && text[end] != '\'' && text[end] != '#') ++end;
      const auto code = ParseNumber(text.substr(i + 1, end - i - 1));
      if (!code || *code < 0 || *code > 255) return std::nullopt;
      out += static_cast<char>(*code);
      i = end;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

class TEvaluator {
 public:
  TEvaluator(const std::vector<TExprToken>& tokens, const TNameValue& lookup) : FTokens(tokens), FLookup(lookup) {}

  TExprResult Run() {
    TExprResult result;
    if (FTokens.empty()) return Fail("constant value expected", {});
    result.value = Expression();
    // Tokens left over after a complete expression are an error at the first of them.
    if (FError.empty() && FPos < FTokens.size()) Fail("unexpected " + Quoted(FTokens[FPos].text), FTokens[FPos].pos);
    result.error = FError;
    result.errorPos = FErrorPos;
    return result;
  }

 private:
  // Only the first error is kept; the empty value returned is what callers pass on while
  // unwinding.
  TExprResult Fail(const std::string& text, const TSourcePos& pos) {
    if (FError.empty()) {
      FError = text;
      FErrorPos = pos;
    }
    return {};
  }

  // Once an error is set this counts as the end, which stops every loop and test from reading
  // further.
  bool AtEnd() const { return FPos >= FTokens.size() || !FError.empty(); }
  const TExprToken& Tok() const { return FTokens[FPos]; }
  bool IsSym(std::string_view s) const { return !AtEnd() && Tok().kind == tkSymbol && Tok().text == s; }
  bool IsWord(std::string_view w) const {
    return !AtEnd() && (Tok().kind == tkReservedWord || Tok().kind == tkIdentifier) && EqualsNoCase(Tok().text, w);
  }
  // A two-character operator written as two adjacent symbols ("<>", "<=", ">=").
  bool IsPair(char a, char b) const {
    // The two symbols must stand side by side on one line, so "< >" with a space is not read as
    // <>.
    if (!IsSym(std::string_view(&a, 1)) || FPos + 1 >= FTokens.size()) return false;
    const TExprToken& next = FTokens[FPos + 1];
    return next.kind == tkSymbol && next.text.size() == 1 && next.text[0] == b && next.pos.line == Tok().pos.line &&
           next.pos.byte == Tok().pos.byte + 1;
  }

  TConstValue Expression() {
    TConstValue left = Simple();
    for (;;) {
      std::string op;
      if (IsPair('<', '>'))
        op = "<>";
      else if (IsPair('<', '='))
        op = "<=";
      else if (IsPair('>', '='))
        op = ">=";
      else if (IsSym("=") || IsSym("<") || IsSym(">"))
        op = std::string(Tok().text);
      else
        return left;
      // Moves over one token for a single-character operator and over two for a pair.
      FPos += op.size();
      const TConstValue right = Simple();
      if (!FError.empty()) return {};
      left = Compare(left, right, op);
    }
  }

  TConstValue Compare(const TConstValue& a, const TConstValue& b, const std::string& op) {
    int order;
    // Strings compare by their bytes; numbers, characters and booleans compare as doubles.
    if (a.kind == Kind::Str && b.kind == Kind::Str)
      order = a.s.compare(b.s);
    else if (IsNumeric(a) || a.kind == Kind::Bool)
      order = AsReal(a) < AsReal(b) ? -1 : AsReal(a) > AsReal(b) ? 1 : 0;
    else
      return Fail("values cannot be compared", {}), TConstValue{};
    if (op == "=") return Bool(order == 0);
    if (op == "<>") return Bool(order != 0);
    if (op == "<") return Bool(order < 0);
    if (op == ">") return Bool(order > 0);
    if (op == "<=") return Bool(order <= 0);
    return Bool(order >= 0);
  }

  TConstValue Simple() {
    TConstValue left = Term();
    for (;;) {
      std::string op;
      if (IsSym("+") || IsSym("-"))
        op = std::string(Tok().text);
      else if (IsWord("or") || IsWord("xor"))
        op = std::string(Tok().text);
      else
        return left;
      const TSourcePos at = Tok().pos;
      ++FPos;
      const TConstValue right = Term();
      if (!FError.empty()) return {};
      left = Apply(left, right, op, at);
    }
  }

  TConstValue Term() {
    TConstValue left = Factor();
    for (;;) {
      std::string op;
      if (IsSym("*") || IsSym("/"))
        op = std::string(Tok().text);
      else if (IsWord("div") || IsWord("mod") || IsWord("and") || IsWord("shl") || IsWord("shr"))
        op = std::string(Tok().text);
      else
        return left;
      const TSourcePos at = Tok().pos;
      ++FPos;
      const TConstValue right = Factor();
      if (!FError.empty()) return {};
      left = Apply(left, right, op, at);
    }
  }

  TConstValue Apply(const TConstValue& a, const TConstValue& b, std::string op, const TSourcePos& at) {
    // Word operators are lowered so "DIV" and "div" match.
    for (char& c : op) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // + joins strings and characters, refusing results longer than kMaxJoinedString.
    if (op == "+" && (a.kind == Kind::Str || a.kind == Kind::Char) && (b.kind == Kind::Str || b.kind == Kind::Char)) {
      auto text = [](const TConstValue& v) {
        return v.kind == Kind::Str ? v.s : std::string(1, static_cast<char>(v.i));
      };
      std::string joined = text(a) + text(b);
      if (joined.size() > kMaxJoinedString)
        return Fail("string constant longer than " + std::to_string(kMaxJoinedString) + " characters", at),
               TConstValue{};
      return {Kind::Str, 0, 0, std::move(joined)};
    }
    if (a.kind == Kind::Bool && b.kind == Kind::Bool && (op == "and" || op == "or" || op == "xor")) {
      return Bool(op == "and" ? (a.i && b.i) : op == "or" ? (a.i || b.i) : (a.i != b.i));
    }
    if (!IsNumeric(a) || !IsNumeric(b)) return Fail("operands do not fit " + Quoted(op), at), TConstValue{};
    // / always divides as reals, so 7 / 2 gives 3.5 while 7 div 2 gives 3.
    if (a.kind == Kind::Float || b.kind == Kind::Float || op == "/") {
      const double x = AsReal(a), y = AsReal(b);
      if (op == "+") return Real(x + y);
      if (op == "-") return Real(x - y);
      if (op == "*") return Real(x * y);
      if (op == "/") return y == 0 ? (Fail("division by zero", at), TConstValue{}) : Real(x / y);
      return Fail("operands do not fit " + Quoted(op), at), TConstValue{};
    }
    // Integer arithmetic runs on uint64_t so that overflow wraps around instead of being
    // undefined.
    const auto x = static_cast<uint64_t>(a.i), y = static_cast<uint64_t>(b.i);
    if (op == "+") return Int(static_cast<int64_t>(x + y));
    if (op == "-") return Int(static_cast<int64_t>(x - y));
    if (op == "*") return Int(static_cast<int64_t>(x * y));
    if (op == "div" || op == "mod") {
      if (b.i == 0) return Fail("division by zero", at), TConstValue{};
      // Dividing by -1 is a negation done in unsigned arithmetic, so the smallest int64 divided by
      // -1 wraps instead of overflowing; anything mod -1 is 0.
      if (b.i == -1) return Int(op == "div" ? static_cast<int64_t>(0 - x) : 0);
      return Int(op == "div" ? a.i / b.i : a.i % b.i);
    }
    if (op == "and") return Int(static_cast<int64_t>(x & y));
    if (op == "or") return Int(static_cast<int64_t>(x | y));
    if (op == "xor") return Int(static_cast<int64_t>(x ^ y));
    // A shift by more than 63 gives 0, so 1 shl 70 is 0.
    if (op == "shl") return Int(y > 63 ? 0 : static_cast<int64_t>(x << y));
    return Int(y > 63 ? 0 : static_cast<int64_t>(x >> y));  // shr
  }

  TConstValue Factor() {
    if (AtEnd()) {
      const TSourcePos at = FTokens.empty() ? TSourcePos{} : FTokens.back().pos;
      return Fail("constant value expected", at), TConstValue{};
    }
    // Each nested operand raises the depth and TLeave lowers it again on every return, so very
    // deep nesting fails with a message instead of recursing without bound.
    if (++FDepth > kMaxExpressionDepth) return Fail("expression nested too deeply", Tok().pos), TConstValue{};
    struct TLeave {
      int& depth;
      ~TLeave() { --depth; }
    } leave{FDepth};
    const TExprToken& t = Tok();
    if (IsSym("(")) {
      ++FPos;
      TConstValue v = Expression();
      if (!IsSym(")")) return Fail("\")\" expected", AtEnd() ? t.pos : Tok().pos), TConstValue{};
      ++FPos;
      return v;
    }
    if (IsSym("-") || IsSym("+")) {
      const bool negative = t.text == "-";
      ++FPos;
      TConstValue v = Factor();
      if (!FError.empty()) return {};
      if (!IsNumeric(v)) return Fail("number expected", t.pos), TConstValue{};
      if (!negative) return v;
      // Integer negation goes through uint64_t for the same wrap-around.
      return v.kind == Kind::Float ? Real(-v.f) : Int(static_cast<int64_t>(0 - static_cast<uint64_t>(v.i)));
    }
    if (IsWord("not")) {
      ++FPos;
      TConstValue v = Factor();
      if (!FError.empty()) return {};
      if (v.kind == Kind::Bool) return Bool(!v.i);
      if (v.kind != Kind::Int) return Fail("operand does not fit \"not\"", t.pos), TConstValue{};
      return Int(~v.i);
    }
    if (IsWord("true") || IsWord("false")) {
      ++FPos;
      return Bool(EqualsNoCase(t.text, "true"));
    }
    // A symbol token longer than one character is read as a number as well. Integer forms are
    // tried first through ParseNumber; only then is a real tried through from_chars, which must
    // use the whole text.
    if (t.kind == tkNumber || (t.kind == tkSymbol && t.text.size() > 1)) {
      ++FPos;
      if (const auto n = ParseNumber(t.text)) return Int(*n);
      double real = 0;
      const auto [end, error] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), real);
      if (error == std::errc() && end == t.text.data() + t.text.size()) return Real(real);
      return Fail("bad number " + Quoted(t.text), t.pos), TConstValue{};
    }
    if (t.kind == tkString) {
      // Pieces written side by side ('a'#13'b') form one string.
      std::string text;
      while (!AtEnd() && Tok().kind == tkString) {
        const auto piece = StringPiece(Tok().text);
        if (!piece) return Fail("bad string " + Quoted(Tok().text), Tok().pos), TConstValue{};
        text += *piece;
        ++FPos;
      }
      // A one-character result becomes a Char, so 'A' and #65 are characters, while '' and 'AB'
      // are strings.
      if (text.size() == 1) return {Kind::Char, static_cast<unsigned char>(text[0]), 0, {}};
      return {Kind::Str, 0, 0, text};
    }
    if (t.kind == tkIdentifier || t.kind == tkReservedWord) {
      for (const char* function : {"ord", "hi", "lo", "chr"}) {
        if (!EqualsNoCase(t.text, function)) continue;
        ++FPos;
        // The "(" is checked here but left for Factor, which reads the whole parenthesised
        // argument. Thus hi($1234) gives $12, lo($1234) gives $34, and chr keeps the low byte as a
        // character.
        if (!IsSym("(")) return Fail("\"(\" expected", t.pos), TConstValue{};
        TConstValue v = Factor();
        if (!FError.empty()) return {};
        if (!IsNumeric(v) && v.kind != Kind::Bool) return Fail("ordinal value expected", t.pos), TConstValue{};
        const std::string_view f = function;
        if (f == "hi") return Int((v.i >> 8) & 0xFF);
        if (f == "lo") return Int(v.i & 0xFF);
        if (f == "chr") return {Kind::Char, v.i & 0xFF, 0, {}};
        return Int(v.i);
      }
      ++FPos;
      // Any other name goes to the lookup; the token is consumed first, and a failure is reported
      // at its position.
      if (auto v = FLookup(t.text)) return *v;
      return Fail("constant expected but " + Quoted(t.text) + " found", t.pos), TConstValue{};
    }
    return Fail("constant value expected but " + Quoted(t.text) + " found", t.pos), TConstValue{};
  }

  const std::vector<TExprToken>& FTokens;
  const TNameValue& FLookup;
  std::size_t FPos = 0;
  int FDepth = 0;
  std::string FError;
  TSourcePos FErrorPos;
};

}  // namespace

TExprResult EvaluateConstant(const std::vector<TExprToken>& tokens, const TNameValue& lookup) {
  return TEvaluator(tokens, lookup).Run();
}

}  // namespace zarvo::standin
