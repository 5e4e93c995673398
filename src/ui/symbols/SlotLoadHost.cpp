#include "ui/symbols/SlotLoadHost.h"

#include <QApplication>

#include "ui/shared/MessageDlg.h"
#include "ui/app/ZarvoMainForm.h"

namespace zarvo {

std::string TSlotLoadHost::MainFile() const { return FForm.Slot().ProjMainFile.toStdString(); }

std::string TSlotLoadHost::ProjName() const { return FForm.Slot().ProjName.toStdString(); }

const TIniEditor* TSlotLoadHost::ProjectIni() const {
  const tProjRec& slot = FForm.Slot();
  return slot.ProjIniF.isEmpty() ? nullptr : slot.ProjectIni;
}

// The reader frees the tables itself right after.
void TSlotLoadHost::ResetSymbolTrees() { FForm.ResetTreeNodes(); }

void TSlotLoadHost::AddToSystemTree(pSymbDef record) { FForm.AddToSymbolTree(TreeSystem, record); }

void TSlotLoadHost::AddToProjectTree(pSymbDef record) { FForm.AddToSymbolTree(TreeProject, record); }

void TSlotLoadHost::AddProjectFunc(const std::string& text) { FForm.Slot().Symbols->UserList.push_back(text); }

bool TSlotLoadHost::MsgBeep() const { return FForm.Options.MsgBeep; }

void TSlotLoadHost::Beep() { QApplication::beep(); }

bool TSlotLoadHost::MainFormShowing() const { return FForm.isLoading; }

bool TSlotLoadHost::MainFormVisible() const { return FForm.isVisible(); }

void TSlotLoadHost::ShowSymbolError(const std::string& text, TSymbolButton button) {
  const QMessageBox::StandardButton buttons = button == TSymbolButton::Ignore  ? QMessageBox::Ignore
                                              : button == TSymbolButton::Abort ? QMessageBox::Abort
                                                                               : QMessageBox::Ok;
  MessageDlgC(QString::fromStdString(text), TMsgDlgType::Error, buttons);
}

}  // namespace zarvo
