#pragma once
// Key combinations as the system writes them in its files and shows them in its menus:
// modifier prefixes "Shift+", "Ctrl+", "Alt+" followed by the key's name ("BkSp", "PgDn",
// "F9", "A"). A combination is held as a Windows virtual-key code with modifier bits, so
// the files of older installations read back unchanged.
#include <cstdint>
#include <string>

namespace zarvo {

using TShortCut = std::uint16_t;

inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
inline constexpr TShortCut kKeyMask = 0x00FF;

// The key's name, or "" for a key without one.
std::string KeyName(int virtualKey);

// "" for 0 and for a key without a name.
std::string ShortCutToText(TShortCut shortCut);

// The prefixes in any order and any letter case, then a key name; 0 for a text that is
// no combination.
TShortCut TextToShortCut(const std::string& text);

}  // namespace zarvo
