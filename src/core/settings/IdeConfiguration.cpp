/*
 * Reads and writes the IDE's own keys through a TIniEditor: finding the configuration file, window
 * and dialog placement, the search form's geometry, the projects open at exit and the installed
 * languages. LocateConfiguration leaves the editor pointed at the chosen file, and the other
 * functions use that file when they are handed the same editor. Each single write is its own read
 * and rewrite of the file; only RegisterInstalledLanguages gathers its keys into one batch.
 */
#include "core/settings/IdeConfiguration.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/common/Paths.h"

namespace zarvo {

std::string LocateConfiguration(const std::string& homePath, TIniEditor& ini) {
  ini.SetFileLocation(TFileLocation::PathInFileName);
  ini.SetFileName(homePath + kPointerFileName);
  const std::string pointed = ini.ReadStr("IniFile", "MainIni", "");
  // A pointed-to name that is empty, or names a file that no longer exists, falls back to the
  // default name in homePath.
  const std::string mainIniFile = (!pointed.empty() && FileExists(pointed)) ? pointed : homePath + kConfigFileName;
  ini.SetFileName(mainIniFile);
  return mainIniFile;
}

bool ReadWindowPlacement(const TIniEditor& ini, TWindowPlacement& p) {
  // The default -8000 marks "never stored": with no AppLeft key the read gives -8000 and this
  // returns false, while any stored value of -7999 or more counts as a placement.
  if (ini.ReadInt(kDiverse, "AppLeft", -8000) < -7999) return false;
  const int state = ini.ReadInt(kDiverse, "AppState", 2);
  // A stored 5 or -1 becomes Normal; a missing key gives 2, Maximized.
  p.state = (state >= 0 && state <= 2) ? static_cast<TWindowState>(state) : TWindowState::Normal;
  p.left = ini.ReadInt(kDiverse, "AppLeft", 0);
  p.top = ini.ReadInt(kDiverse, "AppTop", 0);
  p.width = ini.ReadInt(kDiverse, "AppWidth", 800);
  p.height = ini.ReadInt(kDiverse, "AppHeight", 600);
  return true;
}

void WriteWindowPlacement(TIniEditor& ini, const TWindowPlacement& p) {
  ini.WriteInt(kDiverse, "AppLeft", p.left);
  ini.WriteInt(kDiverse, "AppTop", p.top);
  ini.WriteInt(kDiverse, "AppWidth", p.width);
  ini.WriteInt(kDiverse, "AppHeight", p.height);
  ini.WriteInt(kDiverse, "AppState", static_cast<int>(p.state));
}

TDialogGeometry ReadDialogGeometry(const TIniEditor& ini, const std::string& prefix) {
  return {ini.ReadInt(kDiverse, prefix + "Left", 100), ini.ReadInt(kDiverse, prefix + "Top", 100),
          ini.ReadInt(kDiverse, prefix + "Height", 400), ini.ReadInt(kDiverse, prefix + "Width", 480)};
}

void WriteDialogGeometry(TIniEditor& ini, const std::string& prefix, const TDialogGeometry& g) {
  ini.WriteInt(kDiverse, prefix + "Left", g.left);
  ini.WriteInt(kDiverse, prefix + "Top", g.top);
  ini.WriteInt(kDiverse, prefix + "Height", g.height);
  ini.WriteInt(kDiverse, prefix + "Width", g.width);
}

TSearchFormGeometry ReadSearchFormGeometry(const TIniEditor& ini) {
  TSearchFormGeometry g;
  // Each default is the field's own initializer, so missing keys keep 700, 480, 650 and 160.
  g.posX = ini.ReadInt(kSearchFormSection, "PosX", g.posX);
  g.posY = ini.ReadInt(kSearchFormSection, "PosY", g.posY);
  g.sizeX = ini.ReadInt(kSearchFormSection, "sizeX", g.sizeX);
  g.sizeY = ini.ReadInt(kSearchFormSection, "sizeY", g.sizeY);
  return g;
}

void WriteSearchFormGeometry(TIniEditor& ini, const TSearchFormGeometry& g) {
  ini.WriteInt(kSearchFormSection, "PosX", g.posX);
  ini.WriteInt(kSearchFormSection, "PosY", g.posY);
  ini.WriteInt(kSearchFormSection, "sizeX", g.sizeX);
  ini.WriteInt(kSearchFormSection, "sizeY", g.sizeY);
}

// With sysPage 230, a 400-wide window gets 230 and a 200-wide one gets 100.
int LeftPanelWidth(int sysPage, int windowWidth) { return windowWidth < sysPage ? windowWidth / 2 : sysPage; }

void WriteProjectLoad(TIniEditor& ini, const std::array<std::string, kProjectSlots>& slotKeys, int openProj) {
  // Slots are compacted: slots {"A", "", "B", ""} give "0"=A, "1"=B and Files=2.
  int files = 0;
  for (const auto& key : slotKeys)
    if (!key.empty()) ini.WriteStr(kProjectLoadSection, std::to_string(files++), key);
  ini.WriteInt(kProjectLoadSection, "Files", files);
  ini.WriteInt(kProjectLoadSection, "OpenProj", openProj);
}

TStringList ReadProjectLoad(const TIniEditor& ini, int& openProj) {
  TStringList keys;
  // A claimed count of 7 reads four entries and a negative count reads none; a missing numbered
  // entry comes back empty.
  const int files = std::clamp(ini.ReadInt(kProjectLoadSection, "Files", 0), 0, kProjectSlots);
  for (int i = 0; i < files; ++i) keys.push_back(ini.ReadStr(kProjectLoadSection, std::to_string(i), ""));
  openProj = ini.ReadInt(kProjectLoadSection, "OpenProj", 0);
  return keys;
}

void RegisterInstalledLanguages(TIniEditor& ini, const std::string& homePath) {
  constexpr const char* kSection = "Languages";
  constexpr std::size_t kMaxLanguages = 9;
  TStringList present;
  ini.ReadSection(kSection, present);
  // Only an empty section is filled, so a list already in the file is left as it is.
  if (!present.empty()) return;
  std::vector<std::string> languages;
  std::error_code error;
  // If the folder cannot be opened, error is set and the loop does not run, leaving an empty batch
  // that Apply skips without touching the file.
  for (const auto& entry : std::filesystem::directory_iterator(NativePath(homePath), error)) {
    const std::string name = entry.path().filename().string();
    // The name must be longer than the suffix: "de.lng" gives "de", while a bare ".lng" is
    // skipped.
    if (name.size() > 4 && name.ends_with(".lng") && entry.is_regular_file(error))
      languages.push_back(name.substr(0, name.size() - 4));
  }
  std::sort(languages.begin(), languages.end());
  // Sorting first means the nine kept are the alphabetically first, numbered Lang1 to Lang9.
  if (languages.size() > kMaxLanguages) languages.resize(kMaxLanguages);
  TIniBatch batch;
  for (std::size_t k = 0; k < languages.size(); ++k)
    batch.WriteStr(kSection, "Lang" + std::to_string(k + 1), languages[k]);
  ini.Apply(batch);
}

}  // namespace zarvo
