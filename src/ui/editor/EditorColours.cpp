/*
 * Picks the editor's colours: the fixed dark set only when the desktop palette is dark and both
 * text colours still equal the defaults; otherwise the user's colours are converted, with fixed
 * light margin greys.
 */
#include "ui/editor/EditorColours.h"

#include "ui/shared/Colours.h"
#include "ui/shared/PaletteColours.h"

namespace zarvo {

TEditorColours EditorColoursOf(const TEditorOptions& options) {
  const TEditorOptions defaults;
  TEditorColours c;
  // Changing either text colour keeps the light branch even on a dark palette.
  c.dark = IsDarkPalette() && options.TextBack == defaults.TextBack && options.TextColor == defaults.TextColor;
  if (c.dark) {
    c.paper = QColor(0x1e, 0x1f, 0x22);
    c.text = QColor(0xd8, 0xd8, 0xd8);
    c.margin = QColor(0x2b, 0x2d, 0x30);
    c.marginText = QColor(0x9a, 0x9a, 0x9a);
    c.caretLine = QColor(0x2e, 0x32, 0x3a);
  } else {
    c.paper = FromColorRef(options.TextBack);
    c.text = FromColorRef(options.TextColor);
    c.margin = QColor(0xf4, 0xf4, 0xf4);
    c.marginText = QColor(0x60, 0x60, 0x60);
  }
  return c;
}

}  // namespace zarvo
