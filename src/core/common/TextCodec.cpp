/*
 * Detects how a settings file's bytes are encoded (UTF-16 by byte-order mark, UTF-8 with or
 * without one, otherwise Windows-1252) and converts them to and from the UTF-8 text the system
 * holds. DecodeText and ViewText run DetectEncoding, convert only non-UTF-8 input, and record the
 * encoding and line ending in a TTextFormat, which EncodeText takes back to bytes. EncodeText also
 * checks IsUtf8 so that written bytes are detected the same way when read.
 */
#include "core/common/TextCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "core/common/Text.h"

namespace zarvo {

namespace {
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEBom = "\xFF\xFE";
constexpr std::string_view kUtf16BEBom = "\xFE\xFF";
constexpr char32_t kReplacementCharacter = 0xFFFD;

// Code points of the bytes 0x80..0x9F in Windows-1252.
constexpr std::array<char32_t, 32> kCp1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The start of a multi-byte sequence that the end of the data cut short.
bool IsCutOffSequence(std::string_view tail) {
  const auto lead = static_cast<unsigned char>(tail[0]);
  const std::size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  // Only a valid lead byte with too few bytes left and nothing but continuation bytes after it
  // counts: "abc\xE2\x82" is cut off, "\xE2\x41" is not.
  if (lead < 0xC2 || lead > 0xF4 || tail.size() >= expected) return false;
  return std::all_of(tail.begin() + 1, tail.end(),
                     [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; });
}

// True when eight bytes from pos are all ASCII; most of any settings file is.
bool IsAsciiBlock(std::string_view bytes, std::size_t pos) {
  uint64_t block;
  if (bytes.size() - pos < sizeof block) return false;
  // memcpy reads the eight bytes with no alignment needs, and the mask tests each byte's top bit,
  // so byte order does not matter.
  std::memcpy(&block, bytes.data() + pos, sizeof block);
  return (block & 0x8080808080808080u) == 0;
}

bool IsUtf8(std::string_view bytes) {
  for (std::size_t pos = 0; pos < bytes.size();) {
    if (IsAsciiBlock(bytes, pos)) {
      pos += 8;
      continue;
    }
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const TCodePoint cp = DecodeUtf8At(bytes, pos);
    // Decides at the first bad sequence: the data is still UTF-8 only when that sequence is an
    // incomplete one at the very end.
    if (!cp.valid) return IsCutOffSequence(bytes.substr(pos));
    pos += cp.length;
  }
  return true;
}

std::string DecodeCp1252(std::string_view bytes) {
  std::string text;
  // The extra quarter is room for bytes that grow into two or three UTF-8 bytes.
  text.reserve(bytes.size() + bytes.size() / 4);
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 && byte < 0xA0)
      AppendUtf8(text, kCp1252High[byte - 0x80]);
    else
      AppendUtf8(text, byte);
  }
  return text;
}

// The Windows-1252 bytes of the text; nothing when a character has no byte there.
std::optional<std::string> EncodeCp1252(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const TCodePoint cp = DecodeUtf8At(text, pos);
    pos += cp.length;
    // A stray byte in the text has no Windows-1252 form either.
    if (!cp.valid) return std::nullopt;
    if (cp.value < 0x80 || (cp.value >= 0xA0 && cp.value <= 0xFF)) {
      bytes += static_cast<char>(cp.value);
      continue;
    }
    const auto* found = std::find(kCp1252High.begin(), kCp1252High.end(), cp.value);
    if (found == kCp1252High.end()) return std::nullopt;
    bytes += static_cast<char>(0x80 + (found - kCp1252High.begin()));
  }
  return bytes;
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  const auto unitAt = [&](std::size_t i) {
    const auto first = static_cast<unsigned char>(bytes[2 * i]);
    const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
    return static_cast<char32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
  };
  const std::size_t units = bytes.size() / 2;  // a last odd byte is half a character: dropped
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < units; ++i) {
    const char32_t unit = unitAt(i);
    const bool isHigh = unit >= 0xD800 && unit <= 0xDBFF;
    const bool isLow = unit >= 0xDC00 && unit <= 0xDFFF;
    // A high surrogate joins a following low one: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600; an unpaired surrogate becomes U+FFFD.
    if (isHigh && i + 1 < units && unitAt(i + 1) >= 0xDC00 && unitAt(i + 1) <= 0xDFFF) {
      AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
      ++i;
    } else {
      AppendUtf8(text, isHigh || isLow ? kReplacementCharacter : unit);
    }
  }
  return text;
}

