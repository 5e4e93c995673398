#include "core/beautifier/BeautifierTokens.h"

namespace zarvo {

TPascalTokenList::TIndex TPascalTokenList::NewToken(TPascalToken token) {
  if (count_ >= maxTokens_) throw TFormatError(std::string(kTooLargeMessage));
  if (used_ == blocks_.size() * kBlockSize) blocks_.push_back(std::make_unique<TNode[]>(kBlockSize));
  const auto at = static_cast<TIndex>(used_++);
  Node(at).token = std::move(token);
  ++count_;
  return at;
}

TPascalTokenList::TIndex TPascalTokenList::Add(TPascalToken token) {
  const TIndex at = NewToken(std::move(token));
  Node(at).prev = last_;
  if (last_ == kNone)
    first_ = at;
  else
    Node(last_).next = at;
  last_ = at;
  return at;
}

TPascalTokenList::TIndex TPascalTokenList::InsertBefore(TIndex before, TPascalToken token) {
  const TIndex at = NewToken(std::move(token));
  const TIndex previous = Node(before).prev;
  Node(at).next = before;
  Node(at).prev = previous;
  Node(before).prev = at;
  if (previous == kNone)
    first_ = at;
  else
    Node(previous).next = at;
  return at;
}

void TPascalTokenList::Remove(TIndex at) {
  const TIndex previous = Node(at).prev, following = Node(at).next;
  if (previous == kNone)
    first_ = following;
  else
    Node(previous).next = following;
  if (following == kNone)
    last_ = previous;
  else
    Node(following).prev = previous;
  --count_;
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

void ApplyCase(std::string& text, TCase letterCase) {
  if (letterCase != rfLowerCase && letterCase != rfUpperCase && letterCase != rfFirstUp) return;
  for (char& c : text) {
    if (letterCase == rfUpperCase ? (c >= 'a' && c <= 'z') : (c >= 'A' && c <= 'Z')) c ^= 0x20;
  }
  if (letterCase == rfFirstUp && !text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] ^= 0x20;
}

}  // namespace zarvo
