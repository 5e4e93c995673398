/*
 * Tracks which of the seventeen message places are taken and which one is shown. FCurrent is the
 * last place taken while a check runs, and the shown place afterwards.
 */
#include "core/toolchain/MessageList.h"

namespace zarvo {

void TMessageList::Reset() {
  FPlaces.fill({});
  FCurrent = FWarnings = FLast = -1;
}

int TMessageList::TakePlace() {
  if (FCurrent + 1 >= kPlaces) return -1;
  return ++FCurrent;
}

void TMessageList::Record(int place, const std::string& file, int line, int column, const std::string& rowText) {
  if (place < 0 || place >= kPlaces) return;
  FPlaces[static_cast<std::size_t>(place)] = {file, line, column, place};
  FShownText = rowText;
}

void TMessageList::Finish(bool found) {
  // Must run before Select moves FCurrent, because it copies the last place taken.
  FLast = FCurrent;
  if (found) FCompError = true;
}

bool TMessageList::Select(int place, const std::string& rowText) {
  const TPlace* at = Place(place);
  if (!at || at->fName.empty()) return false;
  FCurrent = place;
  FShownText = rowText;
  return true;
}

const TMessageList::TPlace* TMessageList::Place(int place) const {
  if (place < 0 || place >= kPlaces) return nullptr;
  return &FPlaces[static_cast<std::size_t>(place)];
}

}  // namespace zarvo
