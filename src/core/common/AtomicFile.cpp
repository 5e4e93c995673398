#include "core/common/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zarvo {
namespace fs = std::filesystem;

namespace {
// The file a chain of symbolic links finally names (it may not exist yet); nothing for a
// loop of links.
std::optional<fs::path> FollowLinks(fs::path path) {
  constexpr int kMaxLinks = 40;
  for (int i = 0; i < kMaxLinks; ++i) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) return std::nullopt;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return std::nullopt;
}

// A name in the target's folder that no other writer uses at the same time.
fs::path TemporaryName(const fs::path& target, int attempt) {
#ifdef _WIN32
  const auto process = GetCurrentProcessId();
#else
  const auto process = getpid();
#endif
  fs::path name = target;
  name.replace_filename("." + target.filename().string() + "." + std::to_string(process) + "-" +
                        std::to_string(attempt) + ".tmp");
  return name;
}

// The writer of a temporary file of ours is gone: no process has its id any more.
bool WriterIsGone(unsigned long pid) {
#ifdef _WIN32
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
  if (!process) return GetLastError() == ERROR_INVALID_PARAMETER;
  DWORD code = 0;
  const bool gone = GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
  CloseHandle(process);
  return gone;
#else
  return pid > 0 && pid <= 0x7fffffffUL && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
#endif
}

// The writer's process id in a name TemporaryName made (".a.pas.4711-0.tmp"); 0 otherwise.
unsigned long WriterOf(const std::string& name) {
  constexpr std::string_view kEnd = ".tmp";
  if (name.size() < 8 || name[0] != '.' || name.compare(name.size() - kEnd.size(), kEnd.size(), kEnd) != 0) return 0;
  const std::string stem = name.substr(0, name.size() - kEnd.size());
  const auto dash = stem.rfind('-');
  const auto dot = stem.rfind('.', dash);
  if (dash == std::string::npos || dot == std::string::npos || dot == 0) return 0;
  const std::string pid = stem.substr(dot + 1, dash - dot - 1), attempt = stem.substr(dash + 1);
  const auto digits = [](const std::string& text) {
    return !text.empty() && text.size() <= 10 && text.find_first_not_of("0123456789") == std::string::npos;
  };
  return digits(pid) && digits(attempt) ? std::stoul(pid) : 0;
}

// What an interrupted write of ours left in the folder, once its writer is gone. Such
// leftovers come from earlier runs, so each folder is swept once per run: later saves
// into it cost no folder listing.
void RemoveStaleTemporaries(const fs::path& folder) {
  static std::mutex guard;
  static std::set<fs::path> swept;
  {
    std::error_code ignored;
    const fs::path key = fs::weakly_canonical(folder, ignored);
    const std::lock_guard lock(guard);
    if (!swept.insert(key.empty() ? folder : key).second) return;
  }
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const unsigned long writer = WriterOf(it->path().filename().string());
    std::error_code ignored;
    if (writer != 0 && WriterIsGone(writer) && it->is_regular_file(ignored)) fs::remove(it->path(), ignored);
  }
}

#ifdef _WIN32
bool WriteThroughTemporary(const fs::path& target, std::string_view bytes) {
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
    return false;
  HANDLE file = INVALID_HANDLE_VALUE;
  fs::path temp;
  for (int attempt = 0; file == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
    temp = TemporaryName(target, attempt);
    file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
            written == bytes.size() && FlushFileBuffers(file);
  ok = CloseHandle(file) && ok;
  ok = ok && MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileW(temp.c_str());
  if (ok) RemoveStaleTemporaries(target.has_parent_path() ? target.parent_path() : fs::path("."));
  return ok;
}
#else
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The replacement takes over the original's permission bits and, where we may (as root),
// its owner; otherwise it simply becomes ours, as any rewritten file does.
bool KeepModeAndOwner(int fd, const struct stat& original) {
  if (fchmod(fd, original.st_mode & 07777) != 0) return false;
  return fchown(fd, original.st_uid, original.st_gid) == 0 || errno == EPERM;
}

// Makes the rename itself durable; a failure here cannot undo it, so it is not reported.
void SyncFolder(const fs::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool WriteThroughTemporary(const fs::path& target, std::string_view bytes) {
  struct stat original {};
  const bool exists = stat(target.c_str(), &original) == 0;
  if (exists && (!S_ISREG(original.st_mode) || access(target.c_str(), W_OK) != 0)) return false;
  int fd = -1;
  fs::path temp;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temp = TemporaryName(target, attempt);
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && (!exists || KeepModeAndOwner(fd, original)) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  SyncFolder(folder);
  RemoveStaleTemporaries(folder);
  return true;
}
#endif
}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  // Folders and devices are no files to read (opening a pipe would wait for a writer).
  std::error_code ec;
  if (!fs::is_regular_file(fs::path(path), ec)) return std::nullopt;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  // One read for the size the file has now; the loop takes whatever it grew by meanwhile.
  const auto expected = fs::file_size(fs::path(path), ec);
  std::string bytes(ec ? 0 : static_cast<std::size_t>(expected) + 1, '\0');
  std::size_t size = 0;
  while (true) {
    if (size == bytes.size()) bytes.resize(2 * size + 4096);
    const std::size_t n = std::fread(bytes.data() + size, 1, bytes.size() - size, file);
    if (n == 0) break;
    size += n;
  }
  bytes.resize(size);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  const std::optional<fs::path> target = FollowLinks(fs::path(path));
  return target && WriteThroughTemporary(*target, bytes);
}

}  // namespace zarvo
