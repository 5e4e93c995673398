#pragma once
// The beautifier's settings and their file "Beauti.ini": section "settings", one key per
// field, spacing and case as small integers, booleans as "1" and "0".
#include <cstdint>
#include <string>
#include <vector>

namespace zarvo {

// Blanks around a kind of token: bit 1 a blank before, bit 2 a blank after.
enum TSpaceSet : std::uint8_t { spNone = 0, spBefore = 1, spAfter = 2, spBoth = 3 };

enum TCase : std::uint8_t {
  rfLowerCase,
  rfUpperCase,
  rfFirstUp,  // first letter up, the rest lower
  rfUnchanged,
  rfFirstOccurrence,  // identifiers only: the spelling met first in the file wins
};

struct TCodeFormatterEngineSettings {
  TSpaceSet SpaceOperators = spBoth;  // < > = + - * / and the word operators
  TSpaceSet SpaceColon = spAfter;
  TSpaceSet SpaceSemiColon = spAfter;
  TSpaceSet SpaceComma = spAfter;
  TSpaceSet SpaceLeftBr = spNone;      // (
  TSpaceSet SpaceRightBr = spNone;     // )
  TSpaceSet SpaceLeftHook = spNone;    // [ and (.
  TSpaceSet SpaceRightHook = spNone;   // ] and .)
  TSpaceSet SpaceEqualOper = spAfter;  // :=
  bool UpperCompDirectives = true;
  bool UpperNumbers = true;  // hexadecimal numbers
  TCase ReservedCase = rfLowerCase;
  TCase StandDirectivesCase = rfFirstUp;
  TCase IdentifiersCase = rfFirstOccurrence;
  bool IndentBegin = false;  // begin/end blocks two columns deeper
  // Kept and written back for the configuration dialog; the layout never consults it.
  bool NoFeedBeforeThen = false;

  bool operator==(const TCodeFormatterEngineSettings&) const = default;
};

class TCodeFormatterSettings {
 public:
  TCodeFormatterEngineSettings Settings;
};

class TCodeFormatterConfigHandler {
 public:
  // Keys missing from the file, or holding values out of range, keep what settings held.
  static void ImportFromFile(const std::string& fileName, TCodeFormatterSettings& settings);
  // Writes every key into the file's "settings" section, keeping the rest of the file;
  // false when the file could not be written.
  static bool ExportToFile(const std::string& fileName, const TCodeFormatterSettings& settings);

  // Reads "Beauti" + name + ".ini" from the program folder; false when there is none.
  static bool GetDefaultConfig(const std::string& name, TCodeFormatterSettings& settings);
  // The names of the program folder's "Beauti*.ini" files, sorted: the file name without
  // its extension and its first six characters ("Beauti.ini" gives "").
  static std::vector<std::string> GetDefaultsList();
};

// "Beauti.ini" in the program folder.
std::string DefaultBeautifierSettingsFile();

}  // namespace zarvo
