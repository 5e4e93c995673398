/*
 * Reads and writes the lexer library. LoadFromFile parses the INI-like text line by line into a
 * list of styles and a list of key bindings. ToText writes both lists back in the same form, and
 * SaveToFile stores that text. SetStyle and SetKeyBinding set the modified mark; Clear, loading
 * and a successful save reset it.
 */
#include "core/editor/LexerLibrary.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/common/AtomicFile.h"
#include "core/common/Paths.h"
#include "core/common/Text.h"

namespace zarvo {
namespace {

constexpr const char* kStylePrefix = "Style ";
constexpr const char* kKeysSection = "Keys";

// The whole text must be one decimal int32; empty text, trailing characters or an out-of-range
// value fail.
bool ParseInt(const std::string& text, int32_t& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// Any letter case is read. BoolText writes "True" and "False", which read back here.
bool ParseBool(const std::string& text, bool& value) {
  const std::string upper = UpperCaseAscii(text);
  if (upper != "TRUE" && upper != "FALSE") return false;
  value = upper == "TRUE";
  return true;
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

// Splits "a|b|c" into exactly three fields.
bool SplitBinding(const std::string& text, TKeyBinding& binding) {
  // Only the first two bars split, so further bars stay in the category. Fields may be empty.
  const auto a = text.find('|');
  const auto b = a == std::string::npos ? a : text.find('|', a + 1);
  if (b == std::string::npos) return false;
  binding.keys = std::string(Trim(text.substr(0, a)));
  binding.name = std::string(Trim(text.substr(a + 1, b - a - 1)));
  binding.category = std::string(Trim(text.substr(b + 1)));
  return true;
}

}  // namespace

void TLexerLibrary::Clear() {
  FStyles.clear();
  FKeys.clear();
  FModified = false;
}

void TLexerLibrary::LoadFromFile(const std::string& path) {
  // The library is cleared first, so a file that cannot be opened also leaves it empty.
  Clear();
  std::ifstream in(NativePath(path), std::ios::binary);
  if (!in) throw std::runtime_error("Cannot read the lexer library " + path);
  // Every parse error empties the library before throwing, so no half-read library remains.
  const auto fail = [&](int line, const std::string& why) {
    Clear();
    throw std::runtime_error(path + " (" + std::to_string(line) + "): " + why);
  };

  enum class Section { None, Style, Keys } section = Section::None;
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // A UTF-8 byte order mark is dropped from the first line only.
    if (lineNo == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
    const std::string line = std::string(Trim(raw));
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[') {
      if (line.back() != ']') fail(lineNo, "unterminated section header");
      const std::string name = std::string(Trim(line.substr(1, line.size() - 2)));
      if (name == kKeysSection) {
        section = Section::Keys;
      } else if (name.rfind(kStylePrefix, 0) == 0) {
        // For "[Style Pascal.Comment]" the id is "Pascal.Comment". The first dot splits it into
        // lexer "Pascal" and style "Comment", and "A.B.C" gives style "B.C".
        const std::string id = std::string(Trim(name.substr(6)));
        const auto dot = id.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == id.size())
          fail(lineNo, "a style section is named [Style Lexer.Style]");
        FStyles.push_back({id.substr(0, dot), id.substr(dot + 1)});
        section = Section::Style;
      } else {
        fail(lineNo, "unknown section [" + name + "]");
      }
      continue;
    }
    // The line splits at the first "=", so a value may hold further ones.
    const auto eq = line.find('=');
    if (eq == std::string::npos) fail(lineNo, "expected key=value");
    const std::string key = std::string(Trim(line.substr(0, eq)));
    const std::string value = std::string(Trim(line.substr(eq + 1)));
    if (section == Section::Style) {
      // Section::Style is set only after a push, so back() always exists. The new entry starts at
      // -1 and false until its keys fill it.
      TLexerStyle& s = FStyles.back();
      bool ok = false;
      if (key == "Color")
        ok = ParseInt(value, s.color);
      else if (key == "Background")
        ok = ParseInt(value, s.background);
      else if (key == "Bold")
        ok = ParseBool(value, s.bold);
      else if (key == "Italic")
        ok = ParseBool(value, s.italic);
      else if (key == "Underline")
        ok = ParseBool(value, s.underline);
      // An unknown key leaves ok false and fails too.
      if (!ok) fail(lineNo, "bad style value " + key + "=" + value);
    } else if (section == Section::Keys) {
      TKeyBinding binding;
      // Both the number and the three bar-separated fields must parse, so "888=Ctrl+D" without
      // bars fails.
      if (!ParseInt(key, binding.command) || !SplitBinding(value, binding))
        fail(lineNo, "a key line reads command=keys|name|category");
      FKeys.push_back(binding);
    } else {
      fail(lineNo, "value outside a section");
    }
  }
}

std::string TLexerLibrary::ToText() const {
  std::ostringstream out;
  // The leading ";" line is skipped as a comment when read back. Every style is written with all
  // five values, and [Keys] is written even when empty.
  out << "; Zarvo32 lexer library: editor styles and key bindings\n";
  for (const auto& s : FStyles) {
    out << "\n[" << kStylePrefix << s.lexer << '.' << s.name << "]\n"
        << "Color=" << s.color << "\nBackground=" << s.background << "\nBold=" << BoolText(s.bold)
        << "\nItalic=" << BoolText(s.italic) << "\nUnderline=" << BoolText(s.underline) << '\n';
  }
  out << "\n[" << kKeysSection << "]\n";
  for (const auto& k : FKeys) out << k.command << '=' << k.keys << '|' << k.name << '|' << k.category << '\n';
  return out.str();
}

bool TLexerLibrary::SaveToFile(const std::string& path) {
  // The modified mark is cleared only when the write succeeds.
  if (!WriteFileAtomically(path, ToText())) return false;
  FModified = false;
  return true;
}

std::optional<TLexerStyle> TLexerLibrary::FindStyle(const std::string& lexer, const std::string& name) const {
  // Both names compare without letter case, and a copy of the first match is returned.
  for (const auto& s : FStyles)
    if (EqualsNoCase(s.lexer, lexer) && EqualsNoCase(s.name, name)) return s;
  return std::nullopt;
}

void TLexerLibrary::SetStyle(const TLexerStyle& style) {
  // The mark is set even when the new style equals the old one. A match is replaced whole,
  // including the spelling of its names.
  FModified = true;
  for (auto& s : FStyles)
    if (EqualsNoCase(s.lexer, style.lexer) && EqualsNoCase(s.name, style.name)) {
      s = style;
      return;
    }
  FStyles.push_back(style);
}

void TLexerLibrary::SetKeyBinding(const TKeyBinding& binding) {
  // Bindings are matched by command number only.
  FModified = true;
  for (auto& k : FKeys)
    if (k.command == binding.command) {
      k = binding;
      return;
    }
  FKeys.push_back(binding);
}

void TLexerLibrary::AddCommand(const TKeyBinding& binding) {
  // An existing binding wins, so keys read from the file are kept.
  for (const auto& k : FKeys)
    if (k.command == binding.command) return;
  FKeys.push_back(binding);
}

}  // namespace zarvo
