#pragma once
// The lexer library "ZARVO.LXL": the editor's syntax styles and key bindings, loaded at
// start and saved on request. The file is INI-like UTF-8 text (docs/LEXER_LIBRARY.md):
//
//   [Style Pascal.Comment]       one section per style: lexer name "." style name
//   Color=8388608                0x00BBGGRR as a decimal number, -1 = the editor's default
//   Background=-1
//   Bold=False                   Bold, Italic, Underline: True or False
//   [Keys]                       one line per bound command
//   888=Ctrl+D|Beautifier|Tools  command number = keys | display name | category
#include <optional>
#include <string>
#include <vector>

namespace zarvo {

struct TLexerStyle {
  std::string lexer;
  std::string name;
  int32_t color = -1;
  int32_t background = -1;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

struct TKeyBinding {
  int command = 0;
  std::string keys;  // portable key text, e.g. "Ctrl+D"
  std::string name;
  std::string category;
};

class TLexerLibrary {
 public:
  // Replaces the library with the file's content; throws std::runtime_error naming the
  // file and line when the file cannot be read or is not a lexer library. On failure the
  // library is left empty.
  void LoadFromFile(const std::string& path);
  // Writes the whole library (temporary file, then rename); false when it cannot.
  bool SaveToFile(const std::string& path);
  std::string ToText() const;
  void Clear();

  const std::vector<TLexerStyle>& Styles() const { return FStyles; }
  const std::vector<TKeyBinding>& KeyBindings() const { return FKeys; }
  std::optional<TLexerStyle> FindStyle(const std::string& lexer, const std::string& name) const;

  // Adds or replaces a style / binding; marks the library modified.
  void SetStyle(const TLexerStyle& style);
  void SetKeyBinding(const TKeyBinding& binding);
  // Registers a command of the IDE itself when the library has no binding for it yet;
  // this is not a user change and leaves the modified mark alone.
  void AddCommand(const TKeyBinding& binding);

  bool Modified() const { return FModified; }
  void SetModified(bool modified) { FModified = modified; }

 private:
  std::vector<TLexerStyle> FStyles;
  std::vector<TKeyBinding> FKeys;
  bool FModified = false;
};

}  // namespace zarvo
