/*
 * Sorts file names into classes by their upper-cased extension. It also hands out and takes back
 * the numbers of unsaved "NONAME" pages, whose names count as sources.
 */
#include "core/editor/FileKinds.h"

#include <charconv>

#include "core/common/Paths.h"
#include "core/common/Text.h"

namespace zarvo {

std::string UpperExtension(const std::string& fileName) {
  const std::string name = FileNameOf(fileName);
  const auto dot = name.rfind('.');
  // The dot stays in the result: "unit.pas" gives ".PAS".
  return dot == std::string::npos ? std::string() : UpperCaseAscii(name.substr(dot));
}

TFileClass FileClassOf(const std::string& fileName) {
  const std::string ext = UpperExtension(fileName);
  if (ext == ".PAS" || ext == ".PPAS" || ext == ".INC") return TFileClass::PascalSource;
  if (ext == ".ASM" || ext == ".LST") return TFileClass::AssemblerOutput;
  // A new page is written in the IDE's language until it is saved under another name.
  if (ext.empty() && IsNoName(fileName)) return TFileClass::PascalSource;
  return TFileClass::Other;
}

// A case-sensitive test of whether the name begins with the prefix.
bool IsNoName(const std::string& fileName) { return fileName.rfind(kNoNamePrefix, 0) == 0; }

int TNoNameSet::Take() {
  // Index 0 of FTaken is never used. When all numbers are in use, 1 is handed out again without
  // being marked.
  for (int n = 1; n <= kLast; ++n)
    if (!FTaken[n]) {
      FTaken[n] = true;
      return n;
    }
  return 1;
}

void TNoNameSet::Release(int number) {
  // Numbers outside 1..255 are ignored.
  if (number >= 1 && number <= kLast) FTaken[number] = false;
}

int TNoNameSet::NumberOf(const std::string& fileName) {
  if (!IsNoName(fileName)) return 0;
  // Skips the six letters of kNoNamePrefix; the rest must be digits up to the end. "NONAME3" gives
  // 3, while "NONAME" and "NONAME3.pas" give 0.
  const char* first = fileName.data() + 6;
  const char* last = fileName.data() + fileName.size();
  int number = 0;
  const auto [ptr, ec] = std::from_chars(first, last, number);
  return ec == std::errc() && ptr == last ? number : 0;
}

}  // namespace zarvo
