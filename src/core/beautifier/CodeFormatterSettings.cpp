/*
 * Reads and writes the beautifier settings in ini files. ForEachKey walks every field with one
 * callback per kind, so import and export share a single key list and order. Import passes
 * range-checked readers, and export passes one lambda that writes any field as an integer.
 * GetDefaultConfig and GetDefaultsList find named presets in the program folder by the "Beauti"
 * prefix and the ".ini" extension.
 */
#include "core/beautifier/CodeFormatterSettings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "core/settings/MemIniFile.h"

namespace zarvo {

namespace {
constexpr std::string_view kSection = "settings";
constexpr std::string_view kPrefix = "Beauti";
constexpr std::string_view kExtension = ".ini";

template <typename T>
void ReadRange(const TMemIniFile& ini, std::string_view key, T& field, int highest) {
  // The default of -1 marks a missing key. That value, and any value above highest, leave the
  // field as it was: for TSpaceSet highest is spBoth (3), so a stored 4 is ignored.
  const int value = ini.ReadInteger(kSection, key, -1);
  if (value >= 0 && value <= highest) field = static_cast<T>(value);
}

void ReadFlag(const TMemIniFile& ini, std::string_view key, bool& field) {
  // The field's current value is the default, so a missing key keeps it; any nonzero integer reads
  // as true.
  field = ini.ReadInteger(kSection, key, field ? 1 : 0) != 0;
}

// Every field once, in the order of the file, for reading and writing alike.
template <typename TIni, typename TSettings, typename TSpaceFn, typename TFlagFn, typename TCaseFn>
void ForEachKey(TIni& ini, TSettings& s, TSpaceFn space, TFlagFn flag, TCaseFn caseOf) {
  space(ini, "SpaceOperators", s.SpaceOperators);
  space(ini, "SpaceColon", s.SpaceColon);
  space(ini, "SpaceSemiColon", s.SpaceSemiColon);
  space(ini, "SpaceComma", s.SpaceComma);
  space(ini, "SpaceLeftBr", s.SpaceLeftBr);
  space(ini, "SpaceRightBr", s.SpaceRightBr);
  space(ini, "SpaceLeftHook", s.SpaceLeftHook);
  space(ini, "SpaceRightHook", s.SpaceRightHook);
  space(ini, "SpaceEqualOper", s.SpaceEqualOper);
  flag(ini, "UpperCompDirectives", s.UpperCompDirectives);
  flag(ini, "UpperNumbers", s.UpperNumbers);
  caseOf(ini, "ReservedCase", s.ReservedCase);
  caseOf(ini, "StandDirectivesCase", s.StandDirectivesCase);
  caseOf(ini, "IdentifiersCase", s.IdentifiersCase);
  flag(ini, "IndentBegin", s.IndentBegin);
  flag(ini, "NoFeedBeforeThen", s.NoFeedBeforeThen);
}
}  // namespace

std::string DefaultBeautifierSettingsFile() { return ProgramFolder() + std::string(kPrefix) + std::string(kExtension); }

void TCodeFormatterConfigHandler::ImportFromFile(const std::string& fileName, TCodeFormatterSettings& settings) {
  const TMemIniFile ini(fileName);
  ForEachKey(
      ini, settings.Settings,
      [](const TMemIniFile& f, std::string_view key, TSpaceSet& v) { ReadRange(f, key, v, spBoth); }, ReadFlag,
      [](const TMemIniFile& f, std::string_view key, TCase& v) { ReadRange(f, key, v, rfFirstOccurrence); });
}

bool TCodeFormatterConfigHandler::ExportToFile(const std::string& fileName, const TCodeFormatterSettings& settings) {
  TMemIniFile ini(fileName);
  auto number = [](TMemIniFile& f, std::string_view key, auto value) {
    // Enums and bools alike are written as integers, for example true as 1 and rfFirstUp as 2.
    f.WriteInteger(kSection, key, static_cast<int>(value));
  };
  ForEachKey(ini, settings.Settings, number, number, number);
  // The result is UpdateFile's, which reports whether the file could be written.
  return ini.UpdateFile();
}

bool TCodeFormatterConfigHandler::GetDefaultConfig(const std::string& name, TCodeFormatterSettings& settings) {
  // For example, the name "Std" gives ProgramFolder() + "BeautiStd.ini".
  const std::string file = ProgramFolder() + std::string(kPrefix) + name + std::string(kExtension);
  if (!FileExists(file)) return false;
  ImportFromFile(file, settings);
  return true;
}

std::vector<std::string> TCodeFormatterConfigHandler::GetDefaultsList() {
  std::vector<std::string> names;
  std::error_code ec;
  // With ec, a folder that cannot be listed ends the loop instead of throwing, giving an empty
  // list.
  for (const auto& entry : std::filesystem::directory_iterator(ProgramFolder(), ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const std::string file = entry.path().filename().string();
    // Names shorter than prefix plus extension (10 characters) are skipped before the substr
    // calls. Both ends match without regard to case, so "BEAUTIStd.INI" counts.
    if (file.size() < kPrefix.size() + kExtension.size() ||
        !EqualsNoCase(std::string_view(file).substr(0, kPrefix.size()), kPrefix) ||
        !EqualsNoCase(std::string_view(file).substr(file.size() - kExtension.size()), kExtension))
      continue;
    // Keeps the part between prefix and extension: "BeautiStd.ini" gives "Std".
    names.push_back(file.substr(kPrefix.size(), file.size() - kPrefix.size() - kExtension.size()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace zarvo
