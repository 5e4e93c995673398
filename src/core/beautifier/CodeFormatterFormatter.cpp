// The walk over the tokens and the operations on the line being built.
#include "core/beautifier/CodeFormatterFormatter.h"

#include <algorithm>

#include "core/beautifier/BeautifierSpacing.h"
#include "core/beautifier/BeautifierTokenStream.h"
#include "core/editor/LineCursor.h"

namespace zarvo {

namespace {
constexpr int kWrapColumn = 120;              // deeper indentation starts again at column 2
constexpr std::uint64_t kReleaseEvery = 128;  // tokens passed between two looks for blocks to free

// A directive's name in upper case: from its second character up to the first blank or,
// without one, up to its last character.
std::string UpperDirective(std::string text) {
  std::size_t end = text.find_first_of(" \t");
  if (end == std::string::npos) end = text.empty() ? 0 : text.size() - 1;
  for (std::size_t i = 1; i < end; ++i)
    if (text[i] >= 'a' && text[i] <= 'z') text[i] ^= 0x20;
  return text;
}
}  // namespace

TCodeFormatterFormatter::TCodeFormatterFormatter(TPascalTokenList& tokens, const TCodeFormatterEngineSettings& settings,
                                                 std::string_view lineBreak)
    : FTokens(tokens), FSettings(settings), FLineBreak(lineBreak) {
  FResult.breakSize = lineBreak.size();
}

std::optional<TFormattedText> TCodeFormatterFormatter::Execute() {
  bool ended = false;
  for (FCur = FTokens.First(); FCur != kNone && !ended; FCur = FTokens.Next(FCur)) {
    FCurPass = FTokens.Pass(FCur);
    // Measured before the walk touches the block, as its labels stand in the source.
    if (Cur().Is(rtCase) && !FCaseWidth.contains(FCur)) MeasureCase(FCur);
    ended = Step();
    if (FCurPass % kReleaseEvery == 0) FTokens.Release(FPrevSigPass);
  }
  if (!ended && FHaveLine) WriteLine();
  if (!FHeaderFound) {
    if (OnMessage) OnMessage(kNoHeaderMessage);
    return std::nullopt;
  }
  return std::move(FResult);
}

bool TCodeFormatterFormatter::Step() {
  if (!Cur().IsLineFeed()) Cur().space = SpacingOf(FTokens, FCur, FSettings, GenericBlock());
  const TIndex next = FTokens.Next(FCur);
  const bool endsLine = next == kNone || FTokens[next].IsLineFeed();
  if (Cur().wordType == wtCompDirective) {
    if (FSettings.UpperCompDirectives) Cur().SetText(UpperDirective(std::string(Cur().expression)));
    // A directive alone on its line starts in the first column.
    if (!FLineHasText && (endsLine || FTokens[next].IsComment())) ClearLine();
  }
  if (Cur().Is(rtEnd)) {
    const TIndex dot = ProgramEnd();
    if (dot != kNone) {
      FinishProgram(dot);
      return true;
    }
  }
  if (Cur().IsLineFeed())
    NewLine();
  else if (Cur().IsComment() && endsLine)
    PlaceComment();
  Dispatch();
  if (!Cur().IsLineFeed()) {
    Append(Cur());
    if (!Cur().IsComment()) {
      FPrevSig = FCur;
      FPrevSigPass = FCurPass;
    }
  }
  return false;
}

bool TCodeFormatterFormatter::GenericBlock() {
  if (FStack.Empty()) return false;
  const TBlockType type = FStack.Top().type;
  return type == TBlockType::Types || type == TBlockType::Procedure;
}

// The "." that makes the current "end" the program's last word (the reader marked it), or
// kNone.
TCodeFormatterFormatter::TIndex TCodeFormatterFormatter::ProgramEnd() const {
  TIndex at = FTokens.Next(FCur);
  while (at != kNone && (FTokens[at].IsLineFeed() || FTokens[at].IsComment())) at = FTokens.Next(at);
  return at != kNone && FTokens[at].endsProgram ? at : kNone;
}

void TCodeFormatterFormatter::FinishProgram(TIndex dot) {
  if (!FLineHasText) ClearLine();  // a line with text keeps the columns it was laid out at
  // The words up to the "." go on one line, but a comment keeps the line break that ends
  // it, and the empty lines behind, so no "." moves into a "//" comment and no comment
  // loses a line.
  bool keepBreaks = false;
  for (TIndex at = FCur;; at = FTokens.Next(at)) {
    if (FTokens[at].IsLineFeed()) {
      const TIndex prev = FTokens.Prev(at);
      keepBreaks = prev != kNone && (FTokens[prev].IsComment() || (keepBreaks && FTokens[prev].IsLineFeed()));
      if (keepBreaks) WriteLine();
    } else {
      if (at != FCur) FTokens[at].space = SpacingOf(FTokens, at, FSettings, GenericBlock());
      Append(FTokens[at]);
    }
    if (at == dot) break;
  }
  // The rest of the line behind the "." stays on it as it was.
  TIndex rest = FTokens.Next(dot);
  if (rest != kNone && !FTokens[rest].IsLineFeed()) {
    FLine += FTokens[rest].expression;
    rest = FTokens.Next(rest);
  }
  WriteLine();
  CopyRest(rest);
}

// What follows the program's end comes out as it was read: each line is one token of its
// own text behind a line start.
void TCodeFormatterFormatter::CopyRest(TIndex from) {
  std::string line;
  bool have = false;
  for (TIndex at = from; at != kNone; at = FTokens.Next(at)) {
    const TPascalToken& token = FTokens[at];
    if (token.IsLineFeed()) {
      if (have) Emit(line);
      line.assign(token.noOfSpaces, ' ');
    } else {
      line += token.expression;
    }
    have = true;
  }
  if (have) Emit(line);
}

// A comment that ends its line stays at its source column, or as near as the code allows.
void TCodeFormatterFormatter::PlaceComment() {
  TPascalToken& comment = Cur();
  if (ColumnWidth(comment.expression) > 2) comment.space = TSpaceSet(comment.space & ~spBefore);
  if (FLineWidth < 3) ClearLine();
  // The column is where its text, blank included, stood, so the comment itself keeps its
  // place when the output is formatted again.
  PadLineTo(comment.posX - ((comment.space & spBefore) ? 1 : 0));
}

// The widest label of the case block at `at` and of the blocks inside it: the text before
// each label's ":" back to the previous ";", "of", "end" or "|".
void TCodeFormatterFormatter::MeasureCase(TIndex at) {
  struct TFrame {
    TIndex at;
    int depth = 0, best = 0, width = 0;
    bool empty = true, firstBlank = false, lastBlank = false;
    void StartLabel() { width = 0, empty = true; }
    int LabelWidth() const { return empty ? 0 : width - firstBlank - lastBlank; }
  };
  std::vector<TFrame> frames{{at}};
  for (at = FTokens.Next(at); at != kNone && !frames.empty(); at = FTokens.Next(at)) {
    const TPascalToken& token = FTokens[at];
    if (token.IsLineFeed() || token.IsComment()) continue;
    if (token.Is(rtCase)) {
      frames.push_back({at});
      continue;
    }
    TFrame& frame = frames.back();
    if (token.Is(rtEndCase)) {
      FCaseWidth[frame.at] = frame.best;
      frames.pop_back();
      if (!frames.empty()) frames.back().StartLabel();
      continue;
    }
    if (token.Is(rtLeftBr) || token.Is(rtLeftHook)) ++frame.depth;
    if ((token.Is(rtRightBr) || token.Is(rtRightHook)) && frame.depth > 0) --frame.depth;
    if (frame.depth == 0) {
      if (token.Is(rtSemiColon) || token.Is(rtOf) || token.Is(rtEnd) || token.Is(rtEndPipe)) {
        frame.StartLabel();
        continue;
      }
      if (token.Is(rtColon) && IsLabelColon(at)) {
        frame.best = std::max(frame.best, frame.LabelWidth());
        frame.StartLabel();
        continue;
      }
    }
    // Measured over line starts, which the layout adds and removes, so the output's labels
    // measure the same.
    const TSpaceSet space = SpacingOf(FTokens, at, FSettings, false, true);
    if (frame.empty) frame.firstBlank = space & spBefore;
    frame.empty = false;
    frame.width += ColumnWidth(token.expression) + bool(space & spBefore) + bool(space & spAfter);
    frame.lastBlank = space & spAfter;
  }
  for (const TFrame& frame : frames) FCaseWidth[frame.at] = frame.best;
}

// Not a format width as in "Write(x:5)": the token after the next is no ")". Line starts and
// comments are passed over, as the layout adds and removes line starts.
bool TCodeFormatterFormatter::IsLabelColon(TIndex colon) const {
  const TIndex second = NextSignificant(NextSignificant(colon));
  return second == kNone || !FTokens[second].Is(rtRightBr);
}

TCodeFormatterFormatter::TIndex TCodeFormatterFormatter::NextSignificant(TIndex at) const {
  do at = FTokens.Next(at);
  while (at != kNone && (FTokens[at].IsLineFeed() || FTokens[at].IsComment()));
  return at;
}

int TCodeFormatterFormatter::OutputWidth(TIndex at) const { return zarvo::OutputWidth(FTokens[at]); }

int TCodeFormatterFormatter::TrimmedEnd(TIndex at) const {
  return FLineWidth + OutputWidth(at) - bool(FTokens[at].space & spAfter);
}

// The text without its blanks.
std::string_view TCodeFormatterFormatter::Visible(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(' ') + 1 - start);
}

