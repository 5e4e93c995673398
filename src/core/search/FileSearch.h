#pragma once
// The search in files: the project's files, the open pages' texts or a folder tree, each
// searched whole, the matches collected up to the result list's limit. It runs on a worker
// thread; the caller reads its progress and may stop it at any time.
#include <atomic>
#include <string>
#include <vector>

#include "core/search/SearchHits.h"
#include "core/search/SearchOptions.h"

namespace zarvo {

enum class TSearchWhere { ProjectFiles = 0, OpenFiles = 1, Folders = 2 };

// A text searched as it is held in memory (an editor page with its unsaved changes).
struct TSearchText {
  std::string fileName;
  std::string text;
};

struct TFileSearchRequest {
  std::string findText;
  TSearchOptions options;
  TSearchWhere where = TSearchWhere::OpenFiles;
  std::vector<std::string> files;  // the project's files, absolute
  std::vector<TSearchText> pages;  // the open pages
  std::string folder;              // the folder field, perhaps ending in a mask
  bool includeSubDirs = false;
};

// Shared between the search and the window that waits for it.
struct TSearchControl {
  std::atomic<bool> stop{false};
  std::atomic<int> filesDone{0};
  std::atomic<int> filesTotal{0};
};

struct TFileSearchResult {
  std::vector<TSrchRec> hits;
  bool truncated = false;  // more matches than the list holds
  bool stopped = false;    // the user stopped the search
  int filesSearched = 0;
  int filesSkipped = 0;  // missing or unreadable files and folders
  bool folderMissing = false;
  std::string patternError;  // the find text is no valid pattern
};

TFileSearchResult SearchInFiles(const TFileSearchRequest& request, TSearchControl& control);

}  // namespace zarvo
