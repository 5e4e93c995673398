#include "core/common/Text.h"

#include <cstring>

namespace zarvo {

namespace {
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The lower-case partner of a letter; other code points unchanged.
char32_t FoldCase(char32_t c) {
  if (c < 0x80) return (c >= U'A' && c <= U'Z') ? c + 0x20 : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // À..Þ except ×
  if (c == 0x178) return 0xFF;                               // Ÿ
  if (c >= 0x100 && c <= 0x17F) {
    // Latin Extended-A pairs upper/lower case; these few have no partner in the block.
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    const bool upperIsOdd = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    const bool isUpper = ((c & 1) != 0) == upperIsOdd;
    return isUpper ? c + 1 : c;
  }
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;  // Greek
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;                // Cyrillic А..Я
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;                // Cyrillic Ѐ..Џ
  return c;
}

// The folded code point at pos; stray bytes get values above Unicode so that they never
// equal a real letter.
char32_t FoldedAt(std::string_view text, std::size_t& pos) {
  const TCodePoint cp = DecodeUtf8At(text, pos);
  pos += cp.length;
  return cp.valid ? FoldCase(cp.value) : 0x110000 + cp.value;
}
}  // namespace

TCodePoint DecodeUtf8At(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  const TCodePoint stray{lead, 1, false};
  if (lead < 0x80) return {lead, 1, true};
  // Sequence length, payload bits of the lead byte, and the smallest value that needs
  // that length (anything below is an overlong form).
  std::size_t length;
  char32_t value;
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
    minimum = 0x10000;
  } else {
    return stray;
  }
  if (text.size() - pos < length) return stray;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!IsContinuation(byte)) return stray;
    value = (value << 6) | (byte & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return stray;
  return {value, length, true};
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

int CompareNoCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t ca = FoldedAt(a, i);
    const char32_t cb = FoldedAt(b, j);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  return j < b.size() ? -1 : 0;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // Case partners are always encoded in the same number of bytes.
  return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

std::string_view Trim(std::string_view text) {
  const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += DecodeUtf8At(text, pos).length) ++count;
  return count;
}

std::string Utf8Truncate(std::string_view text, std::size_t count) {
  if (text.size() <= count) return std::string(text);  // never more code points than bytes
  std::size_t pos = 0;
  for (std::size_t n = 0; n < count && pos < text.size(); ++n) pos += DecodeUtf8At(text, pos).length;
  return std::string(text.substr(0, pos));
}

std::string UpperCaseAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 0x20);
  return out;
}

namespace {

template <class TLine>
std::vector<TLine> Split(std::string_view text) {
  // Lines end at LF mostly: count those for the room, then look for a CR within each line
  // only when the text has one at all.
  const char* const data = text.data();
  std::size_t breaks = 0;
  for (const char* at = data; (at = static_cast<const char*>(std::memchr(at, '\n', text.size() - (at - data)))); ++at)
    ++breaks;
  std::vector<TLine> lines;
  lines.reserve(breaks + 1);
  const bool anyCr = std::memchr(data, '\r', text.size()) != nullptr;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const auto* lf = static_cast<const char*>(std::memchr(data + begin, '\n', text.size() - begin));
    std::size_t end = lf ? static_cast<std::size_t>(lf - data) : text.size();
    const auto* cr = anyCr ? static_cast<const char*>(std::memchr(data + begin, '\r', end - begin)) : nullptr;
    if (cr) end = static_cast<std::size_t>(cr - data);
    lines.emplace_back(text.substr(begin, end - begin));
    if (end == text.size()) break;
    begin = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) { return Split<std::string>(text); }

std::vector<std::string_view> SplitLineViews(std::string_view text) { return Split<std::string_view>(text); }

}  // namespace zarvo