// Whether the visible text written straight after the line's last token is read as
// something else: two tokens that run into one, a "^" behind a control character "#...",
// or a "^" and a one-letter name that a "#", "'" or "^" behind them turns into a control
// character.
bool TCodeFormatterFormatter::RunsIntoLine(std::string_view line, std::string_view visible) const {
  if (!StaysApart(FLastWritten, visible)) return true;
  if (visible.empty() || (visible[0] != '#' && visible[0] != '\'' && visible[0] != '^')) return false;
  // A control character "#..." goes on over a "^" behind it.
  if (visible[0] == '^' && !FLastWritten.empty() && FLastWritten[0] == '#') return true;
  const std::size_t last = line.find_last_not_of(' ');
  return FLastWritten.size() == 1 && lexing::IsLetter(FLastWritten[0]) && last != std::string::npos && last > 0 &&
         line[last - 1] == '^';
}

// Whatever the spacing says, two tokens that would be read as others keep a blank between.
bool TCodeFormatterFormatter::NeedsSeparator(std::string_view line, std::string_view text) const {
  return !text.empty() && text.front() != ' ' && !line.empty() && line.back() != ' ' &&
         RunsIntoLine(line, Visible(text));
}

// Where the text starts when the line is padded to no column: just past the line's last
// character, or one further where the two would run together; 0 on a line without text.
int TCodeFormatterFormatter::UnpaddedColumn(std::string_view text) const {
  const std::size_t last = FLine.find_last_not_of(' ');
  if (!FLineHasText || last == std::string::npos) return 0;
  const int end = FLineWidth - static_cast<int>(FLine.size() - 1 - last);
  const bool touches = !text.empty() && text.front() != ' ' && RunsIntoLine(FLine, Visible(text));
  return end + touches;
}

