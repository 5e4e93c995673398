/*
 * Ties each slot record to its own project and enumeration INI editors, answers path and macro
 * questions for the current slot, and reorders the records to follow a moved tab sheet.
 */
#include "ui/workspace/Slots.h"

#include <QDir>

#include "core/common/Paths.h"
#include "ui/editor/SyntMemo.h"

namespace zarvo {

TSlots::TSlots() {
  for (std::size_t slot = 0; slot < ProjRecs.size(); ++slot) {
    tProjRec& rec = ProjRecs[slot];
    rec.ProjectIni = &FProjectIni[slot];
    rec.ProjectIni->SetFileLocation(TFileLocation::ApplicationPath);
    rec.EnumIni = &FEnumIni[slot];
    rec.EnumIni->SetFileLocation(TFileLocation::PathInFileName);
    // ResetIdentity leaves the INI pointers that were just set alone.
    rec.ResetIdentity();
  }
}

QString TSlots::ProjPath() const {
  if (!Slot().ProjPath.isEmpty()) return Slot().ProjPath;
  return QString::fromStdString(WithTrailingSeparator(QDir::currentPath().toStdString()));
}

TMacroValues TSlots::MacroValues() const {
  const tProjRec& slot = Slot();
  TMacroValues macros;
  macros.ProjIniF = slot.ProjIniF.toStdString();
  macros.ProjPath = slot.ProjPath.toStdString();
  macros.MainFile = slot.ProjMainFile.toStdString();
  // Without an active editor, EditorFile stays as TMacroValues leaves it.
  if (slot.CurEditor) macros.EditorFile = slot.CurEditor->FileName().toStdString();
  return macros;
}

void TSlots::Move(int from, int to) {
  if (from == to || from < 0 || to < 0 || from >= kSlotCount || to >= kSlotCount) return;
  // The tab sheet has already moved; the records follow it, the ones between shift by one.
  tProjRec moving = ProjRecs[static_cast<std::size_t>(from)];
  if (from < to)
    for (int i = from; i < to; ++i) ProjRecs[static_cast<std::size_t>(i)] = ProjRecs[static_cast<std::size_t>(i + 1)];
  else
    for (int i = from; i > to; --i) ProjRecs[static_cast<std::size_t>(i)] = ProjRecs[static_cast<std::size_t>(i - 1)];
  ProjRecs[static_cast<std::size_t>(to)] = moving;
}

}  // namespace zarvo
