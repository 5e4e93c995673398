#pragma once
// TMessageList: the compiler messages of one project as the last check left them: the
// seventeen places of the list, the message being shown, the warning count, the filters
// that let hints and warnings through, and the tool whose step reported them.
#include <array>
#include <string>

#include "core/toolchain/CompilerMessages.h"
#include "core/toolchain/ControlDefinition.h"

namespace zarvo {

class TMessageList {
 public:
  // Messages that find no page still take a place; the list has room for so many only.
  static constexpr int kPlaces = 17;

  struct TPlace {
    std::string fName;  // the file the message is about, empty for none
    int Line = 0, Column = 0, ErrNum = 0;
  };

  // Before a check: no places in use, nothing shown, no warnings counted.
  void Reset();
  // Takes the next place for a message; -1 when the list is full.
  int TakePlace();
  // What the place taken last is about, and its list row.
  void Record(int place, const std::string& file, int line, int column, const std::string& rowText);
  void CountWarning() { ++FWarnings; }
  // The check is over: the last place taken is the last message; found tells whether the
  // check was one for errors that found some.
  void Finish(bool found);
  // The message at place i is being shown (its row text as the list shows it).
  bool Select(int place, const std::string& rowText);

  const TPlace* Place(int place) const;
  // The place shown; -1 when none.
  int Current() const { return FCurrent; }
  int LastMessage() const { return FLast; }
  // Messages that count as warnings; -1 when none.
  int Warnings() const { return FWarnings; }
  bool CompError() const { return FCompError; }
  void ClearCompError() { FCompError = false; }
  const std::string& ShownText() const { return FShownText; }

  TMessageFilters Filters;
  bool AnyFilter() const { return Filters.ShowUnused || Filters.ShowUnusedP || Filters.ShowWarnings; }
  void SetAllFilters(bool on) { Filters.ShowUnused = Filters.ShowUnusedP = Filters.ShowWarnings = on; }

  // The tool of the chain step whose check found messages.
  TTools ToolErr = TTools::Make;

 private:
  std::array<TPlace, kPlaces> FPlaces{};
  std::string FShownText;
  int FCurrent = -1, FWarnings = -1, FLast = -1;
  bool FCompError = false;
};

}  // namespace zarvo
