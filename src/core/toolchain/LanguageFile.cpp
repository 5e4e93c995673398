/*
 * Reads, edits and writes language files, whose lines pair a syntax word with an attribute number
 * that packs colour and style bits. TLanguageList keeps the non-blank lines sorted without regard
 * to case. LoadFromFile sorts once, Store first removes any line of the same word and then inserts
 * at the sorted position, and SaveToFile writes the lines back in the encoding and line ending
 * they were read with. TDictionary only records the chosen file and its source extension.
 */
#include "core/toolchain/LanguageFile.h"

#include <algorithm>

#include "core/common/AtomicFile.h"
#include "core/common/NumberText.h"
#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "core/editor/FileKinds.h"

namespace zarvo {
namespace {
constexpr uint32_t kColourMask = 0xFFFFFF;
constexpr uint32_t kItalicBit = 1u << 24;
constexpr uint32_t kBoldBit = 1u << 25;
constexpr uint32_t kCaseBit = 1u << 28;

bool LineLess(const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; }
}  // namespace

TWordStyle DecodeAttribute(int32_t attribute) {
  const auto bits = static_cast<uint32_t>(attribute);
  TWordStyle style;
  style.colour = bits & kColourMask;
  style.italic = (bits & kItalicBit) != 0;
  // Bold and italic never both come out, because bit 25 counts only when bit 24 is clear; bits 26,
  // 27 and 29 to 31 are ignored.
  style.bold = !style.italic && (bits & kBoldBit) != 0;
  style.matchCase = (bits & kCaseBit) != 0;
  return style;
}

int32_t EncodeAttribute(const TWordStyle& style) {
  // Example: case and bold with colour 0x0000FF give (16 + 2) x 2^24 + 255 = 301990143.
  const int32_t flags = (style.matchCase ? 16 : 0) + (style.italic ? 1 : style.bold ? 2 : 0);
  return flags * (1 << 24) + static_cast<int32_t>(style.colour & kColourMask);
}

TLanguageItem ParseLanguageLine(std::string_view line) {
  TLanguageItem item;
  const auto bar = line.find('|');
  item.word = std::string(Trim(line.substr(0, bar)));
  if (bar == std::string_view::npos) return item;
  const std::string_view rest = line.substr(bar + 1);
  // A missing or unconvertible attribute yields 0. "begin | 302 | x" gives the word "begin" and
  // the attribute 302.
  item.attribute = ParseInt32(Trim(rest.substr(0, rest.find('|')))).value_or(0);
  return item;
}

std::string LanguageFileName(const std::string& homePath, const std::string& language) {
  return homePath + language + ".lng";
}

bool TLanguageList::LoadFromFile(const std::string& path) {
  // The list is cleared first, so a failed read leaves it empty.
  FLines.clear();
  std::optional<std::string> bytes = ReadWholeFile(NativePath(path));
  std::optional<TDecodedText> decoded = bytes ? DecodeText(*std::move(bytes)) : std::nullopt;
  if (!decoded) return false;
  FFormat = decoded->format;
  std::string_view text = decoded->text;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // CRLF lines lose their carriage return; saving uses the remembered line ending instead.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!Trim(line).empty()) FLines.emplace_back(line);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  // The sort is stable, so lines that differ only in letter case keep their file order.
  std::stable_sort(FLines.begin(), FLines.end(), LineLess);
  return true;
}

bool TLanguageList::SaveToFile(const std::string& path) const {
  std::string text;
  for (const std::string& line : FLines) text += line + std::string(LineBreak(FFormat.lineEnding));
  return WriteFileAtomically(NativePath(path), EncodeText(text, FFormat.encoding));
}

std::vector<std::string> TLanguageList::Words() const {
  std::vector<std::string> words;
  for (const std::string& line : FLines) words.push_back(ParseLanguageLine(line).word);
  return words;
}

std::optional<TLanguageItem> TLanguageList::Find(std::string_view word) const {
  for (const std::string& line : FLines) {
    TLanguageItem item = ParseLanguageLine(line);
    // The first match in sorted order wins, and both words are trimmed before they are compared.
    if (EqualsNoCase(item.word, Trim(word))) return item;
  }
  return std::nullopt;
}

void TLanguageList::Store(std::string_view word, int32_t attribute) {
  const std::string_view trimmed = Trim(word);
  if (trimmed.empty()) return;
  // Removing first keeps one line per word. upper_bound places the new line after any lines that
  // compare equal to it.
  Remove(trimmed);
  std::string line = std::string(trimmed) + " | " + std::to_string(attribute);
  FLines.insert(std::upper_bound(FLines.begin(), FLines.end(), line, LineLess), std::move(line));
}

void TLanguageList::Remove(std::string_view word) {
  std::erase_if(FLines,
                [&](const std::string& line) { return EqualsNoCase(ParseLanguageLine(line).word, Trim(word)); });
}

void TDictionary::LoadFile(const std::string& fileName) {
  LangFName = fileName;
  const std::string name = FileNameOf(fileName);
  // "VOZeza.pas.lng": the extension in front of ".lng" is the source files' one.
  FileExt = UpperExtension(name.substr(0, name.size() - UpperExtension(name).size()));
}

}  // namespace zarvo
