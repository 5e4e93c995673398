/*
 * Finds where the code part starts, writes ROM addresses into constant declarations and reads the
 * memory map. ScanUnitFile walks the lines until the first .ROMSTART or .ROMEND after .CODESTART,
 * noting the first SYM line on the way. PatchRomAddresses then rewrites matching declaration lines
 * with the help of a TRomConstIndex it builds on demand. TMemoryMapReader reads every line from
 * the map onward into the flash fields, and Finish appends the boot area last.
 */
#include "core/symbols/SymbolFileScan.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "core/common/Text.h"
#include "core/symbols/SymbolTokens.h"

namespace zarvo {

namespace {

constexpr std::string_view kRomMark = "ROM, $";

// The sum is taken in unsigned arithmetic and cast back, so large values from the file wrap
// instead of overflowing signed arithmetic.
int32_t Add32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t Sub32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

bool EndsSymName(char c) { return c == ' ' || c == '\t' || c == ',' || c == '.' || c == ';' || c == '='; }

// The ROM-constant lines of the declaration part, by unit and by every name that stands
// between a blank and ", " in their upper-case form: the only lines a SYM record of that
// unit and name can match. Writing an address in only ever removes such names.
class TRomConstIndex {
 public:
  TRomConstIndex(const TSymbolFileLines& lines, int32_t codeStart) {
    std::string unit = "SYSTEM";
    const auto last = std::min<std::size_t>(static_cast<std::size_t>(codeStart), lines.size() - 1);
    for (std::size_t i = 0; i <= last; ++i) {
      const std::string_view line = lines[i];
      // A UNIT or IMPLEMENT header switches the unit that later names are keyed under; lines
      // before any header are keyed under SYSTEM.
      if (StartsWithUpper(line, "UNIT")) {
        TSymbolCursor c{line, 4};
        unit = SymWord(c);
      } else if (StartsWithUpper(line, "IMPLEMENT")) {
        TSymbolCursor c{line, 9};
        unit = SymWord(c);
      }
      if (ContainsUpper(line, kRomMark)) AddNames(unit, UpperCaseAscii(line), static_cast<int32_t>(i));
    }
  }

  const std::vector<int32_t>* Lines(const std::string& unit, const std::string& name) const {
    const auto it = FLines.find(Key(unit, name));
    return it == FLines.end() ? nullptr : &it->second;
  }

 private:
  static std::string Key(std::string_view unit, std::string_view name) {
    return std::string(unit) + '\n' + std::string(name);
  }

  void AddNames(const std::string& unit, const std::string& upper, int32_t index) {
    // The word after each blank counts only when ", " follows it. In "CONST X, ROM, $0" both X and
    // ROM are keyed, while "$0" runs to the end of the line and is skipped.
    for (std::size_t blank = upper.find(' '); blank != std::string::npos; blank = upper.find(' ', blank + 1)) {
      std::size_t end = blank + 1;
      while (end < upper.size() && !EndsSymName(upper[end])) ++end;
      if (end + 1 >= upper.size() || upper[end] != ',' || upper[end + 1] != ' ') continue;
      std::vector<int32_t>& lines = FLines[Key(unit, std::string_view(upper).substr(blank + 1, end - blank - 1))];
      // Lines arrive in increasing order, so checking the back is enough to store a line once when
      // it holds the same name twice.
      if (lines.empty() || lines.back() != index) lines.push_back(index);
    }
  }

  std::unordered_map<std::string, std::vector<int32_t>> FLines;
};

bool MatchesRomConst(std::string_view line, const std::string& name) {
  // The index reflects the lines as they were before patching, so a candidate is checked again
  // against its current text.
  return ContainsUpper(line, kRomMark) && UpperCaseAscii(line).find(" " + name + ", ") != std::string::npos;
}

// The characters after the first "$" up to the next ";" (or the end) become the address.
std::string WithAddress(std::string_view source, int32_t address) {
  std::string line(source);
  const std::size_t dollar = line.find('$');
  // Without a ";" the rest of the line is replaced. For example, "X, ROM, $12; c" with 0x1A2B
  // becomes "X, ROM, $001A2B; c".
  std::size_t end = line.find(';', dollar + 1);
  if (end == std::string::npos) end = line.size();
  char digits[16];
  std::snprintf(digits, sizeof digits, "%06X", static_cast<unsigned>(address));
  line.replace(dollar + 1, end - dollar - 1, digits);
  return line;
}

void PatchRomAddresses(TSymbolFileLines& lines, int32_t codeStart, std::size_t firstSym) {
  // The index is built on demand, so a file without SYM records is never indexed. It is rebuilt
  // after a header line changes, because its unit name may change with it.
  std::unique_ptr<TRomConstIndex> index;  // built at the first SYM record
  for (std::size_t i = firstSym; i < lines.size(); ++i) {
    if (!lines[i].starts_with("SYM")) continue;
    TSymbolCursor c{lines[i], 3};
    const std::string unit(SymWord(c));
    const std::string name(SymWord(c));
    const int32_t address = NumberValue32(NumberToken(c));
    if (!index) index = std::make_unique<TRomConstIndex>(lines, codeStart);
    const auto* candidates = index->Lines(unit, name);
    if (!candidates) continue;
    // Only the first candidate that still matches takes the address.
    for (int32_t line : *candidates) {
      if (!MatchesRomConst(lines[line], name)) continue;
      lines.Replace(static_cast<std::size_t>(line), WithAddress(lines[line], address));
      // A unit header that held the address names another unit now.
      if (StartsWithUpper(lines[line], "UNIT") || StartsWithUpper(lines[line], "IMPLEMENT")) index.reset();
      break;
    }
  }
}

class TMemoryMapReader {
 public:
  TMemoryMapReader(TFlashMap& flash, TSymbolMessages& messages) : FFlash(flash), FMessages(messages) {}

