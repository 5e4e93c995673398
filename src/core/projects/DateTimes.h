#pragma once
// Date-times as the project files store them: days since 30 Dec 1899, the fraction being
// the time of day; shown as "dd.mm.yy" and the long time, never in the user's locale.
#include <string>

namespace zarvo {

using TDateTime = double;

// The current local time as days since 30 Dec 1899.
TDateTime Now();
// "dd.mm.yy hh:mm:ss".
std::string FormatDateTime(TDateTime value);
// A span of days as hours with two decimals and "h" ("12.50h").
std::string FormatAccountHours(TDateTime days);

}  // namespace zarvo
