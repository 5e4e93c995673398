// The walk over the tokens and the operations on the line being built.
#include "core/beautifier/CodeFormatterFormatter.h"

#include <algorithm>

#include "core/beautifier/BeautifierSpacing.h"

namespace zarvo {

namespace {
constexpr int kWrapColumn = 120;  // deeper indentation starts again at column 2

bool IsBlankText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// A directive's name in upper case: from its second character up to the first blank or,
// without one, up to its last character.
void UpperDirective(std::string& text) {
  std::size_t end = text.find_first_of(" \t");
  if (end == std::string::npos) end = text.empty() ? 0 : text.size() - 1;
  for (std::size_t i = 1; i < end; ++i)
    if (text[i] >= 'a' && text[i] <= 'z') text[i] ^= 0x20;
}
}  // namespace

TCodeFormatterFormatter::TCodeFormatterFormatter(TPascalTokenList& tokens,
                                                 const TCodeFormatterEngineSettings& settings)
    : tokens_(tokens), settings_(settings) {}

std::optional<std::vector<std::string>> TCodeFormatterFormatter::Execute() {
  PrepareCaseWidths();
  bool ended = false;
  for (cur_ = tokens_.First(); cur_ != kNone && !ended; cur_ = tokens_.Next(cur_))
    ended = Step();
  if (!ended && haveLine_) WriteLine();
  if (!headerFound_) {
    if (OnMessage) OnMessage(kNoHeaderMessage);
    return std::nullopt;
  }
  return std::move(result_);
}

bool TCodeFormatterFormatter::Step() {
  if (!Cur().IsLineFeed()) Cur().space = SpacingOf(tokens_, cur_, settings_, GenericBlock());
  const TIndex next = tokens_.Next(cur_);
  const bool endsLine = next == kNone || tokens_[next].IsLineFeed();
  if (Cur().wordType == wtCompDirective) {
    if (settings_.UpperCompDirectives) UpperDirective(Cur().expression);
    // A directive alone on its line starts in the first column.
    if (!lineHasText_ && (endsLine || tokens_[next].IsComment())) ClearLine();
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
    Append(OutputText(Cur(), settings_), Cur());
    if (!Cur().IsComment()) prevSig_ = cur_;
  }
  return false;
}

bool TCodeFormatterFormatter::GenericBlock() {
  if (stack_.Empty()) return false;
  const TBlockType type = stack_.Top().type;
  return type == TBlockType::Types || type == TBlockType::Procedure;
}

// The "." that makes the current "end" the program's last word (the reader marked it), or
// kNone.
TCodeFormatterFormatter::TIndex TCodeFormatterFormatter::ProgramEnd() const {
  TIndex at = tokens_.Next(cur_);
  while (at != kNone && (tokens_[at].IsLineFeed() || tokens_[at].IsComment())) at = tokens_.Next(at);
  return at != kNone && tokens_[at].endsProgram ? at : kNone;
}

void TCodeFormatterFormatter::FinishProgram(TIndex dot) {
  ClearLine();
  for (TIndex at = cur_;; at = tokens_.Next(at)) {
    if (!tokens_[at].IsLineFeed()) {
      if (at != cur_) tokens_[at].space = SpacingOf(tokens_, at, settings_, GenericBlock());
      Append(OutputText(tokens_[at], settings_), tokens_[at]);
    }
    if (at == dot) break;
  }
  // The rest of the line behind the "." stays on it as it was.
  TIndex rest = tokens_.Next(dot);
  if (rest != kNone && !tokens_[rest].IsLineFeed()) {
    line_ += tokens_[rest].expression;
    rest = tokens_.Next(rest);
  }
  WriteLine();
  CopyRest(rest);
}

// What follows the program's end comes out as it was read: each line is one token of its
// own text behind a line start.
void TCodeFormatterFormatter::CopyRest(TIndex from) {
  std::string line;
  bool have = false;
  for (TIndex at = from; at != kNone; at = tokens_.Next(at)) {
    const TPascalToken& token = tokens_[at];
    if (token.IsLineFeed()) {
      if (have) result_.push_back(std::move(line));
      line.assign(token.noOfSpaces, ' ');
    } else {
      line += token.expression;
    }
    have = true;
  }
  if (have) result_.push_back(std::move(line));
}

// A comment that ends its line stays at its source column, or as near as the code allows.
void TCodeFormatterFormatter::PlaceComment() {
  TPascalToken& comment = Cur();
  if (ColumnWidth(comment.expression) > 2) comment.space = TSpaceSet(comment.space & ~spBefore);
  if (lineWidth_ < 3) ClearLine();
  PadLineTo(comment.posX);
}

// The widest label of every case block, measured once before the walk: the text before
// each label's ":" back to the previous ";", "of", "end" or "|".
void TCodeFormatterFormatter::PrepareCaseWidths() {
  struct TFrame {
    TIndex at;
    int depth = 0, best = 0, width = 0;
    bool empty = true, firstBlank = false, lastBlank = false;
    void StartLabel() { width = 0, empty = true; }
    int LabelWidth() const { return empty ? 0 : width - firstBlank - lastBlank; }
  };
  std::vector<TFrame> frames;
  for (TIndex at = tokens_.First(); at != kNone; at = tokens_.Next(at)) {
    const TPascalToken& token = tokens_[at];
    if (token.IsLineFeed() || token.IsComment()) continue;
    if (token.Is(rtCase)) {
      frames.push_back({at});
      continue;
    }
    if (frames.empty()) continue;
    TFrame& frame = frames.back();
    if (token.Is(rtEndCase)) {
      caseWidth_[frame.at] = frame.best;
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
    const TSpaceSet space = SpacingOf(tokens_, at, settings_, false);
    if (frame.empty) frame.firstBlank = space & spBefore;
    frame.empty = false;
    frame.width += ColumnWidth(token.expression) + bool(space & spBefore) + bool(space & spAfter);
    frame.lastBlank = space & spAfter;
  }
  for (const TFrame& frame : frames) caseWidth_[frame.at] = frame.best;
}

bool TCodeFormatterFormatter::IsLabelColon(TIndex colon) const {
  const TIndex second = tokens_.Next(tokens_.Next(colon));
  return second == kNone || !tokens_[second].Is(rtRightBr);
}

TCodeFormatterFormatter::TIndex TCodeFormatterFormatter::NextSignificant(TIndex at) const {
  do at = tokens_.Next(at);
  while (at != kNone && (tokens_[at].IsLineFeed() || tokens_[at].IsComment()));
  return at;
}

int TCodeFormatterFormatter::OutputWidth(TIndex at) const {
  return ColumnWidth(OutputText(tokens_[at], settings_));
}

int TCodeFormatterFormatter::TrimmedEnd(TIndex at) const {
  return lineWidth_ + OutputWidth(at) - bool(tokens_[at].space & spAfter);
}

void TCodeFormatterFormatter::Append(const std::string& text, const TPascalToken& token) {
  line_ += text;
  lineWidth_ += ColumnWidth(text);
  haveLine_ = true;
  if (lineHasText_ || IsBlankText(text)) return;
  lineHasText_ = true;
  if (token.IsComment())
    lineKind_ = TLineKind::Comment;
  else if (token.Is(rtCompIf) || token.Is(rtCompElse) || token.Is(rtCompEndif))
    lineKind_ = TLineKind::Conditional;
  else
    lineKind_ = TLineKind::Code;
}

void TCodeFormatterFormatter::NewLine() {
  if (haveLine_) WriteLine();
  int& indent = stack_.FNIndent;
  if (indent > kWrapColumn) indent = 2;
  if (indent < 0) indent = 0;
  line_.assign(indent, ' ');
  lineWidth_ = indent;
  haveLine_ = true;
  lineHasText_ = false;
  lineKind_ = TLineKind::Blank;
}

void TCodeFormatterFormatter::WriteLine() {
  while (!line_.empty() && line_.back() == ' ') line_.pop_back();
  lastKind_ = lineHasText_ ? lineKind_ : TLineKind::Blank;
  result_.push_back(std::move(line_));
  line_.clear();
  lineWidth_ = 0;
  haveLine_ = false;
  lineHasText_ = false;
}

// The next token that is not a comment starts a new line.
void TCodeFormatterFormatter::BreakAfter(TIndex at) {
  const TIndex next = tokens_.NextNonComment(at);
  if (next == kNone || tokens_[next].IsLineFeed()) return;
  TPascalToken lineStart;
  lineStart.wordType = wtLineFeed;
  lineStart.reservedType = rtLineFeed;
  tokens_.InsertBefore(next, std::move(lineStart));
}

// The token's line goes on with the next line's tokens.
void TCodeFormatterFormatter::Join(TIndex at) {
  const TIndex next = tokens_.Next(at);
  if (next != kNone && tokens_[next].IsLineFeed()) tokens_.Remove(next);
}

// A closing word that begins its line stands two columns left of the block's content.
void TCodeFormatterFormatter::Outdent() {
  if (lineHasText_) return;
  for (int i = 0; i < 2 && !line_.empty() && line_.back() == ' '; ++i) {
    line_.pop_back();
    --lineWidth_;
  }
}

void TCodeFormatterFormatter::ClearLine() {
  const std::size_t blanks = std::min(line_.find_first_not_of(' '), line_.size());
  line_.erase(0, blanks);
  lineWidth_ -= static_cast<int>(blanks);
}

// A keyword that begins its line starts at the column.
void TCodeFormatterFormatter::PlaceLineAt(int column) {
  if (lineHasText_) return;
  line_.assign(column, ' ');
  lineWidth_ = column;
}

void TCodeFormatterFormatter::PadLineTo(int column) {
  while (lineWidth_ > column && !line_.empty() && line_.back() == ' ') {
    line_.pop_back();
    --lineWidth_;
  }
  PadOnly(column);
}

void TCodeFormatterFormatter::PadOnly(int column) {
  if (lineWidth_ >= column) return;
  line_.append(column - lineWidth_, ' ');
  lineWidth_ = column;
}

int TCodeFormatterFormatter::LineIndent() const {
  return static_cast<int>(std::min(line_.find_first_not_of(' '), line_.size()));
}

}  // namespace zarvo
