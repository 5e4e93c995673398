/*
 * Lists the source files a folder search reads. The folder field is split into a folder and an
 * optional mask, then the tree is walked depth-first with an explicit stack, and each folder's
 * matching files are added in name order before those of its subfolders. MatchesMask does the
 * wildcard test on upper-cased names, and a set of canonical paths keeps a folder from being
 * listed twice.
 */
#include "core/search/FolderWalk.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/common/Text.h"

namespace zarvo {
namespace fs = std::filesystem;
namespace {

bool IsSourceName(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string extension = UpperCaseAscii(name.substr(dot));
  return extension == ".PAS" || extension == ".INC";
}

bool HasWildcard(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

}  // namespace

bool MatchesMask(const std::string& name, const std::string& mask) {
  const std::string n = UpperCaseAscii(name), m = UpperCaseAscii(mask);
  // Greedy match with one remembered star: linear for the masks people type.
  std::size_t i = 0, j = 0, star = std::string::npos, resume = 0;
  // With "*.PAS" and "UNIT1.PAS" the star is remembered at j 0, and each failed "." retries one
  // byte further until i 5 meets "." and the rest matches; a mismatch with no star seen fails at
  // once.
  while (i < n.size()) {
    if (j < m.size() && (m[j] == '?' || m[j] == n[i])) {
      ++i;
      ++j;
    } else if (j < m.size() && m[j] == '*') {
      star = j++;
      resume = i;
    } else if (star != std::string::npos) {
      j = star + 1;
      i = ++resume;
    } else {
      return false;
    }
  }
  while (j < m.size() && m[j] == '*') ++j;
  return j == m.size();
}

TFolderFiles ListSourceFiles(const std::string& folderField, bool includeSubDirs) {
  TFolderFiles result;
  fs::path root(folderField);
  std::string mask = "*";
  if (HasWildcard(root.filename().string())) {
    mask = root.filename().string();
    root = root.parent_path();
  }
  std::error_code ec;
  root = fs::absolute(root, ec);
  if (ec || !fs::is_directory(root, ec)) {
    result.folderMissing = true;
    return result;
  }
  std::set<fs::path> visited;
  std::vector<fs::path> pending{root};
  while (!pending.empty()) {
    const fs::path folder = pending.back();
    pending.pop_back();
    const fs::path identity = fs::canonical(folder, ec);
    // A folder whose canonical path can not be found is passed over like one already seen.
    if (ec || !visited.insert(identity).second) continue;
    fs::directory_iterator it(folder, ec);
    if (ec) {
      ++result.unreadableFolders;
      continue;
    }
    std::vector<fs::path> files, subfolders;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
      if (ec) {
        ++result.unreadableFolders;
        break;
      }
      const fs::directory_entry& entry = *it;
      std::error_code entryError;
      const std::string name = entry.path().filename().string();
      // An entry whose kind can not be read counts as no folder and still faces the name tests.
      if (entry.is_directory(entryError)) {
        if (includeSubDirs) subfolders.push_back(entry.path());
      } else if (IsSourceName(name) && MatchesMask(name, mask)) {
        files.push_back(entry.path());
      }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) result.files.push_back(file.string());
    // The stack takes the subfolders so that they come out in name order.
    std::sort(subfolders.rbegin(), subfolders.rend());
    pending.insert(pending.end(), subfolders.begin(), subfolders.end());
  }
  return result;
}

}  // namespace zarvo
