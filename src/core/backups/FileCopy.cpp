#include "core/backups/FileCopy.h"

#include <filesystem>

#include "core/common/AtomicFile.h"

namespace zarvo {
namespace fs = std::filesystem;

bool CopyFileSafely(const std::string& from, const std::string& to) {
  const auto bytes = ReadWholeFile(from);
  if (!bytes) return false;
  std::error_code error;
  const fs::path folder = fs::path(to).parent_path();
  if (!folder.empty()) fs::create_directories(folder, error);
  return WriteFileAtomically(to, *bytes);
}

void TCopyReport::Copy(const std::string& from, const std::string& to) {
  std::error_code error;
  if (!fs::is_regular_file(from, error)) return;
  if (!CopyFileSafely(from, to)) failed.push_back(from);
}

}  // namespace zarvo
