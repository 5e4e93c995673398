/*
 * Reads the code words of a listing into an address-to-word map and writes that map as Intel HEX
 * text. AssembleListing uses only lines that end in a "; $address: words" comment, records each
 * fault with its 1-based line number and carries on with the next line. IntelHexText walks the map
 * in its iteration order, packs contiguous words into data records of at most 16 bytes, and puts
 * an extended address record in front whenever the upper 16 address bits change.
 */
#include "Assembler.h"

#include <cstdio>

#include "SourceFiles.h"
#include "SystemLibrary.h"
#include "core/common/Text.h"

namespace zarvo::standin {

TAssembly AssembleListing(std::string_view listing) {
  TAssembly assembly;
  const std::vector<std::string_view> lines = SplitLines(listing);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    // Comment lines (the source lines, whatever they quote) start with ";"; code lines
    // carry their words in the comment at their end.
    if (Trim(line).starts_with(';')) continue;
    // rfind takes the last "; $" in the line, and comment + 2 skips "; ", so rest starts at "$",
    // e.g. "$0010: 1234 ABCD".
    const auto comment = line.rfind("; $");
    if (comment == std::string_view::npos) continue;
    const std::string_view rest = line.substr(comment + 2);
    const auto colon = rest.find(':');
    const auto address = colon == std::string_view::npos ? std::nullopt : ParseNumber(rest.substr(0, colon));
    // The address must lie in 0..kMaxCodeAddress-1 and be even, since each word fills two byte
    // addresses.
    if (!address || *address < 0 || *address >= kMaxCodeAddress || *address % 2 != 0) {
      assembly.faults.emplace_back(static_cast<int>(i) + 1, "bad code address");
      continue;
    }
    int64_t at = *address;
    std::string_view words = rest.substr(colon + 1);
    while (!words.empty()) {
      while (!words.empty() && words.front() == ' ') words.remove_prefix(1);
      if (words.empty()) break;
      const auto end = std::min(words.find(' '), words.size());
      // Each blank-separated word gets a "$" put in front so that it is read the same way as the
      // address; it has to fit in 16 bits.
      const auto word = ParseNumber("$" + std::string(words.substr(0, end)));
      if (!word || *word < 0 || *word > 0xFFFF) {
        assembly.faults.emplace_back(static_cast<int>(i) + 1, "bad code word");
        break;
      }
      // Words running past the limit end the line with a fault; the words before them stay stored.
      if (at >= kMaxCodeAddress) {
        assembly.faults.emplace_back(static_cast<int>(i) + 1, "bad code address");
        break;
      }
      // An overlap is reported, but the later word still replaces the earlier one.
      if (assembly.words.contains(at)) assembly.faults.emplace_back(static_cast<int>(i) + 1, "code overlaps");
      assembly.words[at] = static_cast<uint16_t>(*word);
      // "; $0010: 1234 ABCD" stores the 0x1234 word at 0x10 and the 0xABCD word at 0x12.
      at += 2;
      words.remove_prefix(end);
    }
  }
  return assembly;
}

namespace {

// A record is ":", the byte count, a 16-bit address, the type, the data bytes and a checksum that
// makes the sum of all these bytes 0 mod 256; the end record ":00000001FF" sums to 1, so its
// checksum is 0xFF.
std::string Record(int64_t address, uint8_t type, const std::vector<uint8_t>& data) {
  char text[16];
  std::string out = ":";
  unsigned sum = static_cast<unsigned>(data.size()) + ((address >> 8) & 0xFF) + (address & 0xFF) + type;
  std::snprintf(text, sizeof text, "%02X%04X%02X", static_cast<unsigned>(data.size()),
                static_cast<unsigned>(address & 0xFFFF), type);
  out += text;
  for (uint8_t b : data) {
    std::snprintf(text, sizeof text, "%02X", b);
    out += text;
    sum += b;
  }
  std::snprintf(text, sizeof text, "%02X\r\n", (0x100 - (sum & 0xFF)) & 0xFF);
  return out + text;
}

}  // namespace

std::string IntelHexText(const TAssembly& assembly) {
  std::string out;
  std::vector<uint8_t> data;
  int64_t start = -1, next = -1, segment = 0;
  // Emits the pending bytes as one data record starting at start, then empties the buffer.
  auto flush = [&] {
    if (!data.empty()) out += Record(start, 0, data);
    data.clear();
  };
  for (const auto& [address, word] : assembly.words) {
    // Data records carry only 16 address bits, so a change in the upper bits first flushes, then
    // emits a type 4 record holding them; segment starts at 0, so addresses below 0x10000 need
    // none.
    if ((address >> 16) != segment) {
      flush();
      segment = address >> 16;
      out += Record(0, 4, {static_cast<uint8_t>(segment >> 8), static_cast<uint8_t>(segment)});
    }
    // A gap in the addresses or a full 16-byte buffer starts a new record at this address.
    if (address != next || data.size() >= 16) {
      flush();
      start = address;
    }
    // Low byte first, then high byte.
    data.push_back(static_cast<uint8_t>(word & 0xFF));
    data.push_back(static_cast<uint8_t>(word >> 8));
    next = address + 2;
  }
  flush();
  // The end-of-file record is appended after the last data record.
  return out + ":00000001FF\r\n";
}

}  // namespace zarvo::standin
