#pragma once

#include <string>
#include <string_view>

#include "base/diagnostics/log.h"

namespace qelmara {

// Keeps the latest log lines in memory, for the player to copy into a bug report.
class BugReportLogCollector {
 public:
  static constexpr std::size_t MaxCount = 300;
  static constexpr std::size_t MaxAdCount = 500;

  // Starts listening. Calling it again is harmless.
  static void Init();
  // The advertising lines oldest first, then the others newest first.
  static std::string GetRecentLogsReversed();

 private:
  static void OnLog(LogLevel level, std::string_view message);
};

}  // namespace qelmara