// The token goes straight onto the line; a blank goes in front of it where it would
// otherwise be read with the line's last token.
void TCodeFormatterFormatter::Append(const TPascalToken& token) {
  const std::size_t from = FLine.size();
  AppendOutputText(token, FSettings, FLine);
  const std::string_view line = std::string_view(FLine).substr(0, from), text = std::string_view(FLine).substr(from);
  const std::string_view written = Visible(text);
  const bool blank = written.empty();
  const bool separate = NeedsSeparator(line, text);
  if (!blank) {
    FLastWritten.clear();  // then append: cheaper than assign for a short text
    FLastWritten.append(written);
  }
  if (separate) {
    FLine.insert(from, 1, ' ');
    ++FLineWidth;
  }
  FLineWidth += zarvo::OutputWidth(token);
  FHaveLine = true;
  if (FLineHasText || blank) return;
  FLineHasText = true;
  if (token.IsComment())
    FLineKind = TLineKind::Comment;
  else if (token.Is(rtCompIf) || token.Is(rtCompElse) || token.Is(rtCompEndif))
    FLineKind = TLineKind::Conditional;
  else
    FLineKind = TLineKind::Code;
}

void TCodeFormatterFormatter::NewLine() {
  if (FHaveLine) WriteLine();
  int& indent = FStack.FNIndent;
  if (indent > kWrapColumn) indent = 2;
  if (indent < 0) indent = 0;
  FLine.assign(indent, ' ');
  FLineWidth = indent;
  FHaveLine = true;
  FLineHasText = false;
  FLineKind = TLineKind::Blank;
}

