#include "core/common/TextCodec.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

using namespace std::string_literals;

struct TDecodeCase {
  const char* name;
  std::string bytes;
  std::string text;
  TTextEncoding encoding;
  TLineEnding lineEnding;
};

// Every case is also written back: the bytes must come out exactly as they went in, and
// read as a view of the bytes kept by the caller gives the same.
TEST(TextCodecTest, DecodesEachEncodingAndWritesItBackByteForByte) {
  const TDecodeCase cases[] = {
      {"plain ASCII", "[A]\nk=v\n", "[A]\nk=v\n", TTextEncoding::Utf8, TLineEnding::Lf},
      {"UTF-8", "k=\xC3\xA9\r\n", "k=é\r\n", TTextEncoding::Utf8, TLineEnding::CrLf},
      {"UTF-8 with BOM", "\xEF\xBB\xBFk=\xE2\x82\xAC\n", "k=€\n", TTextEncoding::Utf8Bom, TLineEnding::Lf},
      {"UTF-16 LE", "\xFF\xFEk\0=\0\xE9\0\r\0\n\0"s, "k=é\r\n", TTextEncoding::Utf16LE, TLineEnding::CrLf},
      {"UTF-16 BE with a pair", "\xFE\xFF\0k\0=\xD8\x3D\xDE\x00\0\n"s, "k=😀\n", TTextEncoding::Utf16BE,
       TLineEnding::Lf},
      {"Windows-1252", "k=\x80\xE9\x9F\n", "k=€éŸ\n", TTextEncoding::Cp1252, TLineEnding::Lf},
      {"UTF-8 cut inside its last character", "k=\xC3\xA9\xE2\x82", "k=é\xE2\x82", TTextEncoding::Utf8,
       NewFileFormat().lineEnding},
      {"CRLF decided by the first line break", "a\r\nb\nc\n", "a\r\nb\nc\n", TTextEncoding::Utf8, TLineEnding::CrLf},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto decoded = DecodeText(c.bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->text, c.text);
    EXPECT_EQ(decoded->format.encoding, c.encoding);
    EXPECT_EQ(decoded->format.lineEnding, c.lineEnding);
    EXPECT_EQ(EncodeText(decoded->text, decoded->format.encoding), c.bytes);
    std::string store;
    const auto view = ViewText(c.bytes, store);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->text, c.text);
    EXPECT_EQ(view->format.encoding, c.encoding);
    EXPECT_EQ(view->format.lineEnding, c.lineEnding);
  }
}

TEST(TextCodecTest, EveryWindows1252ByteRoundTrips) {
  // All bytes but NUL, ill-formed as UTF-8 so the file reads as Windows-1252; the five
  // bytes that code page leaves undefined must survive as well.
  std::string bytes;
  for (int b = 1; b <= 0xFF; ++b) bytes += static_cast<char>(b);
  const auto decoded = DecodeText(bytes);
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->format.encoding, TTextEncoding::Cp1252);
  EXPECT_NE(decoded->text.find("\xC2\x81"), std::string::npos);  // 0x81 became U+0081
  EXPECT_EQ(EncodeText(decoded->text, TTextEncoding::Cp1252), bytes);
}

TEST(TextCodecTest, Windows1252FallsBackToUtf8RatherThanLoseText) {
  struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"character outside the code page", "a=é ✓\n"},
      // "Ã©" is C3 A9 in Windows-1252: well-formed UTF-8 that would read back as "é".
      {"bytes that would read back as UTF-8", "a=Ã©\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = EncodeText(c.text, TTextEncoding::Cp1252);
    EXPECT_EQ(bytes, c.text);
    EXPECT_EQ(DecodeText(bytes)->text, c.text);
  }
  EXPECT_EQ(EncodeText("a=é\n", TTextEncoding::Cp1252), "a=\xE9\n");
}

TEST(TextCodecTest, NulBytesMeanBinaryUnlessUtf16WithBom) {
  EXPECT_FALSE(DecodeText("k=v\0\x01\x02"s));
  EXPECT_FALSE(DecodeText("\xEF\xBB\xBFk\0"s));
  EXPECT_FALSE(DecodeText("k\0=\0v\0"s));  // UTF-16 without BOM is not told from binary
  EXPECT_TRUE(DecodeText("\xFF\xFEk\0"s));
  std::string store;
  EXPECT_FALSE(ViewText("k=v\0\x01\x02"s, store));
}

TEST(TextCodecTest, BrokenUtf16ReadsWhatItCan) {
  // A lone surrogate becomes U+FFFD; a last odd byte (a file cut short) is dropped.
  const auto decoded = DecodeText("\xFF\xFE\x00\xD8k\0\x41"s);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->text, "\xEF\xBF\xBDk");
}

TEST(TextCodecTest, NewFilesAreUtf8WithThePlatformsLineEnding) {
#ifdef _WIN32
  EXPECT_EQ(NewFileFormat().lineEnding, TLineEnding::CrLf);
#else
  EXPECT_EQ(NewFileFormat().lineEnding, TLineEnding::Lf);
#endif
  EXPECT_EQ(NewFileFormat().encoding, TTextEncoding::Utf8);
  EXPECT_EQ(DecodeText("")->format.encoding, TTextEncoding::Utf8);
}

}  // namespace
}  // namespace zarvo
