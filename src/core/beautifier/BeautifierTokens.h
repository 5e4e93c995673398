#pragma once
// The beautifier's tokens: the source split into words, numbers, strings, operators,
// comments and line starts, in text order, in a list that the layout can still break and
// join while it walks it.
#include <array>
#include <cstdint>
#include <functional>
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
  // The text as read, letter case already applied: a view into the source line, into the
  // reader's store of spellings, or into `owned` when the layout rewrote it. The source
  // lines outlive the list.
  std::string_view expression;
  std::unique_ptr<std::string> owned;
  int posX = 0;        // source column, in characters from 0
  int noOfSpaces = 0;  // line starts: leading blanks of the source line
  // Generic-bracket scans started here: 0 not yet made, 1 succeeded, 2 failed.
  std::uint8_t genericScan = 0;
  bool endsProgram = false;  // the "." behind the program's final "end"

  // Every field as above, for a token made anew in a node that served before.
  void Clear() {
    wordType = wtNothing;
    reservedType = rtNothing;
    space = spNone;
    expression = {};
    owned.reset();
    posX = noOfSpaces = 0;
    genericScan = 0;
    endsProgram = false;
  }

  // Gives the token a text of its own.
  void SetText(std::string text) {
    owned = std::make_unique<std::string>(std::move(text));
    expression = *owned;
  }

  bool IsLineFeed() const { return wordType == wtLineFeed; }
  bool IsComment() const { return reservedType == rtComment; }
  bool Is(TReservedType type) const { return reservedType == type; }
  bool Is(std::string_view text) const { return expression == text; }
};

// The tokens in text order as a linked list over a pool, so that inserting or removing a
// line start while the layout walks the list costs the same anywhere in a long file. The
// pool grows in blocks and a token never moves, so a reference to one stays good while
// others are added.
//
// The list can be read as it is walked: with a source set, reaching the last token read
// so far asks the source for more. A walk that tells the list which tokens it has passed
// lets it free the blocks behind, so that a long text is held only from a little behind
// the walk to as far ahead as the walk looked.
class TPascalTokenList {
 public:
  using TIndex = std::int32_t;
  static constexpr TIndex kNone = -1;
  static constexpr std::size_t kMaxTokens = 268'435'354;

  explicit TPascalTokenList(std::size_t maxTokens = kMaxTokens) : FMaxTokens(maxTokens) {}

  // Reads more tokens into the list (with Add); false once there are no more.
  void SetSource(std::function<bool()> readMore) { FReadMore = std::move(readMore); }

  // All three throw TFormatError(kTooLargeMessage) when the list is full.
  TIndex Add(TPascalToken token);
  // A new token at the end, as TPascalToken{} has it, to be filled in place.
  TPascalToken& AddNew() {
    const TIndex at = NewNode();
    TPascalToken& token = Node(at).token;
    token.Clear();
    Link(at);
    return token;
  }
  TIndex InsertBefore(TIndex at, TPascalToken token);
  void Remove(TIndex at);

  TPascalToken& operator[](TIndex at) { return Node(at).token; }
  const TPascalToken& operator[](TIndex at) const { return Node(at).token; }
  // First and Next read on from the source where the list ends; Last does not.
  TIndex First() const {
    if (FFirst == kNone) ReadMore();
    return FFirst;
  }
  TIndex Last() const { return FLast; }
  TIndex Next(TIndex at) const {
    if (at == kNone) return kNone;
    const TIndex next = Node(at).next;
    return next != kNone || at != FLast ? next : NextAfterLast(at);
  }
  TIndex Prev(TIndex at) const { return at == kNone ? kNone : Node(at).prev; }
  std::size_t Count() const { return FCount; }

  // The nearest token after `at` that is not a comment; kNone when there is none.
  TIndex NextNonComment(TIndex at) const;

  // A walk in text order passes each token once; the number returned grows with each.
  std::uint64_t Pass(TIndex at) {
    CountPass(at);
    return FPassCount;
  }
  // Frees the blocks whose tokens were all passed before the pass numbered `keep`: the
  // walk will look back no further than that token.
  void Release(std::uint64_t keep);

 private:
  struct TNode {
    TPascalToken token;
    TIndex next = kNone, prev = kNone;
    bool passed = false;  // passed by the walk, or removed before it came
  };
  struct TBlockPasses {
    std::uint32_t passed = 0;
    std::uint64_t last = 0;  // the number of the block's latest pass
  };
  static constexpr std::size_t kBlockSize = 256;

  TIndex NewNode() {
    if (FCount >= FMaxTokens || FUsed == FBlocks.size() * kBlockSize) NewBlock();
    const auto at = static_cast<TIndex>(FUsed++);
    TNode& node = Node(at);
    node.next = node.prev = kNone;
    node.passed = false;
    ++FCount;
    return at;
  }
  void NewBlock();
  TIndex NewToken(TPascalToken token);
  void Link(TIndex at) {
    Node(at).prev = FLast;
    if (FLast == kNone)
      FFirst = at;
    else
      Node(FLast).next = at;
    FLast = at;
  }
  void ReadMore() const;
  TIndex NextAfterLast(TIndex at) const;
  void CountPass(TIndex at) {
    TNode& node = Node(at);
    if (node.passed) return;
    node.passed = true;
    TBlockPasses& block = FPasses[static_cast<std::size_t>(at) / kBlockSize];
    ++block.passed;
    block.last = ++FPassCount;
  }
  TNode& Node(TIndex at) {
    const auto i = static_cast<std::size_t>(at);
    return FBlocks[i / kBlockSize][i % kBlockSize];
  }
  const TNode& Node(TIndex at) const {
    const auto i = static_cast<std::size_t>(at);
    return FBlocks[i / kBlockSize][i % kBlockSize];
  }

  std::vector<std::unique_ptr<TNode[]>> FBlocks;
  std::vector<TBlockPasses> FPasses;             // one per block
  std::vector<std::unique_ptr<TNode[]>> FSpare;  // freed blocks, for new tokens
  std::size_t FReleased = 0;                     // blocks freed, from the first
  std::uint64_t FPassCount = 0;
  std::size_t FUsed = 0;  // nodes handed out, removed ones included
  TIndex FFirst = kNone, FLast = kNone;
  std::size_t FCount = 0;
  std::size_t FMaxTokens;
  mutable std::function<bool()> FReadMore;  // emptied once the source has no more
};

// The columns a text takes: one per character, a UTF-8 sequence counting once. Every byte
// but a continuation byte counts, so the widths of two pieces of a line cut anywhere add
// up to the width of the whole, which a column counted piece by piece relies on.
int ColumnWidth(std::string_view text);

// Letter case of ASCII letters: lower, upper, or lower with the first character upper;
// unchanged for rfUnchanged and rfFirstOccurrence.
void ApplyCase(std::string& text, TCase letterCase);
// The same for the text from `start` on.
void ApplyCase(std::string& text, std::size_t start, TCase letterCase);

namespace detail {
constexpr std::array<bool, 256> WordEnders() {
  std::array<bool, 256> table{};
  constexpr char kEnders[] = {'\0', '\t', ' ', '\'', '(', ')', '*', '+', ',', '-', '.', '/',
                              ':',  ';',  '<', '=',  '>', '@', '[', ']', '^', '{', '}'};
  for (char c : kEnders) table[static_cast<unsigned char>(c)] = true;
  return table;
}
inline constexpr std::array<bool, 256> kWordEnders = WordEnders();
}  // namespace detail

// A word or number runs up to a blank or one of these characters.
inline bool EndsWord(char c) { return detail::kWordEnders[static_cast<unsigned char>(c)]; }

}  // namespace zarvo
