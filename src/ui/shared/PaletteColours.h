#pragma once
// Colours that stay readable on the desktop's palette: a dark theme gets light text where
// the system's designs ask for dark (maroon, navy, black), and the editor's default look
// gets a dark variant.
#include <QColor>
#include <QPalette>

namespace zarvo {

// The palette's windows are dark (a dark desktop theme).
bool IsDarkPalette(const QPalette& palette);
bool IsDarkPalette();  // the application's palette

// The contrast ratio of two colours, 1 (none) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b);

// The colour, or the same hue with its lightness turned over when it would be hard to read
// on the background.
QColor ReadableOn(const QColor& colour, const QColor& background);
// A colour the system draws text in on the windows' background (maroon for removed
// routines, navy for the active tab), readable on the application's palette.
QColor TextColour(const QColor& designed, QPalette::ColorRole background = QPalette::Base);

}  // namespace zarvo
