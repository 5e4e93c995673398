#pragma once
// What the symbol file reader reaches in the window system while it reads the current
// slot's ".u" file: the slot's project, its trees, its function list, the message box.
#include "core/symbols/SymbolLoadHost.h"
#include "ui/workspace/IdeConfig.h"
#include "ui/workspace/Slots.h"

class QWidget;

namespace zarvo {

class TSymbolTrees;

class TSlotLoadHost : public TSymbolLoadHost {
 public:
  TSlotLoadHost(TSymbolTrees& trees, TSlots& projectSlots, const TIdeConfig& config, const QWidget* window)
      : FTrees(trees), FSlots(projectSlots), FConfig(config), FWindow(window) {}

  std::string MainFile() const override;
  std::string ProjName() const override;
  const TIniEditor* ProjectIni() const override;
  void ResetSymbolTrees() override;
  void AddToSystemTree(pSymbDef record) override;
  void AddToProjectTree(pSymbDef record) override;
  void AddProjectFunc(const std::string& text) override;
  bool MsgBeep() const override;
  void Beep() override;
  bool MainFormShowing() const override;
  bool MainFormVisible() const override;
  void ShowSymbolError(const std::string& text, TSymbolButton button) override;

 private:
  TSymbolTrees& FTrees;
  TSlots& FSlots;
  const TIdeConfig& FConfig;
  const QWidget* FWindow;
};

}  // namespace zarvo
