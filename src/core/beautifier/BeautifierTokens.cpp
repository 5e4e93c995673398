#include "core/beautifier/BeautifierTokens.h"

namespace zarvo {

TPascalTokenList::TIndex TPascalTokenList::NewToken(TPascalToken token) {
  if (FCount >= FMaxTokens) throw TFormatError(std::string(kTooLargeMessage));
  if (FUsed == FBlocks.size() * kBlockSize) FBlocks.push_back(std::make_unique<TNode[]>(kBlockSize));
  const auto at = static_cast<TIndex>(FUsed++);
  Node(at).token = std::move(token);
  ++FCount;
  return at;
}

TPascalTokenList::TIndex TPascalTokenList::Add(TPascalToken token) {
  const TIndex at = NewToken(std::move(token));
  Node(at).prev = FLast;
  if (FLast == kNone)
    FFirst = at;
  else
    Node(FLast).next = at;
  FLast = at;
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

bool EndsWord(char c) {
  switch (c) {
    case '\0':
    case '\t':
    case ' ':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case '-':
    case '.':
    case '/':
    case ':':
    case ';':
    case '<':
    case '=':
    case '>':
    case '@':
    case '[':
    case ']':
    case '^':
    case '{':
    case '}': return true;
    default: return false;
  }
}

}  // namespace zarvo
