#pragma once
// The pages a project file records: which files were open, where their caret and top line
// stood, whether they were read-only, and their bookmarks.
#include <string>
#include <vector>

#include "core/settings/IniEditor.h"

namespace zarvo {

inline constexpr const char* kMainParams = "MainParams";
inline constexpr const char* kFilesSection = "Files";

struct TPageBookmark {
  int number;    // 0 to 9
  int position;  // text position of the mark
};

struct TProjectPage {
  std::string file;  // full path
  int topLine = 1;
  int caretY = 1;
  bool readOnly = false;
  std::vector<TPageBookmark> bookmarks;
};

// The pages to reopen: with c entries in "Files" (at most 100 counted), the indices 0 to
// c / 3 are tried; a missing or empty "File" + n is passed over.
std::vector<TProjectPage> ReadProjectPages(const TIniEditor& project, const std::string& projectFolder);

// Adds to the batch the rewrite of "Files" and the "BookMarks" sections from the open pages
// (numbered from 1) and the active page's file; bookmarks at position 0 are not kept.
void WriteProjectPages(TIniBatch& project, const std::vector<TProjectPage>& pages, const std::string& activeFile,
                       const std::string& projectFolder);

// The page to activate after loading: "Files"/"File" expanded, the main file when empty.
std::string ActiveProjectFile(const TIniEditor& project, const std::string& projectFolder, const std::string& mainFile);

// The toolchain's settings every project file carries a copy of: the system search paths
// (non-empty "Path0".."Path9") and the error-line delimiters.
void CopyControlSettings(const TIniEditor& control, TIniBatch& project);

// Working time after a session: the current account grows by the time since loading.
double AccountAfterSession(double curAccount, double loadedAt, double now);

}  // namespace zarvo
