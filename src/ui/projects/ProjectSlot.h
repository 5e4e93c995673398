#pragma once
// A project slot: one of the four places a project can be open in, with its project tab,
// its page control of editor tabs, its symbol-tree places and its INI components.
#include <array>
#include <string>

#include "settings/IniEditor.h"

class QTabWidget;
class QTreeView;
class QWidget;

namespace zarvo {

class TSyntMemo;

inline constexpr int kSlotCount = 4;

// The four tree places of a slot, one per sheet of the left panel.
enum TTreeKind { TreeSystem = 0, TreeProject = 1, TreeUnit = 2, TreeLocal = 3 };
inline constexpr int kTreeKinds = 4;

struct tProjRec {
  QWidget* TabSheet = nullptr;           // the slot's project tab
  QTabWidget* PageControl = nullptr;     // its editor tabs
  std::array<QTreeView*, kTreeKinds> Trees{};
  TIniEditor* ProjectIni = nullptr;      // the project file
  TIniEditor* EnumIni = nullptr;         // the enumeration file of the main source
  TSyntMemo* CurEditor = nullptr;        // the editor of the active tab
  TSyntMemo* MainEditor = nullptr;       // the editor of the project's main file
  std::string ProjSearch;                // project key; empty while the slot is closed
  bool Closed = true;
  bool ReadOnly = false;
};

}  // namespace zarvo
