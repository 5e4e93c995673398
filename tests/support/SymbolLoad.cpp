/*
 * The test host and the one-slot loader share this file. The host counts tree resets, shows each
 * record and error box to its hooks first, and keeps them only when keep is set. Load works out
 * the host's main file and runs the reader into the slot. The lookups then search the slot's
 * dictionaries and its file table.
 */
#include "support/SymbolLoad.h"

namespace zarvo::testing {

std::ostream& operator<<(std::ostream& out, const TShownMessage& message) { return out << message.text; }

void TSymbolHost::ResetSymbolTrees() {
  ++resets;
  systemTree.clear();
  projectTree.clear();
}

void TSymbolHost::AddToTree(std::vector<pSymbDef>& tree, pSymbDef record) {
  if (onRecord) onRecord(*record);
  if (keep) tree.push_back(record);
}

void TSymbolHost::AddProjectFunc(const std::string& text) {
  if (keep) projectFuncs.push_back(text);
}

void TSymbolHost::ShowSymbolError(const std::string& text, TSymbolButton button) {
  const TShownMessage message{text, button};
  if (onMessage) onMessage(message);
  if (keep) shown.push_back(message);
}

bool TSymbolHost::Contains(const std::vector<pSymbDef>& tree, const std::string& name) {
  for (pSymbDef r : tree)
    if (r->vName == name) return true;
  return false;
}

void TSymbolLoad::Load(const std::string& file) {
  // A name ending in ".u" loses those two characters and gains ".pas", so "Demo.u" gives
  // "Demo.pas"; any other name is used as it is.
  host.mainFile = file.ends_with(".u") ? file.substr(0, file.size() - 2) + ".pas" : file;
  found = reader.LoadSymbolFiles(*slot, host);
}

int TSymbolLoad::Unit(const std::string& name) const {
  // The search starts at 1 because entry 0 is the global table, which Global reaches through
  // Find(0, ...).
  for (int i = 1; i <= kMaxUnits; ++i)
    if (slot->DictArr[i].uName == name) return i;
  return -1;
}

const tFileDesc* TSymbolLoad::File(const std::string& name) const {
  for (int i = 1; i <= slot->FileNum; ++i)
    if (slot->FileNameArr[i].fName.ends_with(name)) return &slot->FileNameArr[i];
  return nullptr;
}

std::vector<std::string> TSymbolLoad::Texts() const {
  std::vector<std::string> texts;
  for (const TShownMessage& m : host.shown) texts.push_back(m.text);
  return texts;
}

pSymbDef TSymbolLoad::Find(int unit, const std::string& name, bool exported) const {
  const auto& dict = exported ? slot->DictArr[unit].expDict : slot->DictArr[unit].varDict;
  return dict ? dict->Find(name) : nullptr;
}

}  // namespace zarvo::testing
