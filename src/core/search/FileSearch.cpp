/*
 * Runs one search in files: one matcher is built from the find text, then each text (an open
 * page's buffer, or a file read whole from the project list or a folder listing) goes through
 * CollectHits into a single hit list. The walk ends on a stop request, when the list is full, or
 * when the texts run out. The control counters track progress meanwhile.
 */
#include "core/search/FileSearch.h"

#include "core/common/AtomicFile.h"
#include "core/search/FolderWalk.h"

namespace zarvo {
namespace {

// Assembler sources and listings are the compiler's output, not the project's sources.
bool IsGeneratedListing(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  std::string extension = name.substr(dot);
  for (char& c : extension) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return extension == ".ASM" || extension == ".LST";
}

// Searches one text; false once the search is to end.
bool SearchText(std::string_view text, const std::string& name, TTextMatcher& matcher, TFileSearchResult& result) {
  ++result.filesSearched;
  // The hit list is shared by all texts, so its limit counts matches over the whole search, not
  // per file.
  if (CollectHits(text, name, matcher, result.hits)) result.truncated = true;
  return !result.truncated;
}

}  // namespace

TFileSearchResult SearchInFiles(const TFileSearchRequest& request, TSearchControl& control) {
  TFileSearchResult result;
  TTextMatcher matcher(request.findText, request.options);
  if (!matcher.Valid()) {
    result.patternError = matcher.Error();
    return result;
  }
  // Each check also stores the flag, so a stop seen here reaches the caller in the result.
  const auto stopped = [&] { return result.stopped = control.stop.load(std::memory_order_relaxed); };

  if (request.where == TSearchWhere::OpenFiles) {
    control.filesTotal = static_cast<int>(request.pages.size());
    for (const TSearchText& page : request.pages) {
      if (stopped()) break;
      // Counted before the listing test, so passed-over pages still advance progress; only open
      // pages are filtered by extension.
      ++control.filesDone;
      if (IsGeneratedListing(page.fileName)) continue;
      if (!SearchText(page.text, page.fileName, matcher, result)) break;
    }
    return result;
  }

  std::vector<std::string> files = request.files;
  if (request.where == TSearchWhere::Folders) {
    TFolderFiles listed = ListSourceFiles(request.folder, request.includeSubDirs);
    result.folderMissing = listed.folderMissing;
    result.filesSkipped = listed.unreadableFolders;
    files = std::move(listed.files);
  }
  control.filesTotal = static_cast<int>(files.size());
  for (const std::string& file : files) {
    if (stopped()) break;
    ++control.filesDone;
    // A missing or unreadable file is passed over and counted; the others are still searched.
    const auto bytes = ReadWholeFile(file);
    if (!bytes) {
      ++result.filesSkipped;
      continue;
    }
    if (!SearchText(*bytes, file, matcher, result)) break;
  }
  return result;
}

}  // namespace zarvo
