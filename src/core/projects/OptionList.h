#pragma once
// TOptionList: a list edited through one field, as the option dialogs' boxes edit their
// conditional symbols and folders: "Add" appends the field when no item equals it,
// "Delete" removes the first item equal to it and empties it.
#include <cstddef>
#include <string>
#include <vector>

namespace zarvo {

// How two items are compared: symbols ignore letter case; folders follow the file system
// (letter case counts on Linux, not on Windows).
enum class TItemMatch { IgnoreCase, FileSystem };

bool ItemsMatch(TItemMatch match, const std::string& a, const std::string& b);

enum class TAddOutcome { Added, EmptyField, AlreadyListed, ListFull };

class TOptionList {
 public:
  // capacity 0: no limit.
  explicit TOptionList(TItemMatch match, std::size_t capacity = 0) : FMatch(match), FCapacity(capacity) {}

  const std::vector<std::string>& Items() const { return FItems; }
  const std::string& Field() const { return FField; }
  void SetField(const std::string& text) { FField = text; }

  // The stored items, and the field showing the first; an empty first item is dropped at
  // once (a "Delete" with the field empty).
  void Show(const std::vector<std::string>& items);
  TAddOutcome Add();
  void Delete();
  // The field's text moved to the front of the list, also when it is empty: what a
  // confirmed dialog stores first.
  void PutFieldFirst();

 private:
  // The first item equal to the field, or the end.
  std::vector<std::string>::iterator FindField();

  TItemMatch FMatch;
  std::size_t FCapacity;
  std::vector<std::string> FItems;
  std::string FField;
};

}  // namespace zarvo
