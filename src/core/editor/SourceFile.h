#pragma once
// Source files as editor pages read and write them: in the file's own encoding and line
// endings, saved through a temporary file so a failed save never truncates the original.
#include <cstdint>
#include <optional>
#include <string>

#include "core/common/TextCodec.h"

namespace zarvo {

struct TSourceText {
  std::string text;  // UTF-8, line breaks as in the file
  TTextFormat format;
};

enum class TLoadError { None, Missing, Unreadable, NotText };

// The file's text, or the reason it cannot be shown as text.
std::optional<TSourceText> LoadSourceFile(const std::string& path, TLoadError& error);

// Writes the text in the given format; false when the file could not be written (nothing
// on disk changed then).
bool SaveSourceFile(const std::string& path, const std::string& text, const TTextFormat& format);

// A file's modification time in nanoseconds since the epoch, at the file system's full
// precision; -1 when the file does not exist.
int64_t FileDateOf(const std::string& path);

// True when the file exists and may not be written.
bool IsReadOnlyOnDisk(const std::string& path);

}  // namespace zarvo
