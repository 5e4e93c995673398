/*
 * Converts between the settings' integer colours and QColor. A system-colour value is looked up
 * through SystemColourRole and PaletteRole in the application palette current at the call, so the
 * result follows the desktop theme. Any other value is split into channels by RgbOf. ToColorRef
 * goes the other way through ColorOfRgb and keeps only red, green and blue.
 */
#include "ui/shared/Colours.h"

#include <QGuiApplication>
#include <QPalette>

#include "core/settings/SystemColours.h"

namespace zarvo {
namespace {

QPalette::ColorRole PaletteRole(TColourRole role) {
  switch (role) {
    case TColourRole::Window: return QPalette::Window;
    case TColourRole::WindowText: return QPalette::WindowText;
    case TColourRole::Base: return QPalette::Base;
    case TColourRole::Text: return QPalette::Text;
    case TColourRole::Button: return QPalette::Button;
    case TColourRole::ButtonText: return QPalette::ButtonText;
    case TColourRole::Highlight: return QPalette::Highlight;
    case TColourRole::HighlightedText: return QPalette::HighlightedText;
    case TColourRole::ToolTipBase: return QPalette::ToolTipBase;
    case TColourRole::ToolTipText: return QPalette::ToolTipText;
    case TColourRole::Light: return QPalette::Light;
    case TColourRole::Midlight: return QPalette::Midlight;
    case TColourRole::Mid: return QPalette::Mid;
    case TColourRole::Dark: return QPalette::Dark;
    case TColourRole::Shadow: return QPalette::Shadow;
    case TColourRole::PlaceholderText: return QPalette::PlaceholderText;
    case TColourRole::Link: return QPalette::Link;
  }
  // Reached only for a value outside the listed roles; Text matches the fallback FromColorRef uses
  // for an unknown index.
  return QPalette::Text;
}

}  // namespace

QColor FromColorRef(uint32_t color) {
  if (IsSystemColour(color)) {
    // An index Windows does not define draws as text does, so it stays visible.
    const std::optional<TColourRole> role = SystemColourRole(color);
    return QGuiApplication::palette().color(role ? PaletteRole(*role) : QPalette::Text);
  }
  const TRgb rgb = RgbOf(color);
  // The three-argument QColor is fully opaque.
  return QColor(rgb.r, rgb.g, rgb.b);
}

// Alpha is dropped, so a translucent colour comes back opaque from FromColorRef.
uint32_t ToColorRef(const QColor& colour) {
  return ColorOfRgb(
      {static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()), static_cast<uint8_t>(colour.blue())});
}

}  // namespace zarvo
