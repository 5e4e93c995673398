#pragma once
// Text helpers for names and values, which the system holds as UTF-8 strings.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// One code point of a UTF-8 text. A byte that does not start a well-formed sequence
// (stray continuation byte, overlong form, surrogate, sequence cut short) stands alone:
// value is the byte itself, length 1, valid false.
struct TCodePoint {
  char32_t value;
  std::size_t length;
  bool valid;
};

// The code point that starts at text[pos] (pos < text.size()).
TCodePoint DecodeUtf8At(std::string_view text, std::size_t pos);

void AppendUtf8(std::string& out, char32_t codePoint);

// Names compare without regard to letter case: ASCII, Latin-1, Latin Extended-A, basic
// Greek and Cyrillic letters. Result <0, 0 or >0 like strcmp.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);

// Orders names the way CompareNoCase does, for sets and maps keyed by name.
struct TNoCaseLess {
  bool operator()(std::string_view a, std::string_view b) const { return CompareNoCase(a, b) < 0; }
};

// The text without leading and trailing blanks (spaces and control characters).
std::string_view Trim(std::string_view text);

// Number of code points (a stray byte counts as one).
std::size_t Utf8Length(std::string_view text);

// The first `count` code points; a multi-byte character is never cut in two.
std::string Utf8Truncate(std::string_view text, std::size_t count);

// ASCII letters upper-cased, every other character unchanged.
std::string UpperCaseAscii(std::string_view text);

// The lines of a text; "\r\n", "\n" and "\r" each end a line, and a break at the very end
// opens no further, empty line.
std::vector<std::string> SplitLines(std::string_view text);
// The same lines as views into the text.
std::vector<std::string_view> SplitLineViews(std::string_view text);

}  // namespace zarvo
