#pragma once
// The keyboard macro file of a language ("VOZeza.macro" for "VOZeza.pas"): sections
// "Macro1" to "Macro19", each with a key combination ("HotKey") and a text ("Mac") kept on
// one line. The INI form drops leading blanks and cannot hold line breaks, so a text is
// stored with its line breaks as "ÿ" and, when it begins with a blank, a "þ" in front.
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/IniEditor.h"

namespace zarvo {

inline constexpr int kMaxMacros = 19;
inline constexpr std::size_t kMaxMacroTextLength = 80;
inline constexpr std::string_view kMacroLineBreak = "\xC3\xBF";     // ÿ
inline constexpr std::string_view kMacroLeadingBlank = "\xC3\xBE";  // þ

struct TMacroItem {
  std::string HotKey;  // as KeyText writes it: "Ctrl+Shift+B"
  std::string Text;    // lines separated by CR LF
};

// The text as the file holds it, and back (every stored line break comes back as CR LF).
std::string EncodeMacroText(std::string_view text);
std::string DecodeMacroText(std::string_view value);

// A text holding either marker would not read back as it was written.
bool HoldsMacroMarker(std::string_view text);

// The language's name with its extension replaced by ".macro".
std::string MacroFileName(const std::string& language);

// Where the macros of a language are read and written: the program folder while it can be
// written; else the user's data folder, read from the program folder until the user has
// a file of his own there.
struct TMacroFilePaths {
  std::string read;
  std::string write;
};
TMacroFilePaths MacroFilePaths(const std::string& homePath, const std::string& dataFolder, const std::string& language);

// The macros with both a key and a text, in the order of their sections.
std::vector<TMacroItem> ReadMacros(const TIniEditor& ini);

// Writes the rows with both a key and a text to "Macro1" upwards without gaps and erases
// every macro section after them, so a cleared row does not come back on the next load.
// False when the file could not be written.
bool WriteMacros(TIniEditor& ini, const std::vector<TMacroItem>& rows);

}  // namespace zarvo
