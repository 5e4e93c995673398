#pragma once
// Copies of whole files that never leave a half-written file behind: the bytes go to a
// temporary file beside the target, which is renamed over it.
#include <string>
#include <vector>

namespace zarvo {

// Copies the file, making the target's missing folders; false, with the target unchanged,
// when the source cannot be read or the target cannot be written.
bool CopyFileSafely(const std::string& from, const std::string& to);

// What a run of copies did: every file that existed and could not be copied is named, as
// its source path; a listed file that does not exist is passed over.
struct TCopyReport {
  std::vector<std::string> failed;
  // Copies when the source exists; a failure is recorded.
  void Copy(const std::string& from, const std::string& to);
};

}  // namespace zarvo
