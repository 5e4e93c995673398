#pragma once
// The symbol file reader without windows: a host that answers it from plain fields, and a
// load of one project's symbol file into a fresh slot.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/symbols/SymbolFileReader.h"
#include "core/symbols/SymbolLoadHost.h"
#include "core/symbols/SymbolTables.h"

namespace zarvo::testing {

// One error box the reader asked for.
struct TShownMessage {
  std::string text;
  TSymbolButton button;
  bool operator==(const TShownMessage&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TShownMessage& message);

// A host that does nothing by itself: the reader's questions are answered from the fields
// below, and what the reader hands over is kept only when `keep` is set (tests do; a
// benchmark or a fuzz target that measures the reader alone does not). The two hooks see
// each record given to a tree and each box as it comes, kept or not.
class TSymbolHost : public TSymbolLoadHost {
 public:
  std::string mainFile;
  std::string projName = "Demo";
  const TIniEditor* projectIni = nullptr;
  bool msgBeep = true;
  bool showing = false;
  bool visible = true;

  bool keep = false;
  std::function<void(const tSymbDef&)> onRecord;
  std::function<void(const TShownMessage&)> onMessage;

  int resets = 0;
  int beeps = 0;
  std::vector<pSymbDef> systemTree;
  std::vector<pSymbDef> projectTree;
  std::vector<std::string> projectFuncs;
  std::vector<TShownMessage> shown;

  std::string MainFile() const override { return mainFile; }
  std::string ProjName() const override { return projName; }
  const TIniEditor* ProjectIni() const override { return projectIni; }
  void ResetSymbolTrees() override;
  void AddToSystemTree(pSymbDef record) override { AddToTree(systemTree, record); }
  void AddToProjectTree(pSymbDef record) override { AddToTree(projectTree, record); }
  void AddProjectFunc(const std::string& text) override;
  bool MsgBeep() const override { return msgBeep; }
  void Beep() override { ++beeps; }
  bool MainFormShowing() const override { return showing; }
  bool MainFormVisible() const override { return visible; }
  void ShowSymbolError(const std::string& text, TSymbolButton button) override;

  bool InSystemTree(const std::string& name) const { return Contains(systemTree, name); }
  bool InProjectTree(const std::string& name) const { return Contains(projectTree, name); }

 private:
  void AddToTree(std::vector<pSymbDef>& tree, pSymbDef record);
  static bool Contains(const std::vector<pSymbDef>& tree, const std::string& name);
};

// One slot loaded through a keeping host. The file named is the symbol file ("x.u") or the
// project's main file ("x.pas"); the host's main file is the ".pas" one either way.
struct TSymbolLoad {
  std::unique_ptr<TSlotSymbols> slot = std::make_unique<TSlotSymbols>();
  TSymbolHost host;
  TSymbolFileReader reader;
  bool found = false;

  TSymbolLoad() { host.keep = true; }
  explicit TSymbolLoad(const std::string& file) : TSymbolLoad() { Load(file); }

  void Load(const std::string& file);

  // Identifier lookups: the global table, a unit's implementation table, a unit's exports.
  pSymbDef Global(const std::string& name) const { return Find(0, name, false); }
  pSymbDef Local(int unit, const std::string& name) const { return Find(unit, name, false); }
  pSymbDef Export(int unit, const std::string& name) const { return Find(unit, name, true); }
  // The number of the unit of that name; -1 when there is none.
  int Unit(const std::string& name) const;
  // The source file entry whose name ends in the given file name.
  const tFileDesc* File(const std::string& name) const;
  // The texts of the boxes the reader asked for.
  std::vector<std::string> Texts() const;

 private:
  pSymbDef Find(int unit, const std::string& name, bool exported) const;
};

}  // namespace zarvo::testing