void TCodeFormatterFormatter::WriteLine() {
  while (!FLine.empty() && FLine.back() == ' ') FLine.pop_back();
  FLastKind = FLineHasText ? FLineKind : TLineKind::Blank;
  Emit(FLine);
  FLine.clear();
  FLineWidth = 0;
  FHaveLine = false;
  FLineHasText = false;
}

void TCodeFormatterFormatter::Reserve(std::size_t bytes, std::size_t lines) {
  FResult.text.reserve(bytes);
  FResult.lineEnds.reserve(lines);
}

void TCodeFormatterFormatter::Emit(std::string_view line) {
  if (!FResult.lineEnds.empty()) FResult.text += FLineBreak;
  FResult.text += line;
  FResult.lineEnds.push_back(FResult.text.size());
}

// The next token that is not a comment starts a new line.
void TCodeFormatterFormatter::BreakAfter(TIndex at) {
  const TIndex next = FTokens.NextNonComment(at);
  if (next == kNone || FTokens[next].IsLineFeed()) return;
  TPascalToken lineStart;
  lineStart.wordType = wtLineFeed;
  lineStart.reservedType = rtLineFeed;
  FTokens.InsertBefore(next, std::move(lineStart));
}

// The token's line goes on with the next token, empty lines between left out.
void TCodeFormatterFormatter::Join(TIndex at) {
  for (TIndex next = FTokens.Next(at); next != kNone && FTokens[next].IsLineFeed(); next = FTokens.Next(at))
    FTokens.Remove(next);
}

// A closing word that begins its line stands two columns left of the block's content.
void TCodeFormatterFormatter::Outdent() {
  if (FLineHasText) return;
  for (int i = 0; i < 2 && !FLine.empty() && FLine.back() == ' '; ++i) {
    FLine.pop_back();
    --FLineWidth;
  }
}

void TCodeFormatterFormatter::ClearLine() {
  const std::size_t blanks = std::min(FLine.find_first_not_of(' '), FLine.size());
  FLine.erase(0, blanks);
  FLineWidth -= static_cast<int>(blanks);
}

// A keyword that begins its line starts at the column.
void TCodeFormatterFormatter::PlaceLineAt(int column) {
  if (FLineHasText) return;
  FLine.assign(column, ' ');
  FLineWidth = column;
}

void TCodeFormatterFormatter::PadLineTo(int column) {
  while (FLineWidth > column && !FLine.empty() && FLine.back() == ' ') {
    FLine.pop_back();
    --FLineWidth;
  }
  PadOnly(column);
}

void TCodeFormatterFormatter::PadOnly(int column) {
  if (FLineWidth >= column) return;
  FLine.append(column - FLineWidth, ' ');
  FLineWidth = column;
}

int TCodeFormatterFormatter::LineIndent() const {
  return static_cast<int>(std::min(FLine.find_first_not_of(' '), FLine.size()));
}

}  // namespace zarvo
