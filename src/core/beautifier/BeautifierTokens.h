#pragma once
// The beautifier's tokens: the source split into words, numbers, strings, operators,
// comments and line starts, in text order, in a list that the layout can still break and
// join while it walks it.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/beautifier/CodeFormatterSettings.h"
#include "core/editor/ReservedWords.h"

namespace zarvo {

// A failure that ends a formatting run; the text is left as it was.
class TFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kTooLargeMessage = "File to large to reformat";

enum TWordType : std::uint8_t {
  wtLineFeed,
  wtSpaces,
  wtIgnoreBlockIn,
  wtIgnoreBlockOut,
  wtHalfComment,
  wtHalfStarComment,
  wtHalfOutComment,
  wtFullComment,
  wtFullOutComment,
  wtString,
  wtErrorString,
  wtOperator,
  wtWord,
  wtNumber,
  wtHexNumber,
  wtNothing,
  wtAsm,
  wtCompDirective,
  wtXPos
};

// One token. A line start (wtLineFeed, rtLineFeed) carries the line's indentation in
// the source; every other token its text and the blanks the spacing gives it.
struct TPascalToken {
  TWordType wordType = wtNothing;
  TReservedType reservedType = rtNothing;
  TSpaceSet space = spNone;
  std::string expression;  // the text as read (letter case already applied)
  int posX = 0;            // source column, in characters from 0
  int noOfSpaces = 0;      // line starts: leading blanks of the source line
  // Generic-bracket scans started here: 0 not yet made, 1 succeeded, 2 failed.
  std::uint8_t genericScan = 0;
  bool endsProgram = false;  // the "." behind the program's final "end"

  bool IsLineFeed() const { return wordType == wtLineFeed; }
  bool IsComment() const { return reservedType == rtComment; }
  bool Is(TReservedType type) const { return reservedType == type; }
  bool Is(std::string_view text) const { return expression == text; }
};

// The tokens in text order as a linked list over a pool, so that inserting or removing a
// line start while the layout walks the list costs the same anywhere in a long file. The
// pool grows in blocks and a token never moves, so a reference to one stays good while
// others are added.
class TPascalTokenList {
 public:
  using TIndex = std::int32_t;
  static constexpr TIndex kNone = -1;
  static constexpr std::size_t kMaxTokens = 268'435'354;

  explicit TPascalTokenList(std::size_t maxTokens = kMaxTokens) : FMaxTokens(maxTokens) {}

  // Both throw TFormatError(kTooLargeMessage) when the list is full.
  TIndex Add(TPascalToken token);
  TIndex InsertBefore(TIndex at, TPascalToken token);
  void Remove(TIndex at);

  TPascalToken& operator[](TIndex at) { return Node(at).token; }
  const TPascalToken& operator[](TIndex at) const { return Node(at).token; }
  TIndex First() const { return FFirst; }
  TIndex Last() const { return FLast; }
  TIndex Next(TIndex at) const { return at == kNone ? kNone : Node(at).next; }
  TIndex Prev(TIndex at) const { return at == kNone ? kNone : Node(at).prev; }
  std::size_t Count() const { return FCount; }

  // The nearest token after `at` that is not a comment; kNone when there is none.
  TIndex NextNonComment(TIndex at) const;

 private:
  struct TNode {
    TPascalToken token;
    TIndex next = kNone, prev = kNone;
  };
  static constexpr std::size_t kBlockSize = 4096;

  TIndex NewToken(TPascalToken token);
  TNode& Node(TIndex at) { return FBlocks[at / kBlockSize][at % kBlockSize]; }
  const TNode& Node(TIndex at) const { return FBlocks[at / kBlockSize][at % kBlockSize]; }

  std::vector<std::unique_ptr<TNode[]>> FBlocks;
  std::size_t FUsed = 0;  // nodes handed out, removed ones included
  TIndex FFirst = kNone, FLast = kNone;
  std::size_t FCount = 0;
  std::size_t FMaxTokens;
};

// The columns a text takes: one per character, a UTF-8 sequence counting once. Every byte
// but a continuation byte counts, so the widths of two pieces of a line cut anywhere add
// up to the width of the whole, which a column counted piece by piece relies on.
int ColumnWidth(std::string_view text);

// Letter case of ASCII letters: lower, upper, or lower with the first character upper;
// unchanged for rfUnchanged and rfFirstOccurrence.
void ApplyCase(std::string& text, TCase letterCase);

// A word or number runs up to a blank or one of these characters.
bool EndsWord(char c);

}  // namespace zarvo
