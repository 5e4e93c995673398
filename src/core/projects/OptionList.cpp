/*
 * TOptionList holds a list edited through one field. Show loads the items and SetField sets the
 * field. Add, Delete and PutFieldFirst each locate the field among the items through FindField,
 * which compares with ItemsMatch under the list's match mode.
 */
#include "core/projects/OptionList.h"

#include <algorithm>

#include "core/common/Text.h"

namespace zarvo {

bool ItemsMatch(TItemMatch match, const std::string& a, const std::string& b) {
#ifdef _WIN32
  constexpr bool kFileNamesIgnoreCase = true;
#else
  constexpr bool kFileNamesIgnoreCase = false;
#endif
  // On Windows every comparison ignores case, FileSystem included; elsewhere only IgnoreCase does.
  if (match == TItemMatch::IgnoreCase || kFileNamesIgnoreCase) return EqualsNoCase(a, b);
  return a == b;
}

std::vector<std::string>::iterator TOptionList::FindField() {
  return std::find_if(FItems.begin(), FItems.end(),
                      [this](const std::string& item) { return ItemsMatch(FMatch, item, FField); });
}

void TOptionList::Show(const std::vector<std::string>& items) {
  FItems = items;
  FField = FItems.empty() ? std::string() : FItems.front();
  // Delete with the field empty removes that empty first item and leaves the field empty.
  if (!FItems.empty() && FField.empty()) Delete();
}

TAddOutcome TOptionList::Add() {
  // The order of checks is empty field, then duplicate, then capacity, so a duplicate reads
  // AlreadyListed even when the list is full.
  if (FField.empty()) return TAddOutcome::EmptyField;
  if (FindField() != FItems.end()) return TAddOutcome::AlreadyListed;
  if (FCapacity != 0 && FItems.size() >= FCapacity) return TAddOutcome::ListFull;
  FItems.push_back(FField);
  return TAddOutcome::Added;
}

void TOptionList::Delete() {
  // Only the first match is removed; the field is cleared even when nothing matched.
  if (const auto found = FindField(); found != FItems.end()) FItems.erase(found);
  FField.clear();
}

void TOptionList::PutFieldFirst() {
  // A match that differs only in case is replaced by the field's text at the front, so the size
  // stays the same and no duplicate arises.
  if (const auto found = FindField(); found != FItems.end()) FItems.erase(found);
  FItems.insert(FItems.begin(), FField);
}

}  // namespace zarvo
