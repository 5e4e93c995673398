#pragma once
// File-chooser filters as the system writes them ("Pascal Units|*.pas;*.pcu|Any File
// (*.*)|*.*") turned into the form of Qt's choosers ("Pascal Units (*.pas *.pcu)").
#include <string>
#include <vector>

namespace zarvo {

// Where file names differ by letter case, a chooser's patterns must match either case.
#ifdef _WIN32
inline constexpr bool kPatternsNeedBothCases = false;
#else
inline constexpr bool kPatternsNeedBothCases = true;
#endif

// One filter per description and pattern pair, in order: "*.*" (any name, with or
// without a dot) becomes "*", and bothCases spells each letter of a pattern as a set of
// its two cases ("*.[pP][aA][sS]"). A pattern list already in the description is not
// repeated.
std::vector<std::string> QtFileFilters(const std::string& filter, bool bothCases);

}  // namespace zarvo