  void Line(std::string_view line) {
    if (line.starts_with(".SECTION")) {
      Section(line);
    } else if (line.starts_with(".ROMSTART")) {
      FFlash.RomStart = Argument(line, 1).value;
      FFlash.BootApp = FFlash.RomStart > 0;
    } else if (line.starts_with(".ROMEND")) {
      // ROMEND is inclusive: an end of 0x1FFFF with a start of 0 gives a size of 0x20000.
      FFlash.RomSize = Sub32(Add32(Argument(line, 1).value, 1), FFlash.RomStart);
    } else if (line.starts_with(".ROMCONST")) {
      FFlash.RomConst = Argument(line, 1).value;
    }
  }

  // The boot area, when there is one, is the last entry.
  void Finish() {
    // Without a BOOT section, or with one of size 0, start equals end and no entry is added.
    if (FBootStart == FBootEnd) return;
    const int32_t bytes = Sub32(FBootEnd, FBootStart);
    if (Store(FNext, {FBootStart, FBootEnd, bytes, "Boot"})) FFlash.Total = Add32(FFlash.Total, bytes);
  }

 private:
  void Section(std::string_view line) {
    const int32_t start = Argument(line, 2).value;
    const int32_t size = Argument(line, 3).value;
    // EndAddr is inclusive: a start of 0x100 and a size of 0x20 give 0x11F.
    const tUsedRec entry{start, Sub32(Add32(start, size), 1), size, ""};
    const bool boot = line.find("BOOT") != std::string::npos;
    if (boot) {
      FBootStart = start;
      FBootEnd = Add32(start, size);
    }
    // The first section always becomes entry 1, labelled "Code", whatever its line says.
    if (FNext == 1) {
      FFlash.FlashUsing[1] = {entry.StartAddr, entry.EndAddr, size, "Code"};
      FFlash.Total = Add32(FFlash.Total, size);
      FNext = 2;
    } else if (line.find("VECTTABB") != std::string::npos) {
      if (Store(FNext, {entry.StartAddr, entry.EndAddr, size, "Boot Vectors"})) ++FNext;
    } else if (line.find("VECTTAB") != std::string::npos) {
      // The vector table is carved out of the first code section.
      FFlash.FlashUsing[0] = {entry.StartAddr, entry.EndAddr, size, "Vector Table"};
      // Entry 1 loses the table's bytes and starts just after it: a table at 0 of 0x40 bytes moves
      // the code start to 0x40. Total is left as it is.
      tUsedRec& code = FFlash.FlashUsing[1];
      code.Bytes = Sub32(code.Bytes, size);
      code.StartAddr = Add32(start, size);
    } else if (!boot) {
      if (Store(FNext, {entry.StartAddr, entry.EndAddr, size, Comment(line, start)})) {
        FFlash.Total = Add32(FFlash.Total, size);
        ++FNext;
      }
    }
  }

  std::string Comment(std::string_view line, int32_t start) const {
    // Sections below the ROMCONST address are code; above it the line's text chooses the label,
    // and a CONST line is labelled by six characters from column 9.
    if (start < FFlash.RomConst) return "Code";
    if (line.find("ROMC") != std::string::npos) return "ROMconst";
    if (line.find("CONST") != std::string::npos) return std::string(line.size() > 9 ? line.substr(9, 6) : "");
    return "Constants";
  }

  // False, with the excess reported once, past the last entry.
  bool Store(int32_t index, tUsedRec entry) {
    if (index >= kFlashEntries) {
      FMessages.LimitReached(TSymbolLimit::FlashEntries);
      return false;
    }
    FFlash.FlashUsing[index] = std::move(entry);
    return true;
  }

  TFlashMap& FFlash;
  TSymbolMessages& FMessages;
  int32_t FNext = 1;
  int32_t FBootStart = 0;
  int32_t FBootEnd = 0;
};

}  // namespace

int32_t ScanUnitFile(TSymbolFileLines& lines, TFlashMap& flash, TSymbolMessages& messages) {
  int32_t codeStart = 0;
  std::size_t firstSym = 0, mapStart = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.starts_with(".CODESTART")) codeStart = static_cast<int32_t>(i);
    if (codeStart <= 0) continue;
    if (firstSym == 0 && line.starts_with("SYM")) firstSym = i;
    if (line.starts_with(".ROMSTART") || line.starts_with(".ROMEND")) {
      mapStart = i;
      break;
    }
  }
  // Without .CODESTART nothing is patched and flash is left as it was given.
  if (codeStart == 0) return 0;
  if (firstSym > 0) PatchRomAddresses(lines, codeStart, firstSym);
  if (mapStart > 0) {
    TMemoryMapReader map(flash, messages);
    for (std::size_t i = mapStart; i < lines.size(); ++i) map.Line(lines[i]);
    map.Finish();
  }
  return codeStart;
}

}  // namespace zarvo
