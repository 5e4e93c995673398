#include "core/projects/DateTimes.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace zarvo {
namespace {

// Days from 30 Dec 1899 to 1 Jan 1970.
constexpr double kUnixEpochDays = 25569.0;

// The local clock's offset from UTC at `instant`, in seconds: the local calendar date and
// time read as if they were UTC, less the instant itself. Daylight saving is included.
long long LocalOffsetSeconds(std::time_t instant) {
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &instant);
#else
  localtime_r(&instant, &local);
#endif
  using namespace std::chrono;
  const sys_days date = year(local.tm_year + 1900) / month(static_cast<unsigned>(local.tm_mon + 1)) /
                        day(static_cast<unsigned>(local.tm_mday));
  const auto localAsUtc =
      date.time_since_epoch() + hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
  return duration_cast<seconds>(localAsUtc).count() - static_cast<long long>(instant);
}

}  // namespace

TDateTime Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // The stored value is local time, as the toolchain's programs write it.
  const double sinceEpoch =
      std::chrono::duration<double>(now.time_since_epoch()).count() + static_cast<double>(LocalOffsetSeconds(seconds));
  return kUnixEpochDays + sinceEpoch / 86400.0;
}

std::string FormatDateTime(TDateTime value) {
  const double seconds = std::floor((value - kUnixEpochDays) * 86400.0 + 0.5);
  const std::time_t asTime = static_cast<std::time_t>(seconds);
  std::tm tm{};
#ifdef _WIN32
  gmtime_s(&tm, &asTime);
#else
  gmtime_r(&asTime, &tm);
#endif
  char text[32];
  // Two digits of the year also before 1900 (day 0 is 30 Dec 1899, "99").
  const int year = (tm.tm_year % 100 + 100) % 100;
  std::snprintf(text, sizeof text, "%02d.%02d.%02d %02d:%02d:%02d", tm.tm_mday, tm.tm_mon + 1, year, tm.tm_hour,
                tm.tm_min, tm.tm_sec);
  return text;
}

std::string FormatAccountHours(TDateTime days) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2fh", days * 24.0);
  return text;
}

}  // namespace zarvo
