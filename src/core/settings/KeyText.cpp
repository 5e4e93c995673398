/*
 * Converts between key combinations and their text. KeyName names a virtual-key code from the
 * digit and letter ranges, the F-key range or the table above. ShortCutToText puts the modifier
 * prefixes in front of that name. TextToShortCut strips prefixes and then searches every key code
 * for a matching name. Both directions share kPrefixes, so text is always written in Shift, Ctrl,
 * Alt order, while reading accepts the prefixes in any order.
 */
#include "core/settings/KeyText.h"

#include <array>
#include <string_view>

#include "core/common/Text.h"

namespace zarvo {
namespace {

struct TNamedKey {
  int key;
  const char* name;
};

// The keys whose names are words, and the punctuation keys of an English keyboard.
constexpr std::array<TNamedKey, 26> kNamedKeys{{
    {0x08, "BkSp"}, {0x09, "Tab"},  {0x0D, "Enter"}, {0x1B, "Esc"}, {0x20, "Space"}, {0x21, "PgUp"}, {0x22, "PgDn"},
    {0x23, "End"},  {0x24, "Home"}, {0x25, "Left"},  {0x26, "Up"},  {0x27, "Right"}, {0x28, "Down"}, {0x2D, "Ins"},
    {0x2E, "Del"},  {0xBA, ";"},    {0xBB, "="},     {0xBC, ","},   {0xBD, "-"},     {0xBE, "."},    {0xBF, "/"},
    {0xC0, "`"},    {0xDB, "["},    {0xDC, "\\"},    {0xDD, "]"},   {0xDE, "'"},
}};

struct TPrefix {
  TShortCut bit;
  std::string_view text;
};
constexpr std::array<TPrefix, 3> kPrefixes{{{scShift, "Shift+"}, {scCtrl, "Ctrl+"}, {scAlt, "Alt+"}}};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

std::string KeyName(int virtualKey) {
  if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
    return std::string(1, static_cast<char>(virtualKey));
  // Codes 0x70 to 0x87 give F1 to F24: 0x78 gives 0x78 - 0x70 + 1 = 9, so "F9".
  if (virtualKey >= 0x70 && virtualKey <= 0x87) return "F" + std::to_string(virtualKey - 0x70 + 1);
  for (const TNamedKey& named : kNamedKeys)
    if (named.key == virtualKey) return named.name;
  return std::string();
}

std::string ShortCutToText(TShortCut shortCut) {
  const std::string name = KeyName(shortCut & kKeyMask);
  // A key without a name gives "" even when modifier bits are set, so such a combination has no
  // text at all.
  if (name.empty()) return name;
  std::string text;
  for (const TPrefix& prefix : kPrefixes)
    if (shortCut & prefix.bit) text += prefix.text;
  return text + name;
}

TShortCut TextToShortCut(const std::string& text) {
  std::string_view rest = text;
  TShortCut modifiers = 0;
  // Repeats until a whole pass finds no prefix, so "alt+CTRL+x" sets both bits; a prefix given
  // twice only sets its bit again.
  for (bool found = true; found;) {
    found = false;
    for (const TPrefix& prefix : kPrefixes) {
      // "+" alone is no prefix: "Ctrl++" would be Ctrl and a key named "+".
      if (rest.size() > prefix.text.size() && StartsWithNoCase(rest, prefix.text)) {
        modifiers |= prefix.bit;
        rest.remove_prefix(prefix.text.size());
        found = true;
      }
    }
  }
  // A prefix is removed only while something follows it, so only an empty text arrives here with
  // nothing left; "Ctrl+" alone stays whole and fails the lookup below.
  if (rest.empty()) return 0;
  // The reverse lookup tries every code from 0x08 to 0xFF through KeyName, so the names are
  // defined in one place; the first code whose name matches wins.
  for (int key = 0x08; key <= 0xFF; ++key) {
    const std::string name = KeyName(key);
    if (!name.empty() && EqualsNoCase(name, rest)) return static_cast<TShortCut>(modifiers | key);
  }
  return 0;
}

}  // namespace zarvo
