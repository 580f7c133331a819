/*
 * Turns Unix seconds into formatted local or UTC text, and reads the system clock as Unix seconds.
 */
#include "core/timers/time_stamp_utils.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "base/diagnostics/errors.h"

namespace qelmara {

std::string TimeStampUtils::SecondsTimestampToDateString(std::int64_t secondsTimestamp, const char* format,
                                                         bool useLocalTime) {
  // The first second of year 1 and the last second of year 9999, both in UTC and both accepted.
  constexpr std::int64_t kStartOfYear1 = -62135596800;
  constexpr std::int64_t kEndOfYear9999 = 253402300799;
  if (secondsTimestamp < kStartOfYear1 || secondsTimestamp > kEndOfYear9999) {
    throw ArgumentError("secondsTimestamp", "秒级时间戳超出DateTime范围");
  }
  const std::time_t time = secondsTimestamp;
  std::tm parts{};
  (useLocalTime ? localtime_r : gmtime_r)(&time, &parts);
  // The stream starts with the global locale, which decides how names of months and days are
  // spelled.
  return (std::ostringstream() << std::put_time(&parts, format)).str();
}

std::int64_t TimeStampUtils::CurrentTimeToSecondsTimestamp() {
  // Rounds to the nearest second instead of cutting off: 10.6 s gives 11, so the result can be up
  // to half a second ahead of the clock.
  return std::chrono::round<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace qelmara
