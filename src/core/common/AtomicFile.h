#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <optional>
#include <string>
#include <string_view>

namespace zarvo {

// The file's bytes; nothing when it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Replaces the file's content with bytes: a temporary file in the same folder is written,
// synced and renamed over the original, so a crash or a full disk leaves the old file
// whole. A symbolic link stays a link (its target is replaced) and the file keeps its
// permission bits. False, with nothing changed and no temporary file left, when the file
// exists but is not ours to write, the folder is read-only or missing, or writing fails.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace zarvo
