#pragma once
// The ranges the editor options are held to where they are shown, edited and used: a
// stored value outside its range is corrected silently.
#include <cstdint>

namespace zarvo {

inline constexpr int kMinFontSize = 8, kMaxFontSize = 18, kFallbackFontSize = 10;
inline constexpr int kMaxTabSize = 12;
inline constexpr int kMinSaveMinutes = 2, kMaxSaveMinutes = 1000;
inline constexpr int kMaxRightEdge = 1024;
inline constexpr int kNumberingStyles = 4;

// A font size outside 8..18 is 10.
int DialogFontSize(int stored);
// The tab size the dialog shows and takes over: 0..12.
int DialogTabSize(int stored);
// The tab width a page gets: at least one column, so a stored 0 never divides a column.
int EditorTabWidth(int tabSize);
// The autosave interval in milliseconds for a number of minutes, the minutes held to
// 2..1000: never a timer of 0 ms, never more than an int holds.
int AutoSaveIntervalMs(int minutes);

}  // namespace zarvo
