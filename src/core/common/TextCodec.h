#pragma once
// Text files on disk and the UTF-8 text the system works with. A file is read in whatever
// encoding it came in and written back in the same one, so editing a setting never
// re-encodes the rest of a user's file.
#include <optional>
#include <string>
#include <string_view>

namespace zarvo {

enum class TTextEncoding {
  Utf8,  // no byte order mark
  Utf8Bom,
  Utf16LE,  // always with byte order mark
  Utf16BE,  // always with byte order mark
  Cp1252,   // Windows-1252; the five bytes it leaves undefined map to U+0081, U+008D, ...
};

enum class TLineEnding { Lf, CrLf };

struct TTextFormat {
  TTextEncoding encoding;
  TLineEnding lineEnding;
};

struct TDecodedText {
  std::string text;  // UTF-8; line breaks exactly as in the file
  TTextFormat format;
};

// Files we create: UTF-8 without byte order mark, the platform's line ending.
TTextFormat NewFileFormat();

std::string_view LineBreak(TLineEnding ending);

// The file's bytes as UTF-8 text and the format they came in: a byte order mark decides;
// else well-formed UTF-8 (a multi-byte character cut off at the very end is tolerated);
// else Windows-1252. The line ending is that of the first line break. Nothing when the
// bytes are not text: NUL bytes outside a UTF-16 file with byte order mark.
std::optional<TDecodedText> DecodeText(std::string bytes);

// The same reading for bytes the caller keeps: the text is a view of the bytes when they
// are UTF-8 already, else of `store`, which then holds the decoded text.
struct TTextView {
  std::string_view text;
  TTextFormat format;
};
std::optional<TTextView> ViewText(std::string_view bytes, std::string& store);

// UTF-8 text as a file's bytes. When Windows-1252 cannot hold the text, or its bytes would
// read back as UTF-8, the text is written as UTF-8 instead, so nothing is lost.
std::string EncodeText(std::string_view text, TTextEncoding encoding);

}  // namespace zarvo
