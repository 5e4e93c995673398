#include "core/backups/FileCopy.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace zarvo {
namespace fs = std::filesystem;
namespace {

// A name beside the target that nothing else uses.
fs::path TemporaryBeside(const fs::path& target) {
  static std::mt19937_64 numbers{std::random_device{}()};
  return target.parent_path() / (".~" + target.filename().string() + "." + std::to_string(numbers() % 1000000000));
}

}  // namespace

// The kernel copies the bytes (no round trip through our memory); the rename makes the
// new file appear whole. A target that is a link has the file it points to replaced, and
// an existing target we may not write stays as it is, as for every file the IDE writes.
bool CopyFileSafely(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::path target(to);
  if (fs::is_symlink(fs::symlink_status(target, error))) {
    target = fs::canonical(target, error);
    if (error) return false;
  }
  if (fs::exists(target, error) && !std::ofstream(target, std::ios::binary | std::ios::app)) return false;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
  const fs::path temporary = TemporaryBeside(target);
  if (!fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, error) ||
      (fs::rename(temporary, target, error), error)) {
    fs::remove(temporary, error);
    return false;
  }
  return true;
}

void TCopyReport::Copy(const std::string& from, const std::string& to) {
  std::error_code error;
  if (!fs::is_regular_file(from, error)) return;
  if (!CopyFileSafely(from, to)) failed.push_back(from);
}

}  // namespace zarvo
