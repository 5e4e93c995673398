/*
 * Builds the texts of the reader's message boxes and sends them to the host. Most boxes are held
 * back while the main window is being shown. The too-many-files and memory errors always show, and
 * each limit message is shown at most once per object.
 */
#include "core/symbols/SymbolMessages.h"

#include "core/symbols/SourceFileTable.h"

namespace zarvo {

namespace {
// Indexed by TSymbolLimit, so the order must match that enumeration.
constexpr std::array<std::string_view, static_cast<std::size_t>(TSymbolLimit::Count)> kLimitTexts = {
    "max 100 Units possible!",          "max 33 Flash entries possible!", "max 1001 pending Types possible!",
    "max 128 Record members possible!", "max 129 Locals possible!",       "Records nested too deeply!",
};
}  // namespace

void TSymbolMessages::ShowUnlessShowing(const std::string& text, TSymbolButton button) {
  if (!FHost.MainFormShowing()) FHost.ShowSymbolError(text, button);
}

void TSymbolMessages::ErrorsFound(bool onlyWhenVisible) {
  if (FHost.MsgBeep()) FHost.Beep();
  // The beep comes before this check, so it sounds even when the window is hidden.
  if (onlyWhenVisible && !FHost.MainFormVisible()) return;
  ShowUnlessShowing("\"" + FProjName + "\"\rErrors found\rrecompile project!", TSymbolButton::Ok);
}

void TSymbolMessages::ErrorAdding(std::string_view name) {
  ShowUnlessShowing("Error adding\r" + std::string(name) + "\rto identifier list!", TSymbolButton::Ignore);
}

void TSymbolMessages::DuplicateIdentifier(std::string_view name) {
  ShowUnlessShowing("Attempt to add duplicate identifier\r" + std::string(name), TSymbolButton::Ignore);
}

void TSymbolMessages::TooManyFiles() {
  FHost.ShowSymbolError("max " + std::to_string(kMaxSourceFiles) + " Files possible!", TSymbolButton::Abort);
}

void TSymbolMessages::NotEnoughMemory() { FHost.ShowSymbolError("not enough memory", TSymbolButton::Ok); }

void TSymbolMessages::LimitReached(TSymbolLimit limit) {
  // The limit is marked as reported even when its box is held back, so it is never shown later.
  bool& reported = FReported[static_cast<std::size_t>(limit)];
  if (reported) return;
  reported = true;
  ShowUnlessShowing(std::string(kLimitTexts[static_cast<std::size_t>(limit)]), TSymbolButton::Ok);
}

}  // namespace zarvo
