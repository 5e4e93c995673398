#include "ui/shared/ShortcutText.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>
#include <array>
#include <utility>

#include "core/settings/KeyText.h"

namespace zarvo {
namespace {

// Qt's keys beside the virtual-key codes the stored texts are made of; letters, digits and
// function keys follow a rule.
constexpr std::array<std::pair<int, int>, 28> kKeys{{
    {Qt::Key_Backspace, 0x08},   {Qt::Key_Tab, 0x09},       {Qt::Key_Backtab, 0x09},      {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},       {Qt::Key_Escape, 0x1B},    {Qt::Key_Space, 0x20},        {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22},    {Qt::Key_End, 0x23},       {Qt::Key_Home, 0x24},         {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},          {Qt::Key_Right, 0x27},     {Qt::Key_Down, 0x28},         {Qt::Key_Insert, 0x2D},
    {Qt::Key_Delete, 0x2E},      {Qt::Key_Semicolon, 0xBA}, {Qt::Key_Equal, 0xBB},        {Qt::Key_Comma, 0xBC},
    {Qt::Key_Minus, 0xBD},       {Qt::Key_Period, 0xBE},    {Qt::Key_Slash, 0xBF},        {Qt::Key_QuoteLeft, 0xC0},
    {Qt::Key_BracketLeft, 0xDB}, {Qt::Key_Backslash, 0xDC}, {Qt::Key_BracketRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE},
}};

// Qt's codes for digits and capital letters equal the virtual-key codes, so they pass through
// unchanged. F1..F24 count up from 0x70, so Key_F3 gives 0x72. A key found nowhere gives 0.
int VirtualKeyOf(int key) {
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return key;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 0x70 + (key - Qt::Key_F1);
  for (const auto& [qt, vk] : kKeys)
    if (qt == key) return vk;
  return 0;
}

int QtKeyOf(int virtualKey) {
  if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z')) return virtualKey;
  if (virtualKey >= 0x70 && virtualKey <= 0x87) return Qt::Key_F1 + (virtualKey - 0x70);
  // Key_Tab and Key_Backtab both map to 0x09, and Return and Enter both map to 0x0D. Going back,
  // the first matching pair wins, so 0x09 always becomes Key_Tab and 0x0D becomes Key_Return.
  for (const auto& [qt, vk] : kKeys)
    if (vk == virtualKey) return qt;
  return 0;
}

}  // namespace

QString ShortCutToText(QKeyCombination combination) {
  const Qt::KeyboardModifiers mods = combination.keyboardModifiers();
  // A key with no virtual-key code gives 0 here, leaving only the modifier bits in the value.
  TShortCut shortCut = static_cast<TShortCut>(VirtualKeyOf(combination.key()));
  if (mods & Qt::ShiftModifier) shortCut |= scShift;
  if (mods & Qt::ControlModifier) shortCut |= scCtrl;
  if (mods & Qt::AltModifier) shortCut |= scAlt;
  const std::string text = zarvo::ShortCutToText(shortCut);
  if (!text.empty()) return QString::fromStdString(text);
  // The prefixes of a named key, at least, in the order the system writes them.
  QString prefixes = QString::fromStdString(zarvo::ShortCutToText(static_cast<TShortCut>(shortCut | 'A')));
  // The prefixes are found by naming the same modifiers with the letter A and dropping that last
  // character. For example, "Shift+Ctrl+A" becomes "Shift+Ctrl+", and Qt's portable name of the
  // key is appended.
  prefixes.chop(1);
  return prefixes + QKeySequence(combination.key()).toString(QKeySequence::PortableText);
}

QKeyCombination ShortCutFromText(const QString& text) {
  const TShortCut shortCut = TextToShortCut(text.toStdString());
  const int key = QtKeyOf(shortCut & kKeyMask);
  // A text naming no key, or a key with no Qt counterpart, gives the empty combination with no
  // modifiers.
  if (key == 0) return QKeyCombination::fromCombined(0);
  Qt::KeyboardModifiers mods;
  if (shortCut & scShift) mods |= Qt::ShiftModifier;
  if (shortCut & scCtrl) mods |= Qt::ControlModifier;
  if (shortCut & scAlt) mods |= Qt::AltModifier;
  return QKeyCombination(mods, Qt::Key(key));
}

void FixMenuShortcutTexts(QWidget* root) {
  for (QMenu* menu : root->findChildren<QMenu*>()) {
    for (QAction* action : menu->actions()) {
      const QKeySequence shortcut = action->shortcut();
      if (shortcut.isEmpty()) continue;
      // Only the part before the first tab is kept, so running this again replaces the shortcut
      // text instead of adding a second one. Only the sequence's first key combination is shown.
      const QString caption = action->text().section(QLatin1Char('\t'), 0, 0);
      action->setText(caption + QLatin1Char('\t') + ShortCutToText(shortcut[0]));
    }
  }
}

}  // namespace zarvo
