#pragma once
// TSlots: the four project slots, the one that is current, and the project files and
// enumeration files they read through.
#include <QString>
#include <array>

#include "core/settings/IniEditor.h"
#include "core/toolchain/ToolCommand.h"
#include "ui/workspace/ProjRec.h"

class QTabWidget;

namespace zarvo {

class TSlots {
 public:
  TSlots();
  TSlots(const TSlots&) = delete;
  TSlots& operator=(const TSlots&) = delete;

  std::array<tProjRec, kSlotCount> ProjRecs;
  int CurrentSlot = 0;

  tProjRec& Slot() { return ProjRecs[static_cast<std::size_t>(CurrentSlot)]; }
  const tProjRec& Slot() const { return ProjRecs[static_cast<std::size_t>(CurrentSlot)]; }
  // The editor tabs of the current slot.
  QTabWidget* EditorsPageCtrl() { return Slot().PageControl; }
  QString ProjName() const { return Slot().ProjName; }
  // The project folder with a trailing separator; the current folder without a project.
  QString ProjPath() const;
  // The current project's values for a tool's command line.
  TMacroValues MacroValues() const;

  // Moves the slot at `from` to `to`; the slots between shift by one.
  void Move(int from, int to);

  bool closing = false;     // a page is being closed
  bool ClosingAll = false;  // all pages of the other slots are being closed

 private:
  std::array<TIniEditor, kSlotCount> FProjectIni;
  std::array<TIniEditor, kSlotCount> FEnumIni;
};

}  // namespace zarvo
