#pragma once
#include <cstdint>
#include <optional>

#include "platform/ResetRegistry.h"

// Wall-clock readings for the 24-hour and daily limits. Tests can pin the clock.
class TimeStamps {
 public:
  // Seconds from 1970-01-01 00:00:00 UTC to 2020-01-01 00:00:00 UTC.
  static constexpr int64_t kEpoch2020 = 1577836800;

  // Whole seconds since 2020-01-01 00:00:00 UTC, truncated toward zero.
  static int64_t Now();
  // The same for a moment given in Unix seconds.
  static int64_t FromUnix(int64_t unixSeconds) { return unixSeconds - kEpoch2020; }
  // Year x 10000 + day of the year (1..366) of the local calendar, for today.
  static int Today();
  // The day stamp of a moment given in Unix seconds, on the local calendar.
  static int DayStamp(int64_t unixSeconds);

  // Seconds from now to the next local midnight, when a daily reward comes back.
  static int64_t SecondsToTomorrow();

  // Pins the clock to a Unix time (tests); nullopt returns to the system clock.
  static void SetNowForTest(std::optional<int64_t> unixSeconds) { pinned_ = unixSeconds; }

 private:
  static inline std::optional<int64_t> pinned_;
};

TN_RESET_WITH(TimeStamps, [] { TimeStamps::SetNowForTest(std::nullopt); });
