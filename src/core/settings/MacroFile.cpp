/*
 * Stores keyboard macros in an INI file, one numbered section per macro. A macro text is encoded
 * onto one line, with marker sequences standing for a leading blank and for each line break, and
 * decoded back with CR LF breaks. ReadMacros and WriteMacros map rows onto the sections up to
 * kMaxMacros. MacroFilePaths and MacroFileName choose which file a language's macros are read from
 * and written to.
 */
#include "core/settings/MacroFile.h"

#include <filesystem>

#include "core/common/Paths.h"

namespace zarvo {
namespace {

std::string SectionOf(int number) { return "Macro" + std::to_string(number); }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string EncodeMacroText(std::string_view text) {
  std::string value;
  // Only the first character is tested: a space or tab there gets the marker in front, so "  a" is
  // stored as the marker followed by "  a", and decoding strips it first.
  if (!text.empty() && IsBlank(text.front())) value += kMacroLeadingBlank;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // CR LF is one line break; a lone CR or LF is one too.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      value += kMacroLineBreak;
    } else {
      value += text[i];
    }
  }
  return value;
}

std::string DecodeMacroText(std::string_view value) {
  if (value.starts_with(kMacroLeadingBlank)) value.remove_prefix(kMacroLeadingBlank.size());
  std::string text;
  for (std::size_t pos = 0;;) {
    const std::size_t mark = value.find(kMacroLineBreak, pos);
    // With no further mark, npos takes the rest of the value; each mark found adds CR LF, so "a",
    // mark, "b" decodes to "a\r\nb".
    text += value.substr(pos, mark == std::string_view::npos ? std::string_view::npos : mark - pos);
    if (mark == std::string_view::npos) return text;
    text += "\r\n";
    pos = mark + kMacroLineBreak.size();
  }
}

bool HoldsMacroMarker(std::string_view text) {
  return text.find(kMacroLineBreak) != std::string_view::npos ||
         text.find(kMacroLeadingBlank) != std::string_view::npos;
}

std::string MacroFileName(const std::string& language) {
  const std::string name = FileNameOf(language);
  const std::size_t dot = name.rfind('.');
  // A dot at position 0 is not taken as an extension: ".pas" gives ".pas.macro", while "x.pas"
  // gives "x.macro".
  return (dot == std::string::npos || dot == 0 ? name : name.substr(0, dot)) + ".macro";
}

TMacroFilePaths MacroFilePaths(const std::string& homePath, const std::string& dataFolder,
                               const std::string& language) {
  const std::string name = MacroFileName(language);
  const std::string home = WithTrailingSeparator(homePath) + name;
  // A writable program folder serves for both reading and writing; otherwise writes go to the data
  // folder, and reads use it only once a file exists there.
  if (IsWritableFolder(homePath)) return {home, home};
  const std::string own = WithTrailingSeparator(dataFolder) + name;
  return {FileExists(own) ? own : home, own};
}

std::vector<TMacroItem> ReadMacros(const TIniEditor& ini) {
  const TIniSnapshot file = ini.Snapshot();
  std::vector<TMacroItem> items;
  for (int a = 1; a <= kMaxMacros; ++a) {
    TMacroItem item{file.ReadStr(SectionOf(a), "HotKey", ""), DecodeMacroText(file.ReadStr(SectionOf(a), "Mac", ""))};
    // A section missing either value is skipped, so gaps in the numbering only shorten the list.
    if (!item.HotKey.empty() && !item.Text.empty()) items.push_back(std::move(item));
  }
  return items;
}

bool WriteMacros(TIniEditor& ini, const std::vector<TMacroItem>& rows) {
  TIniBatch batch;
  int a = 1;
  for (const TMacroItem& row : rows) {
    // Skipped rows take no number, so the sections stay contiguous; rows beyond kMaxMacros are
    // dropped without notice.
    if (row.HotKey.empty() || row.Text.empty() || a > kMaxMacros) continue;
    // Erasing before writing removes any other keys the section held.
    batch.EraseSection(SectionOf(a));
    batch.WriteStr(SectionOf(a), "HotKey", row.HotKey);
    batch.WriteStr(SectionOf(a), "Mac", EncodeMacroText(row.Text));
    ++a;
  }
  // Erases every remaining number, so three rows written over a file of five leave no Macro4 or
  // Macro5.
  for (; a <= kMaxMacros; ++a) batch.EraseSection(SectionOf(a));
  // A file in the user's data folder may be the first one there.
  std::error_code ec;
  const std::string folder = FolderOf(ini.ResolvedPath());
  // A failure to create the folder goes to ec and is ignored; Apply reports whether the write
  // itself failed.
  if (!folder.empty()) std::filesystem::create_directories(NativePath(folder), ec);
  return ini.Apply(batch);
}

}  // namespace zarvo
