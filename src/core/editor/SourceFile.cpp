/*
 * Reads and writes editor source files through native paths. Loading runs existence, raw read and
 * decoding in that order, and stops at the first failing step with its TLoadError. Saving encodes
 * the text in the format's encoding and writes it atomically. File dates are returned as
 * nanoseconds from the system clock's epoch. Read-only status is judged first by permission bits
 * and, outside Windows, then by asking the operating system.
 */
#include "core/editor/SourceFile.h"

#include <chrono>
#include <filesystem>

#include "core/common/AtomicFile.h"
#include "core/common/Paths.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace zarvo {
namespace fs = std::filesystem;

std::optional<TSourceText> LoadSourceFile(const std::string& path, TLoadError& error) {
  const std::string native = NativePath(path);
  if (!FileExists(native)) {
    error = TLoadError::Missing;
    return std::nullopt;
  }
  std::optional<std::string> bytes = ReadWholeFile(native);
  if (!bytes) {
    error = TLoadError::Unreadable;
    return std::nullopt;
  }
  std::optional<TDecodedText> decoded = DecodeText(*std::move(bytes));
  if (!decoded) {
    error = TLoadError::NotText;
    return std::nullopt;
  }
  // The error is set to None only here, on the one successful path.
  error = TLoadError::None;
  return TSourceText{std::move(decoded->text), decoded->format};
}

bool SaveSourceFile(const std::string& path, const std::string& text, const TTextFormat& format) {
  // Only the encoding is applied, because the text already carries its own line breaks.
  return WriteFileAtomically(NativePath(path), EncodeText(text, format.encoding));
}

int64_t FileDateOf(const std::string& path) {
  std::error_code ec;
  const auto time = fs::last_write_time(fs::path(NativePath(path)), ec);
  if (ec) return -1;
  // Counted from the system clock's epoch, so every date of an existing file is positive.
  const auto systemTime = std::chrono::file_clock::to_sys(time);
  return std::chrono::duration_cast<std::chrono::nanoseconds>(systemTime.time_since_epoch()).count();
}

bool IsReadOnlyOnDisk(const std::string& path) {
  const std::string native = NativePath(path);
  if (!FileExists(native)) return false;
  // A file nobody may write is read-only even for the administrator, like a file with the
  // read-only attribute.
  std::error_code ec;
  const auto perms = fs::status(native, ec).permissions();
  // Masking with perms::all ignores non-permission bits, so only the absence of every write bit
  // counts.
  if (!ec && (perms & fs::perms::all & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) ==
                 fs::perms::none)
    return true;
#ifdef _WIN32
  // On Windows, only the permission bits above decide.
  return false;
#else
  // access reports whether this process may write the file; a nonzero result means it may not.
  return access(native.c_str(), W_OK) != 0;
#endif
}

}  // namespace zarvo
