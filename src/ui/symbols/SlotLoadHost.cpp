/*
 * Gives the symbol reader what it needs from the IDE. Names and settings come from the current
 * project slot, and records are added to the system or project symbol tree. Beep and loading state
 * come from the configuration, and errors appear as message boxes.
 */
#include "ui/symbols/SlotLoadHost.h"

#include <QApplication>
#include <QWidget>

#include "ui/shared/MessageDlg.h"
#include "ui/symbols/SymbolTrees.h"

namespace zarvo {

std::string TSlotLoadHost::MainFile() const { return FSlots.Slot().ProjMainFile.toStdString(); }

std::string TSlotLoadHost::ProjName() const { return FSlots.Slot().ProjName.toStdString(); }

const TIniEditor* TSlotLoadHost::ProjectIni() const {
  const tProjRec& slot = FSlots.Slot();
  // Returns null whenever the slot names no project settings file, even if an editor object is
  // set.
  return slot.ProjIniF.isEmpty() ? nullptr : slot.ProjectIni;
}

// The reader frees the tables itself right after.
void TSlotLoadHost::ResetSymbolTrees() { FTrees.ResetTreeNodes(); }

void TSlotLoadHost::AddToSystemTree(pSymbDef record) { FTrees.AddToSymbolTree(TreeSystem, record); }

void TSlotLoadHost::AddToProjectTree(pSymbDef record) { FTrees.AddToSymbolTree(TreeProject, record); }

void TSlotLoadHost::AddProjectFunc(const std::string& text) { FSlots.Slot().Symbols->UserList.push_back(text); }

bool TSlotLoadHost::MsgBeep() const { return FConfig.Options.MsgBeep; }

void TSlotLoadHost::Beep() { QApplication::beep(); }

bool TSlotLoadHost::MainFormShowing() const { return FConfig.isLoading; }

bool TSlotLoadHost::MainFormVisible() const { return FWindow->isVisible(); }

void TSlotLoadHost::ShowSymbolError(const std::string& text, TSymbolButton button) {
  // Ignore and Abort show those buttons, and any other choice shows OK.
  const QMessageBox::StandardButton buttons = button == TSymbolButton::Ignore  ? QMessageBox::Ignore
                                              : button == TSymbolButton::Abort ? QMessageBox::Abort
                                                                               : QMessageBox::Ok;
  MessageDlgC(QString::fromStdString(text), TMsgDlgType::Error, buttons);
}

}  // namespace zarvo
