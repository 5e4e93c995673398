#pragma once
// Colours as the configuration file stores them, 0x00BBGGRR (red in the low byte), and the
// Windows system colours (0x80000000 + a system colour index), which name a role of the
// desktop's palette instead of a value.
#include <cstdint>
#include <optional>

namespace zarvo {

using TColor = uint32_t;

struct TRgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const TRgb&) const = default;
};

TRgb RgbOf(TColor color);
TColor ColorOfRgb(TRgb rgb);

// The palette roles a system colour may stand for.
enum class TColourRole {
  Window,
  WindowText,
  Base,
  Text,
  Button,
  ButtonText,
  Highlight,
  HighlightedText,
  ToolTipBase,
  ToolTipText,
  Light,
  Midlight,
  Mid,
  Dark,
  Shadow,
  PlaceholderText,
  Link,
};

bool IsSystemColour(TColor color);
// The role of a system colour; none for a plain colour or an index Windows does not define.
std::optional<TColourRole> SystemColourRole(TColor color);

}  // namespace zarvo
