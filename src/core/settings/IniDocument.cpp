/*
 * Parses an INI text once into a list of line views and edits that list, so Text writes back every
 * untouched line exactly as it was read. Lines from the constructor point into FSource and lines
 * made by edits point into FAddedLines. Lookups go through FindSection and FindKey, which take the
 * first case-insensitive match. Every edit finds section ranges afresh rather than storing them,
 * so insertions and erasures leave no stale index behind.
 */
#include "core/settings/IniDocument.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "core/common/Text.h"

namespace zarvo {

namespace {
bool HoldsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

std::size_t CountLines(std::string_view text) {
  // This is an upper bound for reserve: "a\nb\n" counts 3, though the constructor makes only 2
  // lines.
  std::size_t count = 1;
  for (const char *p = text.data(), *end = p + text.size();
       (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr; ++p)
    ++count;
  return count;
}

// Names in the order given, a name that recurs in any letter case kept once.
std::vector<std::string> WithoutDuplicates(const std::vector<std::string_view>& names) {
  std::vector<std::string> unique;
  // The set holds views compared by TNoCaseLess, so "Main" after "MAIN" is dropped and the first
  // spelling is the one returned.
  std::set<std::string_view, TNoCaseLess> seen;
  for (std::string_view name : names)
    if (!name.empty() && seen.insert(name).second) unique.emplace_back(name);
  return unique;
}
}  // namespace

TIniDocument::TIniDocument(std::string text) : FSource(std::move(text)) {
  FLines.reserve(CountLines(FSource));
  std::string_view rest = FSource;
  while (!rest.empty()) {
    const auto newline = rest.find('\n');
    std::string_view line = rest.substr(0, newline);
    // A final line break leaves rest empty, so no empty last line is added; empty text gives no
    // lines at all.
    rest = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);
    // A line ending in "\r\n" loses the "\r", so the line ending is never part of a view.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    FLines.push_back(ParseLine(line));
  }
}

TIniDocument::TLine TIniDocument::ParseLine(std::string_view text) {
  TLine line{text, TLineKind::Other, {}, {}};
  const std::string_view body = Trim(text);
  if (body.empty() || body.front() == ';') return line;
  if (body.front() == '[') {
    // The name runs to the last "]", so a name may itself hold one.
    const auto close = body.rfind(']');
    if (close != std::string_view::npos) {
      line.kind = TLineKind::Section;
      // For "[ a]b ]" the name is "a]b"; a "[" with no "]" stays Other, and "[]" yields an empty
      // name that FindSection never matches.
      line.name = Trim(body.substr(1, close - 1));
    }
    return line;
  }
  const auto equals = body.find('=');
  if (equals == std::string_view::npos) return line;
  line.kind = TLineKind::Entry;
  // Only the first "=" splits, so "k=a=b" gives key k and value "a=b".
  line.name = Trim(body.substr(0, equals));
  line.value = Trim(body.substr(equals + 1));
  // A value wrapped in double quotes reads without them; a lone quote character stays.
  if (line.value.size() >= 2 && line.value.front() == '"' && line.value.back() == '"')
    line.value = line.value.substr(1, line.value.size() - 2);
  return line;
}

TIniDocument::TLine TIniDocument::NewLine(std::string text) {
  FAddedLines.push_back(std::move(text));
  // The line is parsed from the stored copy, because text's buffer has been moved away.
  return ParseLine(FAddedLines.back());
}

std::optional<TIniDocument::TSectionRange> TIniDocument::FindSection(std::string_view name, std::size_t from) const {
  name = Trim(name);
  if (name.empty()) return std::nullopt;
  const auto isHeader = [](const TLine& line) { return line.kind == TLineKind::Section; };
  for (std::size_t i = from; i < FLines.size(); ++i) {
    if (!isHeader(FLines[i]) || !EqualsNoCase(FLines[i].name, name)) continue;
    // The section runs to the next header or the end of the file, so blank and comment lines
    // before the next header belong to it.
    const auto next = std::find_if(FLines.begin() + i + 1, FLines.end(), isHeader);
    return TSectionRange{i, static_cast<std::size_t>(next - FLines.begin())};
  }
  return std::nullopt;
}

std::optional<std::size_t> TIniDocument::FindKey(const TSectionRange& range, std::string_view key) const {
  key = Trim(key);
  if (key.empty()) return std::nullopt;
  for (std::size_t i = range.header + 1; i < range.end; ++i)
    if (FLines[i].kind == TLineKind::Entry && EqualsNoCase(FLines[i].name, key)) return i;
  return std::nullopt;
}

std::optional<std::string_view> TIniDocument::Value(std::string_view section, std::string_view key) const {
  const auto range = FindSection(section);
  if (!range) return std::nullopt;
  const auto index = FindKey(*range, key);
  if (!index) return std::nullopt;
  return FLines[*index].value;
}

std::vector<std::string> TIniDocument::SectionNames() const {
  std::vector<std::string_view> names;
  for (const TLine& line : FLines)
    if (line.kind == TLineKind::Section) names.push_back(line.name);
  return WithoutDuplicates(names);
}

std::vector<std::string> TIniDocument::KeyNames(std::string_view section) const {
  std::vector<std::string_view> names;
  if (const auto range = FindSection(section))
    for (std::size_t i = range->header + 1; i < range->end; ++i)
      if (FLines[i].kind == TLineKind::Entry) names.push_back(FLines[i].name);
  return WithoutDuplicates(names);
}

bool TIniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  section = Trim(section);
  key = Trim(key);
  // Refused names leave the document unchanged; key.front() is read only after the empty check has
  // passed.
  if (section.empty() || key.empty() || HoldsLineBreak(section) || HoldsLineBreak(key) ||
      key.find('=') != std::string_view::npos || key.front() == '[' || key.front() == ';')
    return false;
  std::string text = std::string(key) + "=" + std::string(value);
  // Key and value are joined before the replace, so a value "a\r\nb" is stored as "a  b" on one
  // line.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');

