#pragma once

#include <cstdint>
#include <string>

namespace qelmara {

// Whole seconds since 1970-01-01 00:00:00 UTC.
class TimeStampUtils {
 public:
  // The format is strftime's. Throws ArgumentError outside the years 1 to 9999.
  static std::string SecondsTimestampToDateString(std::int64_t secondsTimestamp,
                                                  const char* format = "%Y-%m-%d %H:%M:%S", bool useLocalTime = true);
  static std::int64_t CurrentTimeToSecondsTimestamp();
};

}  // namespace qelmara
