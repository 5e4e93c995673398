/*
 * Builds the memory report's text lines from the compiler's list files. ReadListFile loads and
 * decodes a file, and each list function splits that text into lines and fields and lays the
 * entries out in fixed columns with NameField and PadTo. Each list starts with a header line; the
 * optimiser list ends with the total it removed, and the variable list puts a blank line between
 * its EEPROM and RAM parts.
 */
#include "core/report/MemoryLists.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/common/AtomicFile.h"
#include "core/common/NumberText.h"
#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "core/common/TextCodec.h"

namespace zarvo {
namespace {

// The routine name's column: the next field starts in column 33. A longer name is cut so a
// blank still separates it.
constexpr std::size_t kNameColumn = 32;
// The old size ends before column 42, where " -> " stands.
constexpr std::size_t kOldSizeColumn = 41;
// The ".sym" item: its memory letter from column 32, its address from column 48.
constexpr std::size_t kSymLetterColumn = 31;
// Column 48 counted from one is index 47.
constexpr std::size_t kSymAddressColumn = 47;
// Addresses are left-padded with zeros to this width so that comparing the strings orders them by
// length first: "96" becomes "00096" and sorts before "00100".
constexpr std::size_t kSymAddressWidth = 5;

// Only lengthens: a line already past the column stays as it is, so a long old size pushes " -> "
// to the right.
void PadTo(std::string& line, std::size_t column) {
  if (line.size() < column) line.append(column - line.size(), ' ');
}

std::string NameField(std::string_view name) {
  // A name of 32 or more characters is cut to 31, so a 40-character name becomes 31 characters
  // plus one blank.
  std::string field = name.size() >= kNameColumn ? std::string(name.substr(0, kNameColumn - 1)) : std::string(name);
  PadTo(field, kNameColumn);
  return field;
}

// Empty fields are kept: "a,,b" gives "a", "" and "b", and an empty line gives one empty field.
std::vector<std::string_view> Fields(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find(separator, start);
    fields.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

// Runs of blanks give empty fields, which are dropped, so "FUNC   x" gives two words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  for (std::string_view word : Fields(line, ' '))
    if (!Trim(word).empty()) words.push_back(Trim(word));
  return words;
}

// A routine of the symbol file with its start address and its size in bytes.
struct TRoutine {
  std::string name;
  int32_t start = 0;
  int32_t size = 0;
};

}  // namespace

std::optional<std::string> ReadListFile(const std::string& path) {
  std::optional<std::string> bytes = ReadWholeFile(NativePath(path));
  // Nothing when the file cannot be read or its bytes cannot be decoded as text.
  if (!bytes) return std::nullopt;
  std::optional<TDecodedText> decoded = DecodeText(*std::move(bytes));
  if (!decoded) return std::nullopt;
  return std::move(decoded->text);
}

std::vector<std::string> OptimiserListLines(std::string_view optText) {
  std::vector<std::string> out{">>>>>>> Project Procedures and Functions optimised [bytes] <<<<<<<<"};
  int64_t removed = 0;
  for (std::string_view line : SplitLineViews(optText)) {
    const std::vector<std::string_view> fields = Fields(line, ',');
    // Lines with fewer than three comma fields, such as blank lines, are skipped.
    if (fields.size() < 3) continue;
    const std::string_view oldText = Trim(fields[1]);
    const std::string_view newText = Trim(fields[2]);
    const int32_t oldSize = ParseInt32(oldText).value_or(0);
    // "REMOVED" in any letter case counts as 0. An unreadable new size counts as the old one and
    // adds nothing to the total, and an unreadable old size counts as 0.
    const int32_t newSize = EqualsNoCase(newText, "REMOVED") ? 0 : ParseInt32(newText).value_or(oldSize);
    // "Foo,120,80" adds 40 and "Bar,60,REMOVED" adds 60; the sum is kept in 64 bits.
    removed += int64_t{oldSize} - newSize;
    std::string entry = NameField(Trim(fields[0]));
    // The sizes are shown as the trimmed texts of the file, not as the parsed numbers.
    entry += oldText;
    PadTo(entry, kOldSizeColumn);
    entry += " -> ";
    entry += newText;
    out.push_back(std::move(entry));
  }
  out.emplace_back(">>>>>>> Optimiser removed total <<<<<<<<");
  out.push_back("        " + std::to_string(removed) + " bytes");
  return out;
}

std::vector<std::string> RoutineListLines(std::string_view symbolFileText) {
  const std::vector<std::string_view> lines = SplitLineViews(symbolFileText);
  // Without a ".CODESTART" line the search starts at the first line.
  std::size_t first = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (Trim(lines[i]) == ".CODESTART") {
      first = i;
      break;
    }
  // The file's last line closes it and is never a routine.
  const std::size_t last = lines.empty() ? 0 : lines.size() - 1;
  std::vector<TRoutine> routines;
  for (std::size_t i = first; i < last; ++i) {
    const std::vector<std::string_view> words = Words(lines[i]);
    // A routine line has at least four words: the second is its name, the fourth its start
    // address.
    if (words.size() < 4 || words[0] != "FUNC") continue;
    const std::optional<int32_t> start = ParseInt32(words[3]);
    if (!start) continue;
    // Its ENDFUNC, unless another routine begins first: a routine without one is left out.
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      const std::vector<std::string_view> end = Words(lines[j]);
      // A line without words also ends the search.
      if (end.empty() || end[0] == "FUNC") break;
      if (end[0] != "ENDFUNC") continue;
      // An ENDFUNC without a readable third word drops the routine as well.
      if (const std::optional<int32_t> endAddr = end.size() > 2 ? ParseInt32(end[2]) : std::nullopt)
        routines.push_back({std::string(words[1]), *start, *endAddr - *start + 2});
      break;
    }
  }
  // Stable, so names that are equal apart from letter case keep their file order.
  std::stable_sort(routines.begin(), routines.end(),
                   [](const TRoutine& a, const TRoutine& b) { return CompareNoCase(a.name, b.name) < 0; });
  std::vector<std::string> out{">>>>>>> Project Procedures and Functions [bytes] <<<<<<<<"};
  for (const TRoutine& r : routines) {
    char address[16];
    // Six upper-case hexadecimal digits: start 4660 gives "001234".
    std::snprintf(address, sizeof address, "%06X", static_cast<unsigned>(r.start));
    out.push_back(NameField(r.name) + "addr:  " + address + "    size: " + std::to_string(r.size));
  }
  return out;
}

