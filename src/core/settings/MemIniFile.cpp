/*
 * Loads an INI file into head lines and sections of TLine; a line that is not an entry keeps its
 * full text under an empty key. Reads search sections and keys without regard to letter case.
 * Writes change the first matching entry or insert a new one in place. Text rebuilds the file from
 * the same lines, so comments and blank lines come back. Nothing reaches the disk until
 * UpdateFile, which encodes in the format detected at load.
 */
#include "core/settings/MemIniFile.h"

#include <algorithm>

#include "core/common/AtomicFile.h"
#include "core/common/NumberText.h"
#include "core/common/Paths.h"
#include "core/common/Text.h"

namespace zarvo {

TMemIniFile::TMemIniFile(std::string fileName) : FFileName(std::move(fileName)), FFormat(NewFileFormat()) {
  // A file that is missing or fails to decode leaves the document empty, with the format a new
  // file gets.
  std::optional<std::string> bytes = ReadWholeFile(NativePath(FFileName));
  if (!bytes) return;
  std::optional<TDecodedText> decoded = DecodeText(std::move(*bytes));
  if (!decoded) return;
  FFormat = decoded->format;
  std::string_view rest = decoded->text;
  while (!rest.empty()) {
    const auto newline = rest.find('\n');
    std::string_view line = rest.substr(0, newline);
    // A text ending in a newline yields no empty final line, and Text ends every line with a
    // break, so the file's line structure comes back unchanged.
    rest = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view body = Trim(line);
    // A header needs '[' first and a ']' somewhere; the name is what lies between '[' and the last
    // ']', trimmed, so "[ Macro1 ] x" gives "Macro1".
    if (!body.empty() && body.front() == '[' && body.find(']') != std::string_view::npos) {
      FSections.push_back({std::string(Trim(body.substr(1, body.rfind(']') - 1))), {}});
      continue;
    }
    // Lines before any header go to FHead only to be written back; Find never searches them.
    std::vector<TLine>& lines = FSections.empty() ? FHead : FSections.back().lines;
    const auto equals = body.find('=');
    // Lines without "=", starting with "=" or starting with ";" are kept whole and untrimmed as
    // non-entries; body is non-empty whenever front() is reached.
    if (equals == std::string_view::npos || equals == 0 || body.front() == ';')
      lines.push_back({"", std::string(line)});
    else
      lines.push_back({std::string(Trim(body.substr(0, equals))), std::string(Trim(body.substr(equals + 1)))});
  }
}

std::optional<std::string_view> TMemIniFile::Find(std::string_view section, std::string_view key) const {
  // Duplicate sections are all searched in file order, and the first matching key wins.
  for (const TSection& s : FSections) {
    if (!EqualsNoCase(s.name, section)) continue;
    for (const TLine& line : s.lines)
      if (!line.key.empty() && EqualsNoCase(line.key, key)) return line.value;
  }
  return std::nullopt;
}

std::string TMemIniFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
  return std::string(Find(section, key).value_or(defaultValue));
}

int TMemIniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
  const std::optional<std::string_view> text = Find(section, key);
  if (!text) return defaultValue;
  // A value that ParseInt32 rejects falls back to the default, the same as a missing key.
  return ParseInt32(*text).value_or(defaultValue);
}

void TMemIniFile::WriteString(std::string_view section, std::string_view key, std::string_view rawValue) {
  // A name that could not be read back is refused; a line break in the value would end
  // the entry early and put the rest on a line of its own, so it becomes a space.
  const auto holdsBreak = [](std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; };
  section = Trim(section);
  key = Trim(key);
  // key.front() is reached only after the earlier test has ruled out an empty key.
  if (section.empty() || key.empty() || holdsBreak(section) || holdsBreak(key) ||
      key.find('=') != std::string_view::npos || key.front() == '[' || key.front() == ';')
    return;
  std::string value(rawValue);
  std::replace_if(
      value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');

  TSection* target = nullptr;
  for (TSection& s : FSections) {
    if (!EqualsNoCase(s.name, section)) continue;
    // A new key goes into the first matching section, but later duplicates are still searched for
    // an existing entry.
    if (!target) target = &s;
    for (TLine& line : s.lines)
      if (!line.key.empty() && EqualsNoCase(line.key, key)) {
        line.value = std::move(value);
        return;
      }
  }
  // An unknown section is appended at the end under the trimmed name as given.
  if (!target) target = &FSections.emplace_back(TSection{std::string(section), {}});
  // A new key goes after the section's last entry, before the blank lines that part it
  // from the next section.
  auto at = target->lines.end();
  while (at != target->lines.begin() && (at - 1)->key.empty() && Trim((at - 1)->value).empty()) --at;
  target->lines.insert(at, TLine{std::string(key), std::move(value)});
}

void TMemIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

std::string TMemIniFile::Text() const {
  const std::string_view lineBreak = LineBreak(FFormat.lineEnding);
  std::string text;
  auto add = [&](const std::vector<TLine>& lines) {
    for (const TLine& line : lines) {
      // Entries are written as key=value with no blanks around "=", whatever the spacing was in
      // the file.
      text += line.key.empty() ? line.value : line.key + "=" + line.value;
      text += lineBreak;
    }
  };
  add(FHead);
  for (const TSection& s : FSections) {
    text += "[" + s.name + "]";
    text += lineBreak;
    add(s.lines);
  }
  return text;
}

bool TMemIniFile::UpdateFile() const {
  // The whole text is built first and then encoded in the encoding found at load.
  return WriteFileAtomically(NativePath(FFileName), EncodeText(Text(), FFormat.encoding));
}

}  // namespace zarvo
