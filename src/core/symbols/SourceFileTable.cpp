/*
 * Keeps the line map of each source file and the table of files a symbol file names: files are
 * matched by trimmed name without regard to case, and new ones go after the last used entry.
 */
#include "core/symbols/SourceFileTable.h"

#include "core/common/Text.h"

namespace zarvo {

void tFileDesc::AddLine(int32_t line, int32_t code) {
  const auto index = static_cast<std::size_t>(fLineIdx);
  if (index == fLineArr.size()) fLineArr.emplace_back();
  fLineArr[index] = {line, code};
  // The index stops at kMaxLineIndex, so the vector never grows past kMaxLineIndex + 1 and every
  // later record overwrites that last entry.
  if (fLineIdx < kMaxLineIndex) ++fLineIdx;
}

int32_t FindOrAddFile(tFileNameArr& files, int32_t& fileNum, std::string_view name, tFileType& kind, int32_t& unit) {
  name = Trim(name);
  for (int32_t i = 1; i <= fileNum; ++i) {
    if (EqualsNoCase(files[i].fName, name)) {
      kind = files[i].FileTyp;
      unit = files[i].UnitIdx;
      return i;
    }
  }
  if (fileNum >= kMaxSourceFiles) return 0;
  tFileDesc& entry = files[++fileNum];
  entry = tFileDesc{};
  entry.fName = name;
  entry.FileTyp = kind;
  return fileNum;
}

}  // namespace zarvo
