#pragma once
// The editor's own colours. The default look, black on white, has a dark variant that a
// dark desktop theme gets; colours the user has chosen are kept as they are.
#include <QColor>

#include "core/settings/EditorOptions.h"

namespace zarvo {

struct TEditorColours {
  bool dark = false;  // the dark variant of the default look
  QColor paper, text;
  QColor margin, marginText;
  QColor caretLine;  // the dark variant's; the light look keeps the editor's own
};

TEditorColours EditorColoursOf(const TEditorOptions& options);

}  // namespace zarvo
