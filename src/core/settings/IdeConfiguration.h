#pragma once
// Where the IDE configuration file is and the keys the main window owns in it:
// window placement, panel sizes, dialog geometry and the projects open at exit.
#include <array>
#include <string>

#include "core/settings/IniEditor.h"

namespace zarvo {

inline constexpr const char* kPointerFileName = "Zarvo32R.ini";
inline constexpr const char* kConfigFileName = "Zarvo32.ini";
inline constexpr const char* kDiverse = "Diverse";
inline constexpr const char* kProjectLoadSection = "ProjectLoad";
// The IDE keeps up to four projects open, one per slot.
inline constexpr int kProjectSlots = 4;
inline constexpr const char* kSearchFormSection = "SearchForm";

// The configuration file to use: the file named by the pointer file's "IniFile"/"MainIni"
// when it exists, else "Zarvo32.ini" in the program folder. The pointer file is only read.
// `ini` is left pointed at the chosen file.
std::string LocateConfiguration(const std::string& homePath, TIniEditor& ini);

enum class TWindowState { Normal = 0, Minimized = 1, Maximized = 2 };

struct TWindowPlacement {
  int left = 0, top = 0, width = 800, height = 600;
  TWindowState state = TWindowState::Maximized;
};

// The stored placement, or nothing when none has been stored yet ("AppLeft" below -7999).
bool ReadWindowPlacement(const TIniEditor& ini, TWindowPlacement& placement);
void WriteWindowPlacement(TIniEditor& ini, const TWindowPlacement& placement);

struct TDialogGeometry {
  int left, top, height, width;
};

// Geometry kept for a dialog under "<prefix>Left", "<prefix>Top", "<prefix>Height",
// "<prefix>Width" of "Diverse" (the notepad and supported-devices dialogs).
TDialogGeometry ReadDialogGeometry(const TIniEditor& ini, const std::string& prefix);
void WriteDialogGeometry(TIniEditor& ini, const std::string& prefix, const TDialogGeometry& g);

struct TSearchFormGeometry {
  int posX = 700, posY = 480, sizeX = 650, sizeY = 160;
};
TSearchFormGeometry ReadSearchFormGeometry(const TIniEditor& ini);
void WriteSearchFormGeometry(TIniEditor& ini, const TSearchFormGeometry& g);

// Panel sizes of the main window.
inline constexpr int kDefaultSysPage = 230;
// The error list shows six rows of 17 pixels until the user drags it to another height.
inline constexpr int kDefaultErrorBox = 6 * 17 + 3;

// The left panel is "SysPage" wide, but half the window when the window is narrower.
int LeftPanelWidth(int sysPage, int windowWidth);

// "ProjectLoad": the non-empty keys of the slots as "0", "1", ... without gaps, then
// "Files" and "OpenProj". Older numbered entries stay; "Files" tells which count.
void WriteProjectLoad(TIniEditor& ini, const std::array<std::string, kProjectSlots>& slotKeys, int openProj);
// The keys written by WriteProjectLoad, in order: never more than there are slots, whatever
// count the file claims.
TStringList ReadProjectLoad(const TIniEditor& ini, int& openProj);

}  // namespace zarvo
