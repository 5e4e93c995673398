#include "core/beautifier/BeautifierTokens.h"

namespace zarvo {

// Room for one more token, or the error when the list is full.
void TPascalTokenList::NewBlock() {
  if (FCount >= FMaxTokens) throw TFormatError(std::string(kTooLargeMessage));
  if (FUsed < FBlocks.size() * kBlockSize) return;
  // A freed block serves again: a long text then runs in the same few blocks.
  if (FSpare.empty()) {
    FBlocks.push_back(std::make_unique<TNode[]>(kBlockSize));
  } else {
    FBlocks.push_back(std::move(FSpare.back()));
    FSpare.pop_back();
  }
  FPasses.emplace_back();
}

// The source adds to the list through its own reference: a list that is read as it is
// walked stands for the whole text, so reading on is no change a const walk could see.
void TPascalTokenList::ReadMore() const {
  const TIndex last = FLast;
  while (FLast == last && FReadMore)
    if (!FReadMore()) FReadMore = nullptr;
}

TPascalTokenList::TIndex TPascalTokenList::NextAfterLast(TIndex at) const {
  ReadMore();
  return Node(at).next;
}

TPascalTokenList::TIndex TPascalTokenList::NewToken(TPascalToken token) {
  const TIndex at = NewNode();
  Node(at).token = std::move(token);
  return at;
}

TPascalTokenList::TIndex TPascalTokenList::Add(TPascalToken token) {
  const TIndex at = NewToken(std::move(token));
  Link(at);
  return at;
}

TPascalTokenList::TIndex TPascalTokenList::InsertBefore(TIndex before, TPascalToken token) {
  const TIndex at = NewToken(std::move(token));
  const TIndex previous = Node(before).prev;
  Node(at).next = before;
  Node(at).prev = previous;
  Node(before).prev = at;
  if (previous == kNone)
    FFirst = at;
  else
    Node(previous).next = at;
  return at;
}

void TPascalTokenList::Remove(TIndex at) {
  CountPass(at);
  const TIndex previous = Node(at).prev, following = Node(at).next;
  if (previous == kNone)
    FFirst = following;
  else
    Node(previous).next = following;
  if (following == kNone)
    FLast = previous;
  else
    Node(following).prev = previous;
  --FCount;
}

void TPascalTokenList::Release(std::uint64_t keep) {
  // The block being filled is never freed: tokens still go into it.
  while (FReleased + 1 < FBlocks.size() && FPasses[FReleased].passed == kBlockSize && FPasses[FReleased].last < keep)
    FSpare.push_back(std::move(FBlocks[FReleased++]));
}

TPascalTokenList::TIndex TPascalTokenList::NextNonComment(TIndex at) const {
  do at = Next(at);
  while (at != kNone && (*this)[at].IsComment());
  return at;
}

int ColumnWidth(std::string_view text) {
  int width = 0;
  for (char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return width;
}

void ApplyCase(std::string& text, TCase letterCase) { ApplyCase(text, 0, letterCase); }

void ApplyCase(std::string& text, std::size_t start, TCase letterCase) {
  if (letterCase != rfLowerCase && letterCase != rfUpperCase && letterCase != rfFirstUp) return;
  for (std::size_t i = start; i < text.size(); ++i) {
    char& c = text[i];
    if (letterCase == rfUpperCase ? (c >= 'a' && c <= 'z') : (c >= 'A' && c <= 'Z')) c ^= 0x20;
  }
  if (letterCase == rfFirstUp && start < text.size() && text[start] >= 'a' && text[start] <= 'z') text[start] ^= 0x20;
}

}  // namespace zarvo
