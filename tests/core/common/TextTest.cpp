#include "core/common/Text.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

struct TCaseCase {
  const char* a;
  const char* b;
  int expected;  // sign of CompareNoCase(a, b)
};

TEST(TextTest, CompareNoCaseFoldsLettersOfEachScript) {
  const TCaseCase cases[] = {
      {"Options", "OPTIONS", 0},
      {"Église", "éGLISE", 0},            // Latin-1
      {"ŁĄKA ŹRÓDŁO", "łąka źródło", 0},  // Latin Extended-A, both pairing patterns
      {"Ÿ", "ÿ", 0},                      // the Latin-1 letter whose capital is elsewhere
      {"ΑΘΗΝΑ", "αθηνα", 0},              // Greek
      {"МОСКВА ЁЖ", "москва ёж", 0},      // Cyrillic, including Ѐ..Џ
      {"×", "÷", -1},                     // signs, not letters: no folding
      {"İ", "ı", -1},                     // dotted and dotless i are not a pair here
      {"abc", "ABD", -1},
      {"abd", "ABC", 1},
      {"ab", "ABC", -1},
      {"", "", 0},
      {"\xC9", "\xC3\xA9", 1},  // a stray byte never equals a real letter
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    const int result = CompareNoCase(c.a, c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.expected);
    EXPECT_EQ(EqualsNoCase(c.a, c.b), c.expected == 0);
  }
}

TEST(TextTest, TrimRemovesBlanksAndControlCharactersOnly) {
  EXPECT_EQ(Trim(" \t key = value \r"), "key = value");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");  // bytes above 0x7F are text
}

TEST(TextTest, Utf8TruncateCountsCodePointsAndNeverSplitsOne) {
  const std::string text = "aé€😀b";  // 1, 2, 3, 4 and 1 bytes
  EXPECT_EQ(Utf8Length(text), 5u);
  EXPECT_EQ(Utf8Truncate(text, 0), "");
  EXPECT_EQ(Utf8Truncate(text, 2), "aé");
  EXPECT_EQ(Utf8Truncate(text, 4), "aé€😀");
  EXPECT_EQ(Utf8Truncate(text, 99), text);
  // Stray bytes count one each.
  EXPECT_EQ(Utf8Length("\xFF\xC3"), 2u);
  EXPECT_EQ(Utf8Truncate("\xE2\x82x", 1), "\xE2");
}

TEST(TextTest, DecodeUtf8AtRejectsMalformedSequences) {
  const char* malformed[] = {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "\xE2\x82"};
  for (const char* bytes : malformed) {
    const TCodePoint cp = DecodeUtf8At(bytes, 0);
    EXPECT_FALSE(cp.valid) << bytes;
    EXPECT_EQ(cp.length, 1u);
  }
  for (char32_t c : {U'A', U'é', U'€', U'😀'}) {
    std::string encoded;
    AppendUtf8(encoded, c);
    const TCodePoint cp = DecodeUtf8At(encoded, 0);
    EXPECT_TRUE(cp.valid);
    EXPECT_EQ(cp.value, c);
    EXPECT_EQ(cp.length, encoded.size());
  }
}

TEST(TextTest, UpperCaseAsciiLeavesOtherLettersAlone) { EXPECT_EQ(UpperCaseAscii("yes é"), "YES é"); }

TEST(TextTest, SplitLinesEndsALineAtEachKindOfBreak) {
  using TLines = std::vector<std::string>;
  const struct {
    const char* text;
    TLines lines;
  } cases[] = {
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"a\r\rb\r", {"a", "", "b"}},  // two lone CRs are two breaks, not one
      {"a\n\r\nb", {"a", "", "b"}},  // LF then CR LF
      {"\r\n", {""}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

}  // namespace
}  // namespace zarvo
