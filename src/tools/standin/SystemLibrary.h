#pragma once
// The system library description shipped beside the program ("zarvo-standin.system"):
// the controllers the stand-in knows, with their memories, interrupt vectors and
// registers, and the library routines every program may call. The file's own comment
// describes its lines.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::standin {

inline constexpr const char* kSystemFileName = "zarvo-standin.system";

struct TSystemEntry {
  enum class Kind { Var, Const, Proc, Func };
  Kind kind = Kind::Var;
  std::string name;
  std::string keyword;   // Var, Const: the type keyword of the symbol file ("BYTE", ...)
  int64_t value = 0;     // Var: data address; Const: value
  std::string declText;  // Proc, Func
  int line = 0;          // in the description file
};

struct TDevice {
  std::string name;
  int64_t flash = 0;  // bytes
  int64_t ramStart = 0, ramEnd = 0;
  int64_t eeprom = 0;  // bytes
  int64_t clock = 0;   // Hz
  int64_t vcc = 50;    // tenths of a volt
  bool xmega = false;
  std::vector<std::string> vectors;  // vector 0 is the reset
  std::vector<TSystemEntry> registers;
  int line = 0;
};

struct TSystemLibrary {
  std::vector<TDevice> devices;
  std::vector<TSystemEntry> common;  // the library part, for every device
  // Lines that could not be read: (line, text).
  std::vector<std::pair<int, std::string>> faults;

  // The device of that name (letter case ignored); nothing when unknown.
  const TDevice* Device(std::string_view name) const;
};

TSystemLibrary ParseSystemLibrary(std::string_view text);

// "$1F", "%101", "42", "-3": a number of the description or of a source.
std::optional<int64_t> ParseNumber(std::string_view text);

}  // namespace zarvo::standin