std::string EncodeUtf16(std::string_view text, bool bigEndian) {
  // The output always starts with a byte-order mark, which DetectEncoding needs to recognise
  // UTF-16.
  std::string bytes(bigEndian ? kUtf16BEBom : kUtf16LEBom);
  // Each UTF-8 byte gives at most two UTF-16 bytes, and a four-byte character gives four, so this
  // bounds the size.
  bytes.reserve(2 * text.size() + 2);
  const auto appendUnit = [&](char32_t unit) {
    const auto high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  };
  for (std::size_t pos = 0; pos < text.size();) {
    const TCodePoint cp = DecodeUtf8At(text, pos);
    pos += cp.length;
    // Stray bytes are written as U+FFFD, so the text read back differs at those places.
    const char32_t c = cp.valid ? cp.value : kReplacementCharacter;
    if (c < 0x10000) {
      appendUnit(c);
    } else {
      appendUnit(0xD800 + ((c - 0x10000) >> 10));
      appendUnit(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return bytes;
}

TLineEnding DetectLineEnding(std::string_view text) {
  const auto newline = text.find('\n');
  if (newline == std::string_view::npos) return NewFileFormat().lineEnding;
  // Only the first LF decides, so "a\r\nb\n" is CrLf; text with no LF at all takes the new-file
  // default.
  return newline > 0 && text[newline - 1] == '\r' ? TLineEnding::CrLf : TLineEnding::Lf;
}

bool HasHighBytes(std::string_view bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// How the bytes are encoded; nothing when they are not text.
std::optional<TTextEncoding> DetectEncoding(std::string_view bytes) {
  // The UTF-16 marks are tested before the NUL check because UTF-16 text holds zero bytes; a zero
  // byte in other data means it is not text. Empty data counts as UTF-8.
  if (StartsWith(bytes, kUtf16LEBom)) return TTextEncoding::Utf16LE;
  if (StartsWith(bytes, kUtf16BEBom)) return TTextEncoding::Utf16BE;
  if (std::memchr(bytes.data(), '\0', bytes.size()) != nullptr) return std::nullopt;
  if (StartsWith(bytes, kUtf8Bom)) return TTextEncoding::Utf8Bom;
  if (IsUtf8(bytes)) return TTextEncoding::Utf8;
  return TTextEncoding::Cp1252;
}

// The text of bytes that are not UTF-8.
std::string Decoded(std::string_view bytes, TTextEncoding encoding) {
  if (encoding == TTextEncoding::Cp1252) return DecodeCp1252(bytes);
  // Called only for Windows-1252 and UTF-16; substr(2) skips the UTF-16 byte-order mark.
  return DecodeUtf16(bytes.substr(2), encoding == TTextEncoding::Utf16BE);
}
}  // namespace

TTextFormat NewFileFormat() {
#ifdef _WIN32
  return {TTextEncoding::Utf8, TLineEnding::CrLf};
#else
  return {TTextEncoding::Utf8, TLineEnding::Lf};
#endif
}

std::string_view LineBreak(TLineEnding ending) { return ending == TLineEnding::CrLf ? "\r\n" : "\n"; }

std::optional<TDecodedText> DecodeText(std::string bytes) {
  const std::optional<TTextEncoding> encoding = DetectEncoding(bytes);
  if (!encoding) return std::nullopt;
  TDecodedText decoded;
  if (*encoding == TTextEncoding::Utf8 || *encoding == TTextEncoding::Utf8Bom) {
    // UTF-8 bytes are moved into the text as they are, with no conversion.
    decoded.text = std::move(bytes);
    if (*encoding == TTextEncoding::Utf8Bom) decoded.text.erase(0, kUtf8Bom.size());
  } else {
    decoded.text = Decoded(bytes, *encoding);
  }
  // The line ending is found in the decoded text, not the raw bytes, so UTF-16 line breaks are
  // seen too.
  decoded.format = {*encoding, DetectLineEnding(decoded.text)};
  return decoded;
}

std::optional<TTextView> ViewText(std::string_view bytes, std::string& store) {
  const std::optional<TTextEncoding> encoding = DetectEncoding(bytes);
  if (!encoding) return std::nullopt;
  // For UTF-8 the view points into bytes, otherwise into store, so whichever backs the view must
  // outlive it and stay unchanged.
  std::string_view text = bytes;
  if (*encoding == TTextEncoding::Utf8Bom) {
    text.remove_prefix(kUtf8Bom.size());
  } else if (*encoding != TTextEncoding::Utf8) {
    store = Decoded(bytes, *encoding);
    text = store;
  }
  return TTextView{text, {*encoding, DetectLineEnding(text)}};
}

std::string EncodeText(std::string_view text, TTextEncoding encoding) {
  switch (encoding) {
    case TTextEncoding::Utf8Bom: return std::string(kUtf8Bom) + std::string(text);
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE: return EncodeUtf16(text, encoding == TTextEncoding::Utf16BE);
    case TTextEncoding::Cp1252: {
      // A character outside Windows-1252 leaves nothing here, and then the text is written as
      // UTF-8.
      std::optional<std::string> bytes = EncodeCp1252(text);
      // Bytes that happen to be well-formed UTF-8 would be read back as UTF-8.
      if (bytes && !(HasHighBytes(*bytes) && IsUtf8(*bytes))) return *std::move(bytes);
      // Example: "Ã©" encodes to C3 A9, which would read back as "é", so the UTF-8 bytes are
      // written instead.
      return std::string(text);
    }
    case TTextEncoding::Utf8: break;
  }
  return std::string(text);
}

}  // namespace zarvo