  const auto range = FindSection(section);
  if (!range) {
    // A new section goes to the end of the file, set off by a blank line.
    if (!FLines.empty() && !Trim(FLines.back().text).empty()) FLines.push_back(NewLine(""));
    FLines.push_back(NewLine("[" + std::string(section) + "]"));
    FLines.push_back(NewLine(std::move(text)));
    return true;
  }
  if (const auto index = FindKey(*range, key)) {
    // Replaced in place, keeping the key's spelling in the file.
    TLine& line = FLines[*index];
    // Writing key "appleft" with value 10 over the line "AppLeft = 5" gives "AppLeft=10"; a line
    // that already reads exactly as built returns false, so no write follows.
    text.replace(0, key.size(), line.name);
    if (text == line.text) return false;
    line = NewLine(std::move(text));
    return true;
  }
  // A new key follows the section's last entry, ahead of blank lines and comments that
  // introduce the next section.
  std::size_t insertAt = range->header + 1;
  // With the header at 3, entries at 4 and 5, a blank line at 6, a comment at 7 and the next
  // header at 8, insertAt becomes 6; a section with no entries gets the key right after its
  // header.
  for (std::size_t i = range->header + 1; i < range->end; ++i)
    if (FLines[i].kind == TLineKind::Entry) insertAt = i + 1;
  FLines.insert(FLines.begin() + insertAt, NewLine(std::move(text)));
  return true;
}

bool TIniDocument::EraseSection(std::string_view section) {
  bool erased = false;
  // After an erase, the next section has moved up to range->header, so the search resumes from
  // there rather than past it.
  for (auto range = FindSection(section); range; range = FindSection(section, range->header)) {
    FLines.erase(FLines.begin() + range->header, FLines.begin() + range->end);
    erased = true;
  }
  return erased;
}

bool TIniDocument::EraseKey(std::string_view section, std::string_view key) {
  const auto range = FindSection(section);
  key = Trim(key);
  if (!range || key.empty()) return false;
  const auto first = FLines.begin() + range->header + 1;
  const auto last = FLines.begin() + range->end;
  // Every entry of that key in the first section is removed, both copies of a doubled key for
  // instance; remove_if keeps the rest in their order.
  const auto kept = std::remove_if(
      first, last, [&](const TLine& line) { return line.kind == TLineKind::Entry && EqualsNoCase(line.name, key); });
  if (kept == last) return false;
  FLines.erase(kept, last);
  return true;
}

std::string TIniDocument::Text(std::string_view lineBreak) const {
  std::size_t size = 0;
  // Every line gets lineBreak, the last one included, so an edited file always ends with one.
  for (const TLine& line : FLines) size += line.text.size() + lineBreak.size();
  std::string text;
  text.reserve(size);
  for (const TLine& line : FLines) {
    text += line.text;
    text += lineBreak;
  }
  return text;
}

}  // namespace zarvo
