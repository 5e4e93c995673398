#include "ui/shared/PaletteColours.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

namespace zarvo {
namespace {

// Relative luminance as the web's contrast rules define it.
double Luminance(const QColor& c) {
  const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Below this text is hard to read (the web's rule for body text).
constexpr double kReadableContrast = 4.5;

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkPalette(const QPalette& palette) { return palette.color(QPalette::Window).lightnessF() < 0.5; }

bool IsDarkPalette() { return IsDarkPalette(QApplication::palette()); }

QColor ReadableOn(const QColor& colour, const QColor& background) {
  if (Contrast(colour, background) >= kReadableContrast) return colour;
  // Turned over, then on towards white (or black) until it reads.
  const bool lighten = background.lightnessF() < 0.5;
  double lightness = 1.0 - colour.lightnessF();
  QColor turned;
  for (int step = 0; step <= 20; ++step, lightness += lighten ? 0.05 : -0.05) {
    turned = QColor::fromHslF(colour.hslHueF(), colour.hslSaturationF(), std::clamp(lightness, 0.0, 1.0));
    if (Contrast(turned, background) >= kReadableContrast) break;
  }
  return Contrast(turned, background) > Contrast(colour, background) ? turned : colour;
}

QColor TextColour(const QColor& designed, QPalette::ColorRole background) {
  return ReadableOn(designed, QApplication::palette().color(background));
}

}  // namespace zarvo
