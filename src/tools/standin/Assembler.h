#pragma once
// The assembler step: a listing of the stand-in (each instruction line ends with a comment
// "; $address: word word") becomes an Intel hex file of the flash image.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarvo::standin {

// Code lies below this byte address: the hex file's records reach no further.
inline constexpr int64_t kMaxCodeAddress = int64_t{1} << 32;

struct TAssembly {
  std::map<int64_t, uint16_t> words;                // byte address -> word
  std::vector<std::pair<int, std::string>> faults;  // listing line, what is wrong
};

TAssembly AssembleListing(std::string_view listing);

// Records of 16 bytes, the lower byte of each word first, and the end record.
std::string IntelHexText(const TAssembly& assembly);

}  // namespace zarvo::standin
