#pragma once
// A project slot: one of the four places a project can be open in, with its project tab,
// its page control of editor tabs, its symbol-tree places, its INI components, and the
// identity, paths, accounting and compiler messages of the project it holds.
#include <QString>
#include <array>
#include <memory>

#include "core/projects/DateTimes.h"
#include "core/settings/IdeConfiguration.h"
#include "core/settings/IniEditor.h"
#include "core/symbols/SymbolTables.h"
#include "core/toolchain/MessageList.h"
#include "ui/workspace/JumpHistory.h"
#include "ui/workspace/SymbolCategories.h"

class QTabWidget;
class QTreeView;
class QWidget;

namespace zarvo {

class TSyntMemo;

inline constexpr int kSlotCount = kProjectSlots;

// The four tree places of a slot, one per sheet of the left panel.
enum TTreeKind { TreeSystem = 0, TreeProject = 1, TreeUnit = 2, TreeLocal = 3 };
inline constexpr int kTreeKinds = 4;

struct tProjRec {
  bool IsOpen = false;
  TSyntMemo* CurEditor = nullptr;     // the editor of the active tab
  TSyntMemo* MainEditor = nullptr;    // the editor of the project's main file
  QTabWidget* PageControl = nullptr;  // its editor tabs
  QWidget* TabSheet = nullptr;        // the slot's project tab
  TIniEditor* ProjectIni = nullptr;   // the project file
  TIniEditor* EnumIni = nullptr;      // the enumeration file of the main source
  QString ErrorFile;                  // error file name of the toolchain
  QString ProjIniF;                   // full path of the project file
  QString ProjPath;                   // its folder, with a trailing separator
  QString ProjMainFile;               // full path of the main source
  QString ProjName;
  QString CPUname;
  QString ProjSearch;  // project key; empty while the slot is closed
  TDateTime FirstAccess = 0, LastAccess = 0;
  TDateTime CurAccount = 0, TotAccount = 0;
  TDateTime ProjStartToday = 0;
  bool sample = false;  // an example project
  // The messages of the last check of this project, with its message filters.
  TMessageList Messages;
  bool ReadOnly = false;  // the project is shown read-only
  std::array<QTreeView*, kTreeKinds> Trees{};
  // The identifier tables of the last symbol load, shared with the slot's trees (records
  // are reordered by copying, and the tables travel with them); the trees' category
  // nodes; where the jumps to declarations started.
  std::shared_ptr<TSlotSymbols> Symbols = std::make_shared<TSlotSymbols>();
  TCategoryHandles Nodes{};
  TJumpHistory Jumps;

  // Back to a closed slot: identity and paths emptied, not read-only.
  void ResetIdentity();
};

}  // namespace zarvo
