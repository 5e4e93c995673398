#include "core/beautifier/BeautifierSpacing.h"

#include <vector>

namespace zarvo {

namespace {
using TIndex = TPascalTokenList::TIndex;
constexpr TIndex kNone = TPascalTokenList::kNone;

bool IsComparison(const TPascalToken& token) { return token.Is(rtLogOper); }

// Tokens after which a comparison or comma cannot be part of type arguments.
bool EndsTypeArguments(const TPascalToken& token) {
  switch (token.reservedType) {
    case rtSemiColon:
    case rtLeftBr:
    case rtRightBr:
    case rtLogOper:
    case rtComma:
    case rtDot: return true;
    default: return false;
  }
}

// The next token that is neither a comment nor a line start. The type-argument scans read
// past line starts, which the layout adds and removes, so the output scans the same.
TIndex NextCode(const TPascalTokenList& tokens, TIndex at) {
  do at = tokens.Next(at);
  while (at != kNone && (tokens[at].IsComment() || tokens[at].IsLineFeed()));
  return at;
}

enum : std::uint8_t { kScanUnknown, kScanSucceeded, kScanFailed };

// The scan over "comparison X" and ", X" steps from `at` on. Every step's outcome is the
// scan's outcome, so each start is remembered and a later scan stops where it meets one.
bool ScanTypeArguments(TPascalTokenList& tokens, TIndex at) {
  std::vector<TIndex> visited;
  std::uint8_t outcome = kScanFailed;
  while (at != kNone) {
    if (tokens[at].genericScan != kScanUnknown) {
      outcome = tokens[at].genericScan;
      break;
    }
    visited.push_back(at);
    const TPascalToken& token = tokens[at];
    const TIndex following = NextCode(tokens, at);
    if (IsComparison(token)) {
      if (following == kNone) break;
      if (EndsTypeArguments(tokens[following])) {
        outcome = kScanSucceeded;
        break;
      }
    } else if (!token.Is(rtComma) || following == kNone) {
      break;
    }
    at = NextCode(tokens, following);
  }
  for (TIndex step : visited) tokens[step].genericScan = outcome;
  return outcome == kScanSucceeded;
}

// Whether a comparison or comma after a comparison closes or separates type arguments, as
// in "TList<TPair<A, B>>;", and so takes no blanks of its own.
bool IsGenericBracket(TPascalTokenList& tokens, TIndex at, bool genericBlock) {
  const TIndex before = tokens.Prev(at);
  if (before == kNone || !IsComparison(tokens[before])) return false;
  const TPascalToken& token = tokens[at];
  if (token.Is("<=") || token.Is(">=")) return false;
  if (genericBlock) return true;
  const TIndex next = NextCode(tokens, at);
  if (next == kNone) return false;
  if (token.Is(">") && (tokens[next].Is(rtSemiColon) || tokens[next].Is(rtRightBr))) return true;
  if (EndsTypeArguments(tokens[next])) return false;
  return ScanTypeArguments(tokens, NextCode(tokens, next));
}

// A sign rather than an operator follows these.
bool TakesSign(const TPascalToken& token) {
  switch (token.reservedType) {
    case rtOper:
    case rtOf:
    case rtSemiColon:
    case rtLeftBr:
    case rtLeftHook:
    case rtMathOper:
    case rtAssignOper:
    case rtPlus:
    case rtMinus:
    case rtLogOper:
    case rtEquals:
    case rtDefault:
    case rtComma:
    case rtDotDot: return true;
    default: return false;
  }
}

bool GetsBlankBefore(TWordType type) {
  return type == wtString || type == wtFullComment || type == wtHalfComment || type == wtHalfStarComment;
}

bool IsWordLike(TWordType type) { return type == wtWord || type == wtNumber || type == wtHexNumber; }

TSpaceSet With(TSpaceSet set, TSpaceSet add) { return TSpaceSet(set | add); }
TSpaceSet Without(TSpaceSet set, TSpaceSet remove) { return TSpaceSet(set & ~remove); }
}  // namespace

TSpaceSet SpacingOf(TPascalTokenList& tokens, TIndex at, const TCodeFormatterEngineSettings& s, bool genericBlock,
                    bool joinLines) {
  const TPascalToken& token = tokens[at];
  TIndex before = tokens.Prev(at);
  while (joinLines && before != kNone && tokens[before].IsLineFeed()) before = tokens.Prev(before);
  const TPascalToken* p = before == kNone ? nullptr : &tokens[before];
  auto prevIs = [&](TReservedType type) { return p && p->Is(type); };
  TSpaceSet space = spNone;
  switch (token.reservedType) {
    case rtOper:
    case rtMathOper:
    case rtMinus:
    case rtPlus:
    case rtEquals: space = s.SpaceOperators; break;
    case rtLogOper:
      if (!IsGenericBracket(tokens, at, genericBlock)) space = s.SpaceOperators;
      break;
    case rtIf:
    case rtWhile:
    case rtCase:
    case rtUntil:
    case rtRecord:
    case rtComment: space = spAfter; break;
    case rtDo:
    case rtOf:
    case rtThen:
    case rtElse:
    case rtElsIf: space = spBoth; break;
    case rtAsm:
    case rtEnd:
    case rtFuncDirective: space = spBefore; break;
    case rtColon: space = prevIs(rtAsm) ? spAfter : s.SpaceColon; break;
    case rtSemiColon: space = s.SpaceSemiColon; break;
    case rtLeftBr:
      space = s.SpaceLeftBr;
      if (prevIs(rtLeftBr)) space = Without(space, spBefore);
      break;
    case rtRightBr: space = s.SpaceRightBr; break;
    case rtLeftHook:
      space = s.SpaceLeftHook;
      if (prevIs(rtLeftHook)) space = Without(space, spBefore);
      // An index follows a name, a value or a closing bracket; anything else opens a set.
      if (p && !p->Is(rtNothing) && !p->Is(rtReserved) && !p->Is(rtRightBr) && !p->Is(rtRightHook))
        space = With(space, spBefore);
      break;
    case rtRightHook: space = s.SpaceRightHook; break;
    case rtAssignOper: space = s.SpaceEqualOper; break;
    case rtComma:
      if (!IsGenericBracket(tokens, at, genericBlock)) space = s.SpaceComma;
      break;
    default: break;
  }

  if (s.SpaceOperators != spNone && GetsBlankBefore(token.wordType) && p && !p->IsLineFeed() && !p->Is(rtDotDot))
    space = With(space, spBefore);
  if (token.Is(rtPlus) || token.Is(rtMinus)) {
    TIndex earlier = before;
    while (earlier != kNone && (tokens[earlier].IsLineFeed() || tokens[earlier].IsComment()))
      earlier = tokens.Prev(earlier);
    if (earlier != kNone && TakesSign(tokens[earlier])) space = Without(space, spAfter);
  }
  if (!p || p->IsLineFeed() || p->Is(rtLeftBr) || p->Is(rtLeftHook) || p->Is(rtDotDot))
    space = Without(space, spBefore);
  if (p && IsWordLike(token.wordType) &&
      (IsWordLike(p->wordType) || p->wordType == wtString || p->wordType == wtCompDirective || p->IsComment()))
    space = With(space, spBefore);
  // Assembler text after other tokens on its line keeps a blank from them.
  if (p && token.wordType == wtAsm && !p->IsLineFeed()) space = With(space, spBefore);
  // So does the "endasm" behind it, which ends the block only after a blank.
  if (p && p->wordType == wtAsm && token.wordType == wtWord) space = With(space, spBefore);
  if (p && !p->IsLineFeed() && (p->space & spAfter)) space = Without(space, spBefore);
  return space;
}

void AppendOutputText(const TPascalToken& token, const TCodeFormatterEngineSettings& s, std::string& text) {
  if (token.space & spBefore) text += ' ';
  const std::size_t start = text.size();
  text += token.expression;
  if (token.wordType == wtWord && token.reservedType != rtNothing) {
    switch (token.reservedType) {
      case rtVisibility:
      case rtForward:
      case rtDefault:
      case rtFuncDirective:
      case rtAbsolute: ApplyCase(text, start, s.StandDirectivesCase); break;
      default: ApplyCase(text, start, s.ReservedCase); break;
    }
  } else if (token.wordType == wtHexNumber && s.UpperNumbers) {
    ApplyCase(text, start, rfUpperCase);
  }
  if (token.space & spAfter) text += ' ';
}

std::string OutputText(const TPascalToken& token, const TCodeFormatterEngineSettings& s) {
  std::string text;
  AppendOutputText(token, s, text);
  return text;
}

// The letter case changes ASCII letters only, which keeps the width.
int OutputWidth(const TPascalToken& token) {
  return ColumnWidth(token.expression) + bool(token.space & spBefore) + bool(token.space & spAfter);
}

}  // namespace zarvo
