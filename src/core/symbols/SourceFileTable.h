#pragma once
// The source files a symbol file names, each with its map from source lines to code.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

enum tFileType : uint8_t { ftMain, ftUnit, ftIncl };

inline constexpr int32_t kMaxSourceFiles = 128;
// The last line entry; records beyond it keep overwriting it.
inline constexpr int32_t kMaxLineIndex = 30000;

struct tLineDesc {
  int32_t lNum = 0;  // source line
  int32_t lASM = 0;  // its code position
};

struct tFileDesc {
  std::string fName;  // trimmed, as written in the symbol file
  tFileType FileTyp = ftMain;
  std::vector<std::string> StrList;
  int32_t UnitIdx = 0;              // DictArr index of the unit the file belongs to
  int32_t fLineIdx = 0;             // used line entries
  std::vector<tLineDesc> fLineArr;  // grows with the records, at most kMaxLineIndex + 1

  void AddLine(int32_t line, int32_t code);
};

// Entries 1 to kMaxSourceFiles; entry 0 is never used.
using tFileNameArr = std::array<tFileDesc, kMaxSourceFiles + 1>;

// The index of the file (letter case ignored); a file already known hands back its kind
// and unit. A new file is stored with the given kind (its unit is set by the UNIT record
// that follows). 0, with nothing stored, when all kMaxSourceFiles entries are taken.
int32_t FindOrAddFile(tFileNameArr& files, int32_t& fileNum, std::string_view name, tFileType& kind, int32_t& unit);

}  // namespace zarvo
