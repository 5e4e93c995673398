#pragma once
// The source files of a folder search: the ".pas" and ".inc" files (any letter case) of a
// folder and, on request, of its subfolders. The folder field may end in a mask
// ("src/*.inc"), which narrows the choice further; "*.*" takes both kinds.
#include <string>
#include <vector>

namespace zarvo {

struct TFolderFiles {
  std::vector<std::string> files;  // absolute paths, each folder's files sorted by name
  int unreadableFolders = 0;       // folders that could not be listed
  bool folderMissing = false;      // the folder itself is not there
};

// A folder reached twice (a symbolic link back up the tree) is listed once.
TFolderFiles ListSourceFiles(const std::string& folderField, bool includeSubDirs);

// Whether a file name fits a mask of "*" and "?", letter case aside.
bool MatchesMask(const std::string& name, const std::string& mask);

}  // namespace zarvo
