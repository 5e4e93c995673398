#include "core/settings/SystemColours.h"

#include <array>

namespace zarvo {
namespace {

constexpr TColor kSystemFlag = 0x80000000u;

using R = TColourRole;
// Indexed by the Windows system colour index (COLOR_SCROLLBAR = 0 .. COLOR_MENUBAR = 30).
constexpr std::array<std::optional<TColourRole>, 31> kRoles = {
    R::Button,           // scroll bar
    R::Dark,             // desktop
    R::Highlight,        // active caption
    R::Mid,              // inactive caption
    R::Window,           // menu
    R::Base,             // window
    R::Shadow,           // window frame
    R::WindowText,       // menu text
    R::Text,             // window text
    R::HighlightedText,  // caption text
    R::Button,           // active border
    R::Button,           // inactive border
    R::Mid,              // application workspace
    R::Highlight,        // highlight
    R::HighlightedText,  // highlighted text
    R::Button,           // button face
    R::Dark,             // button shadow
    R::PlaceholderText,  // grey (disabled) text
    R::ButtonText,       // button text
    R::WindowText,       // inactive caption text
    R::Light,            // button highlight
    R::Shadow,           // 3-D dark shadow
    R::Midlight,         // 3-D light
    R::ToolTipText,      // info text
    R::ToolTipBase,      // info background
    std::nullopt,        // not defined
    R::Link,             // hot-tracked item
    R::Highlight,        // gradient of the active caption
    R::Mid,              // gradient of the inactive caption
    R::Highlight,        // highlighted menu item
    R::Window,           // menu bar
};

}  // namespace

TRgb RgbOf(TColor color) {
  return {static_cast<uint8_t>(color & 0xFF), static_cast<uint8_t>((color >> 8) & 0xFF),
          static_cast<uint8_t>((color >> 16) & 0xFF)};
}

TColor ColorOfRgb(TRgb rgb) { return TColor(rgb.r) | (TColor(rgb.g) << 8) | (TColor(rgb.b) << 16); }

bool IsSystemColour(TColor color) { return (color & 0xFF000000u) == kSystemFlag; }

std::optional<TColourRole> SystemColourRole(TColor color) {
  if (!IsSystemColour(color)) return std::nullopt;
  const TColor index = color & 0x00FFFFFFu;
  return index < kRoles.size() ? kRoles[index] : std::nullopt;
}

}  // namespace zarvo
