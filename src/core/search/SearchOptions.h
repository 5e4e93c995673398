#pragma once
// The options of a search, shared by the find, replace and file-search dialogs.
namespace zarvo {

struct TSearchOptions {
  bool caseSensitive = false;
  bool wholeWords = false;
  bool regularExpressions = false;
  bool backward = false;
  bool selectedOnly = false;
  bool entireScope = false;  // from the start (or end) of the scope instead of the caret
  bool promptOnReplace = false;
  bool replaceTemplate = false;  // "$1" and friends in the replacement (regular expressions only)
};

}  // namespace zarvo
