/*
 * Converts between the options' style bits and a QFont in the same bit order both ways: style 5
 * gives bold underlined, and FontStyleOf gives 5 back.
 */
#include "ui/editor/EditorFont.h"

namespace zarvo {

QFont EditorFont(const std::string& name, int size, int style) {
  QFont font(QString::fromStdString(name), size);
  font.setStyleHint(QFont::TypeWriter);
  font.setBold(style & 1);
  font.setItalic(style & 2);
  font.setUnderline(style & 4);
  font.setStrikeOut(style & 8);
  return font;
}

int FontStyleOf(const QFont& font) {
  return (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0);
}

}  // namespace zarvo
