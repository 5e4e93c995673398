#pragma once
// Languages: a language is named by a base name and its source extension ("VOZeza.pas");
// its syntax items live in the program folder's file of that name plus ".lng", one
// "word | attribute" line per item, kept sorted.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/TextCodec.h"

namespace zarvo {

// The attribute number: bits 0..23 the colour (red in the low byte), bit 24 italic, bit 25
// bold (only without italic), bit 28 matched with case.
struct TWordStyle {
  uint32_t colour = 0;
  bool italic = false;
  bool bold = false;
  bool matchCase = false;
};
TWordStyle DecodeAttribute(int32_t attribute);
// flags x 2^24 + colour, flags = 16 for case plus 1 for italic, else 2 for bold.
int32_t EncodeAttribute(const TWordStyle& style);

struct TLanguageItem {
  std::string word;
  int32_t attribute = 0;
};

// Read tolerantly: the word is the text before the first "|", the attribute the text up to
// a second "|"; a line without "|" or with an attribute that does not convert has 0.
TLanguageItem ParseLanguageLine(std::string_view line);

// HomePath + language + ".lng".
std::string LanguageFileName(const std::string& homePath, const std::string& language);

// The lines of one language file, sorted by the whole line without regard to letter case.
class TLanguageList {
 public:
  // False, with the list empty, when the file cannot be read as text. Blank lines are dropped.
  bool LoadFromFile(const std::string& path);
  // The lines in the encoding and line ending the file came in (new files: UTF-8).
  bool SaveToFile(const std::string& path) const;

  const std::vector<std::string>& Lines() const { return FLines; }
  std::vector<std::string> Words() const;
  std::optional<TLanguageItem> Find(std::string_view word) const;
  // Replaces the item of the same word (any letter case) by "word | attribute"; the word is
  // trimmed and an empty one changes nothing.
  void Store(std::string_view word, int32_t attribute);
  void Remove(std::string_view word);
  void Clear() { FLines.clear(); }

 private:
  std::vector<std::string> FLines;
  TTextFormat FFormat = NewFileFormat();
};

// The language record of the environment: which language file the projects use and the
// source extension that gates the declaration hints.
struct TDictionary {
  std::string LangFName;  // full name of the language file
  std::string FileExt;    // upper-case source extension with its dot (".PAS"); may be empty

  // Takes the language file's name ("...\VOZeza.pas.lng") and derives FileExt from it.
  void LoadFile(const std::string& fileName);
  const std::string& GetFileExt() const { return FileExt; }
};

}  // namespace zarvo
