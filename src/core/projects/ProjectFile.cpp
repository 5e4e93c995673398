/*
 * Reads and writes a project file's "Files" section and its "BookMarks<n>" sections, finds the
 * active page, and copies toolchain settings into a project. Reads of many keys go through one
 * Snapshot of the editor. Writes are queued in a TIniBatch that the caller applies. Pages are
 * written numbered from 1, with paths stored by RelativeProjectPath and expanded on reading by
 * ExpandProjectPath.
 */
#include "core/projects/ProjectFile.h"

#include <algorithm>

#include "core/projects/ProjectPaths.h"
#include "core/toolchain/ControlDefinition.h"

namespace zarvo {
namespace {

constexpr int kMaxFileEntries = 100;
constexpr int kBookmarks = 10;

// E.g. page 2 uses "BookMarks2".
std::string BookmarkSection(std::size_t n) { return "BookMarks" + std::to_string(n); }

}  // namespace

std::vector<TProjectPage> ReadProjectPages(const TIniEditor& project, const std::string& projectFolder) {
  TStringList entries;
  project.ReadSection(kFilesSection, entries);
  // The page count is estimated from the number of keys. Each page writes four keys, plus one
  // unnumbered "File", so 2 pages give 9 keys and indices 0 to 3 are tried, the missing ones
  // skipped. With the cap of 100, no index above 33 is ever tried.
  const int count = std::min(static_cast<int>(entries.size()), kMaxFileEntries);
  // Dozens of keys per page: they are looked up in one reading of the file.
  const TIniSnapshot values = project.Snapshot();
  std::vector<TProjectPage> pages;
  for (int n = 0; n <= count / 3; ++n) {
    const std::string id = std::to_string(n);
    const std::string file = values.ReadStr(kFilesSection, "File" + id, "");
    if (file.empty()) continue;
    TProjectPage page;
    // A stored relative path is anchored at the project folder; an absolute one stays as it is.
    page.file = ExpandProjectPath(file, projectFolder);
    page.topLine = values.ReadInt(kFilesSection, "TopLine" + id, 1);
    page.caretY = values.ReadInt(kFilesSection, "CaretY" + id, 1);
    page.readOnly = values.ReadBool(kFilesSection, "ReadOnly" + id, false);
    const std::string marks = BookmarkSection(static_cast<std::size_t>(n));
    for (int b = 0; b < kBookmarks; ++b) {
      const int x = values.ReadInt(marks, "BookMarkX" + std::to_string(b), 0);
      const int y = values.ReadInt(marks, "BookMarkY" + std::to_string(b), 0);
      // A bookmark counts when either coordinate is non-zero; its position comes from Y alone.
      if (x != 0 || y != 0) page.bookmarks.push_back({b, y});
    }
    pages.push_back(std::move(page));
  }
  return pages;
}

void WriteProjectPages(TIniBatch& project, const std::vector<TProjectPage>& pages, const std::string& activeFile,
                       const std::string& projectFolder) {
  // The whole section is erased first, so numbered keys of pages beyond the new count do not
  // remain.
  project.EraseSection(kFilesSection);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const TProjectPage& page = pages[i];
    const std::string id = std::to_string(i + 1);
    project.WriteStr(kFilesSection, "File" + id, RelativeProjectPath(page.file, projectFolder));
    project.WriteInt(kFilesSection, "TopLine" + id, page.topLine);
    project.WriteInt(kFilesSection, "CaretY" + id, page.caretY);
    project.WriteBool(kFilesSection, "ReadOnly" + id, page.readOnly);
    const std::string marks = BookmarkSection(i + 1);
    project.EraseSection(marks);
    for (const TPageBookmark& mark : page.bookmarks) {
      // Numbers outside 0 to 9 and non-positive positions are skipped. X is written as 1 so that
      // ReadProjectPages sees the mark as present.
      if (mark.number < 0 || mark.number >= kBookmarks || mark.position <= 0) continue;
      project.WriteInt(marks, "BookMarkX" + std::to_string(mark.number), 1);
      project.WriteInt(marks, "BookMarkY" + std::to_string(mark.number), mark.position);
    }
  }
  // The unnumbered "File" names the active page; it is written empty when there is none.
  project.WriteStr(kFilesSection, "File", activeFile.empty() ? "" : RelativeProjectPath(activeFile, projectFolder));
}

std::string ActiveProjectFile(const TIniEditor& project, const std::string& projectFolder,
                              const std::string& mainFile) {
  const std::string file = project.ReadStr(kFilesSection, "File", "");
  // A path that is empty or missing falls back to the main file.
  return file.empty() ? mainFile : ExpandProjectPath(file, projectFolder);
}

void CopyControlSettings(const TIniEditor& controlFile, TIniBatch& project) {
  const TIniSnapshot control = controlFile.Snapshot();
  // Only non-empty Path0 to Path9 are copied; an empty slot in the control file leaves the
  // project's value untouched.
  for (int i = 0; i <= 9; ++i) {
    const std::string key = "Path" + std::to_string(i);
    const std::string path = control.ReadStr("System Paths", key, "");
    if (!path.empty()) project.WriteStr("System Paths", key, path);
  }
  const TErrorDelimiters defaults;
  const std::pair<const char*, const std::string*> delimiters[] = {{"TLeftDelim", &defaults.TLeftDelim},
                                                                   {"NLeftDelim", &defaults.NLeftDelim},
                                                                   {"TRightDelim", &defaults.TRightDelim},
                                                                   {"NRightDelim", &defaults.NRightDelim}};
  // Each delimiter is read from kDelimitersSection, falling back to the TErrorDelimiters default,
  // so all four are always written under "Error_File".
  for (const auto& [key, fallback] : delimiters)
    project.WriteStr("Error_File", key, control.ReadStr(kDelimitersSection, key, *fallback));
}

// E.g. account 2.0, loaded at 10.0, now 10.5 gives 2.5.
double AccountAfterSession(double curAccount, double loadedAt, double now) { return curAccount + (now - loadedAt); }

}  // namespace zarvo