std::vector<std::string> VariableListLines(std::string_view symText) {
  struct TItem {
    std::string address;
    std::string line;
  };
  std::vector<TItem> eeprom, ram;
  for (std::string_view line : SplitLineViews(symText)) {
    // A line that does not reach past the address column holds no address and is skipped.
    if (line.size() <= kSymAddressColumn) continue;
    std::string_view address = line.substr(kSymAddressColumn);
    // Leading blanks and zeros are removed and the address ends at the next blank; an all-zero
    // address becomes empty and is then padded to "00000".
    address.remove_prefix(std::min(address.find_first_not_of(" 0"), address.size()));
    address = address.substr(0, address.find(' '));
    std::string padded(kSymAddressWidth > address.size() ? kSymAddressWidth - address.size() : 0, '0');
    padded += address;
    // Only the first character matters: 'E' puts the line in the EEPROM list, anything else, even
    // an empty field, in the RAM list.
    const std::string_view memory = Trim(line.substr(kSymLetterColumn));
    (memory.starts_with('E') ? eeprom : ram).push_back({std::move(padded), std::string(line)});
  }
  std::vector<std::string> out{">>>>>>> EEprom vars and const <<<<<<<<"};
  auto list = [&out](std::vector<TItem>& items) {
    // Stable, so lines with the same address keep their file order.
    std::stable_sort(items.begin(), items.end(), [](const TItem& a, const TItem& b) { return a.address < b.address; });
    // Only a line given twice is left out: different items may share an address.
    for (std::size_t i = 0; i < items.size(); ++i) {
      bool repeated = false;
      // Looks back only over the run of equal addresses that the sort made adjacent: two identical
      // lines at "00100" show once, two different ones both show.
      for (std::size_t j = i; j-- > 0 && items[j].address == items[i].address && !repeated;)
        repeated = items[j].line == items[i].line;
      if (!repeated) out.push_back(items[i].line);
    }
  };
  list(eeprom);
  out.emplace_back();
  out.emplace_back(">>>>>>> Variables in RAM <<<<<<<<");
  list(ram);
  return out;
}

}  // namespace zarvo
