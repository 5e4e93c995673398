#pragma once
// A host that records what the symbol file reader hands to the ui, and a load of one
// ".u" file into a fresh slot.
#include <memory>
#include <string>
#include <vector>

#include "core/symbols/SymbolFileReader.h"
#include "core/symbols/SymbolLoadHost.h"
#include "core/symbols/SymbolTables.h"

namespace zarvo::testing {

inline std::string SymbolFixture(const std::string& name) {
  return std::string(ZARVO_SYMBOL_FIXTURES) + "/" + name;
}

struct TShownMessage {
  std::string text;
  TSymbolButton button;
  bool operator==(const TShownMessage&) const = default;
};

class TRecordingHost : public TSymbolLoadHost {
 public:
  std::string mainFile;
  std::string projName = "Demo";
  const TIniEditor* projectIni = nullptr;
  bool msgBeep = true;
  bool showing = false;
  bool visible = true;

  int resets = 0;
  int beeps = 0;
  std::vector<pSymbDef> systemTree;
  std::vector<pSymbDef> projectTree;
  std::vector<std::string> projectFuncs;
  std::vector<TShownMessage> shown;

  std::string MainFile() const override { return mainFile; }
  std::string ProjName() const override { return projName; }
  const TIniEditor* ProjectIni() const override { return projectIni; }
  void ResetSymbolTrees() override {
    ++resets;
    systemTree.clear();
    projectTree.clear();
  }
  void AddToSystemTree(pSymbDef record) override { systemTree.push_back(record); }
  void AddToProjectTree(pSymbDef record) override { projectTree.push_back(record); }
  void AddProjectFunc(const std::string& text) override { projectFuncs.push_back(text); }
  bool MsgBeep() const override { return msgBeep; }
  void Beep() override { ++beeps; }
  bool MainFormShowing() const override { return showing; }
  bool MainFormVisible() const override { return visible; }
  void ShowSymbolError(const std::string& text, TSymbolButton button) override { shown.push_back({text, button}); }

  bool InSystemTree(const std::string& name) const { return Contains(systemTree, name); }
  bool InProjectTree(const std::string& name) const { return Contains(projectTree, name); }

 private:
  static bool Contains(const std::vector<pSymbDef>& tree, const std::string& name) {
    for (pSymbDef r : tree)
      if (r->vName == name) return true;
    return false;
  }
};

// One slot loaded from a ".u" file; the main file is the same path with ".pas".
struct TSymbolLoad {
  std::unique_ptr<TSlotSymbols> slot = std::make_unique<TSlotSymbols>();
  TRecordingHost host;
  TSymbolFileReader reader;
  bool found = false;

  TSymbolLoad() = default;
  explicit TSymbolLoad(const std::string& symbolFile) { Load(symbolFile); }

  void Load(const std::string& symbolFile) {
    host.mainFile = symbolFile.substr(0, symbolFile.size() - 2) + ".pas";
    found = reader.LoadSymbolFiles(*slot, host);
  }

  // Identifier lookups: global table, a unit's implementation table, a unit's exports.
  pSymbDef Global(const std::string& name) const { return Find(slot->DictArr[0].varDict.get(), name); }
  pSymbDef Local(int unit, const std::string& name) const {
    return Find(slot->DictArr[unit].varDict.get(), name);
  }
  pSymbDef Export(int unit, const std::string& name) const {
    return Find(slot->DictArr[unit].expDict.get(), name);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const TShownMessage& m : host.shown) texts.push_back(m.text);
    return texts;
  }

 private:
  static pSymbDef Find(const TIdentDict* dict, const std::string& name) {
    return dict ? dict->Find(name) : nullptr;
  }
};

}  // namespace zarvo::testing
