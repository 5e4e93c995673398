#pragma once
// An INI file held whole in memory: read once when created, changed in memory, and written
// back whole by UpdateFile. Unlike the settings store, nothing reaches the disk until then.
//
// "[name]" opens a section, "key=value" is an entry (both trimmed of blanks); other lines
// are kept where they stand. Section and key names match without regard to letter case.
// The file keeps its encoding and line ending; a new one is UTF-8 with the platform's.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/TextCodec.h"

namespace zarvo {

class TMemIniFile {
 public:
  // A missing or unreadable file gives an empty document.
  explicit TMemIniFile(std::string fileName);

  std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  // The value as a whole decimal number; the default when missing or not a number.
  int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;

  // Names that could not be read back (empty, holding a line break, a key holding "=" or
  // starting with "[" or ";") are refused; line breaks inside the value become spaces.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);

  // The document as file text, every line ended by the file's line break.
  std::string Text() const;
  // Writes the whole document through a temporary file; false when that failed.
  bool UpdateFile() const;

 private:
  struct TLine {
    std::string key;    // empty for a line that is not an entry
    std::string value;  // the whole line when it is not an entry
  };
  struct TSection {
    std::string name;
    std::vector<TLine> lines;
  };

  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

  std::string FFileName;
  TTextFormat FFormat;
  std::vector<TLine> FHead;  // lines before the first section
  std::vector<TSection> FSections;
};

}  // namespace zarvo
