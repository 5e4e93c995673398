#include "ui/shared/ToolIcons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zarvo {
namespace {

struct TIconDesign {
  QString mark;
  QColor tile;
};

// Files blue, editing grey, search teal, navigation violet, build green, run orange,
// information brown, utilities slate.
const QHash<QString, TIconDesign>& Designs() {
  static const QHash<QString, TIconDesign> designs = {
      {"project", {"P", QColor(0x1f, 0x5f, 0xa8)}},       {"open", {"O", QColor(0x1f, 0x5f, 0xa8)}},
      {"save", {"S", QColor(0x1f, 0x5f, 0xa8)}},          {"saveblock", {"SB", QColor(0x1f, 0x5f, 0xa8)}},
      {"print", {"Pr", QColor(0x55, 0x55, 0x55)}},        {"wizard", {"W", QColor(0x1f, 0x5f, 0xa8)}},
      {"unit", {"+U", QColor(0x1f, 0x5f, 0xa8)}},         {"sccs", {"V", QColor(0x1f, 0x5f, 0xa8)}},
      {"cut", {"\u2702", QColor(0x55, 0x55, 0x55)}},      {"selhorz", {"\u2194", QColor(0x55, 0x55, 0x55)}},
      {"selvert", {"\u2195", QColor(0x55, 0x55, 0x55)}},  {"find", {"F", QColor(0x0f, 0x7c, 0x7c)}},
      {"replace", {"R", QColor(0x0f, 0x7c, 0x7c)}},       {"undo", {"\u21b6", QColor(0x55, 0x55, 0x55)}},
      {"redo", {"\u21b7", QColor(0x55, 0x55, 0x55)}},     {"format", {"Fm", QColor(0x55, 0x55, 0x55)}},
      {"jumpback", {"\u2190", QColor(0x6a, 0x3d, 0x9a)}}, {"jumpto", {"\u2192", QColor(0x6a, 0x3d, 0x9a)}},
      {"lineup", {"\u2191", QColor(0x55, 0x55, 0x55)}},   {"linedown", {"\u2193", QColor(0x55, 0x55, 0x55)}},
      {"preview", {"Pv", QColor(0x55, 0x55, 0x55)}},      {"pagesetup", {"Ps", QColor(0x55, 0x55, 0x55)}},
      {"options", {"Op", QColor(0x55, 0x55, 0x55)}},      {"calc", {"=", QColor(0x8a, 0x5a, 0x2b)}},
      {"info", {"i", QColor(0x8a, 0x5a, 0x2b)}},          {"chartable", {"\u00c4", QColor(0x8a, 0x5a, 0x2b)}},
      {"help", {"?", QColor(0x8a, 0x5a, 0x2b)}},          {"syntax", {"\u2713", QColor(0x2e, 0x7d, 0x32)}},
      {"make", {"M", QColor(0x2e, 0x7d, 0x32)}},          {"makeopt", {"MO", QColor(0x2e, 0x7d, 0x32)}},
      {"go", {"F9", QColor(0x2e, 0x7d, 0x32)}},           {"compile", {"C", QColor(0x2e, 0x7d, 0x32)}},
      {"simulator", {"Si", QColor(0xc4, 0x5a, 0x00)}},    {"debugger", {"D", QColor(0xc4, 0x5a, 0x00)}},
      {"assembler", {"A", QColor(0x2e, 0x7d, 0x32)}},     {"romsim", {"Pg", QColor(0xc4, 0x5a, 0x00)}},
      {"optimise", {"O!", QColor(0x2e, 0x7d, 0x32)}},     {"fastopt", {"FO", QColor(0x2e, 0x7d, 0x32)}},
      {"graphic", {"Ch", QColor(0x45, 0x5a, 0x64)}},      {"special", {"Lc", QColor(0x45, 0x5a, 0x64)}},
      {"bitmap", {"Bm", QColor(0x45, 0x5a, 0x64)}},       {"curve", {"Cv", QColor(0x45, 0x5a, 0x64)}},
      {"hex", {"Hx", QColor(0x45, 0x5a, 0x64)}},          {"wav", {"Wv", QColor(0x45, 0x5a, 0x64)}},
      {"modbus", {"Mb", QColor(0x45, 0x5a, 0x64)}},       {"flash", {"Fl", QColor(0x45, 0x5a, 0x64)}},
      {"terminal", {">_", QColor(0x45, 0x5a, 0x64)}},     {"stack", {"IP", QColor(0x45, 0x5a, 0x64)}},
  };
  return designs;
}

QPixmap Tile(const TIconDesign& design, bool enabled) {
  constexpr int kSize = 24;
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor tile = enabled ? design.tile : QColor(0xb8, 0xb8, 0xb8);
  p.setPen(Qt::NoPen);
  p.setBrush(tile);
  p.drawRoundedRect(QRectF(1, 1, kSize - 2, kSize - 2), 4, 4);
  QFont font = p.font();
  font.setBold(true);
  font.setPixelSize(design.mark.size() > 1 ? 10 : 14);
  p.setFont(font);
  p.setPen(enabled ? Qt::white : QColor(0xf0, 0xf0, 0xf0));
  p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, design.mark);
  return pixmap;
}

}  // namespace

QIcon ToolIcon(const QString& key) {
  const TIconDesign design = Designs().value(key, TIconDesign{"?", QColor(0x80, 0x80, 0x80)});
  QIcon icon;
  icon.addPixmap(Tile(design, true), QIcon::Normal);
  icon.addPixmap(Tile(design, false), QIcon::Disabled);
  return icon;
}

}  // namespace zarvo
