/*
 * Reads the line-based system library description into devices and common entries. Each non-blank
 * line that does not start with ";" is split on spaces and tabs and handled by its first word. A
 * "device" line opens a device that later "vectors", "var" and "const" lines fill, until a bare
 * "library" line returns to the common part. Lines of no known form or with a bad value go to
 * faults with their 1-based number, and the parse goes on.
 */
#include "SystemLibrary.h"

#include <charconv>

#include "SourceFiles.h"
#include "core/common/Text.h"

namespace zarvo::standin {

// The sign comes before the base prefix: "-$10" gives -16, while "$-10" fails. An empty digit part
// such as "$" fails, and from_chars must consume every character, so "12ab" fails too. Values
// above the signed range wrap: "$FFFFFFFFFFFFFFFF" gives -1.
std::optional<int64_t> ParseNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (!text.empty() && text[0] == '$') base = 16;
  if (!text.empty() && text[0] == '%') base = 2;
  if (base != 10) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Negated as an unsigned number: "-$8000000000000000" is the smallest value, not an overflow.
  return static_cast<int64_t>(negative ? 0 - value : value);
}

// The first device of that name wins when the description lists it twice.
const TDevice* TSystemLibrary::Device(std::string_view name) const {
  for (const TDevice& device : devices)
    if (EqualsNoCase(device.name, name)) return &device;
  return nullptr;
}

namespace {

// Only runs of spaces and tabs separate words, so no empty word is ever returned.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// "key=value" settings of a device line.
bool DeviceSetting(TDevice& device, std::string_view setting) {
  const auto eq = setting.find('=');
  if (eq == std::string_view::npos) return false;
  const std::string_view key = setting.substr(0, eq), value = setting.substr(eq + 1);
  if (key == "xmega") {
    device.xmega = value == "yes";
    return value == "yes" || value == "no";
  }
  if (key == "ram") {
    const auto dash = value.find('-');
    if (dash == std::string_view::npos) return false;
    const auto first = ParseNumber(value.substr(0, dash)), last = ParseNumber(value.substr(dash + 1));
    if (!first || !last) return false;
    device.ramStart = *first;
    device.ramEnd = *last;
    return true;
  }
  const auto number = ParseNumber(value);
  if (!number) return false;
  if (key == "flash")
    device.flash = *number;
  else if (key == "eeprom")
    device.eeprom = *number;
  else if (key == "clock")
    device.clock = *number;
  else if (key == "vcc")
    device.vcc = *number;
  else
    return false;
  return true;
}

}  // namespace

TSystemLibrary ParseSystemLibrary(std::string_view text) {
  TSystemLibrary library;
  TDevice* device = nullptr;  // nullptr: the library part
  const std::vector<std::string_view> lines = SplitLines(text);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const int lineNumber = static_cast<int>(index) + 1;
    const std::string_view line = Trim(lines[index]);
    if (line.empty() || line[0] == ';') continue;
    const std::vector<std::string_view> words = Words(line);
    const std::string_view what = words[0];
    bool ok = true;
    if (what == "device" && words.size() >= 2) {
      library.devices.push_back({});
      device = &library.devices.back();
      device->name = words[1];
      device->line = lineNumber;
      // Every setting is tried even after one fails. Placing the call before "&& ok" keeps it from
      // being short-circuited.
      for (std::size_t w = 2; w < words.size(); ++w) ok = DeviceSetting(*device, words[w]) && ok;
    } else if (what == "vectors" && device) {
      for (std::size_t w = 1; w < words.size(); ++w) device->vectors.emplace_back(words[w]);
    } else if (what == "library" && words.size() == 1) {
      device = nullptr;
    } else if ((what == "var" || what == "const") && words.size() == 4) {
      TSystemEntry entry;
      entry.kind = what == "var" ? TSystemEntry::Kind::Var : TSystemEntry::Kind::Const;
      entry.name = words[1];
      entry.keyword = UpperCaseAscii(words[2]);
      const auto value = ParseNumber(words[3]);
      entry.value = value.value_or(0);
      entry.line = lineNumber;
      ok = value.has_value();
      if (ok) (device ? device->registers : library.common).push_back(entry);
    } else if ((what == "proc" || what == "func") && words.size() >= 3) {
      TSystemEntry entry;
      entry.kind = what == "proc" ? TSystemEntry::Kind::Proc : TSystemEntry::Kind::Func;
      entry.name = words[1];
      // The rest of the line from the third word on, with its inner spacing kept. Proc and func
      // lines always join the common part, even inside a device.
      entry.declText = Trim(line.substr(static_cast<std::size_t>(words[2].data() - line.data())));
      entry.line = lineNumber;
      library.common.push_back(entry);
    } else {
      ok = false;
    }
    if (!ok) library.faults.emplace_back(lineNumber, std::string(line));
  }
  return library;
}

}  // namespace zarvo::standin
