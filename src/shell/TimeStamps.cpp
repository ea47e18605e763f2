/*
 * Reads the system clock, or the pinned time when one is set, and turns it into second counts and
 * local day stamps.
 */
#include "shell/TimeStamps.h"

#include <chrono>
#include <ctime>

int64_t TimeStamps::Now() {
  if (pinned_) return FromUnix(*pinned_);
  using namespace std::chrono;
  auto sinceUnix = system_clock::now().time_since_epoch();
  // duration_cast truncates toward zero, as the stamp asks.
  return duration_cast<seconds>(sinceUnix - seconds(kEpoch2020)).count();
}

int TimeStamps::Today() {
  if (pinned_) return DayStamp(*pinned_);
  return DayStamp(static_cast<int64_t>(std::time(nullptr)));
}

int TimeStamps::DayStamp(int64_t unixSeconds) {
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_yday counts from 0, hence the + 1: 1 February 2024 gives 20240000 + 31 + 1 = 20240032.
  return (local.tm_year + 1900) * 10000 + local.tm_yday + 1;
}

int64_t TimeStamps::SecondsToTomorrow() {
  const std::time_t now = static_cast<std::time_t>(pinned_ ? *pinned_ : static_cast<int64_t>(std::time(nullptr)));
  std::tm local{};
  localtime_r(&now, &local);
  // mktime normalizes an overflowing day, so 32 January becomes 1 February.
  local.tm_mday += 1;
  local.tm_hour = local.tm_min = local.tm_sec = 0;
  // Lets mktime work out daylight saving for that midnight, so days of 23 or 25 hours are counted
  // correctly.
  local.tm_isdst = -1;
  const std::time_t midnight = std::mktime(&local);
  return midnight > now ? static_cast<int64_t>(midnight - now) : 0;
}
