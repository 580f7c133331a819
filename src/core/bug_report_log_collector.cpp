/*
 * Sorts log messages into two bounded queues, advertising and other, and joins both into one text
 * on request. Init must run first, since OnLog is reached through its subscription. One mutex
 * guards both queues, so a report never sees a half-finished change.
 */
#include "core/bug_report_log_collector.h"

#include <fmt/chrono.h>

#include <chrono>
#include <deque>
#include <mutex>

namespace qelmara {
namespace {

std::mutex queueLock;
std::deque<std::string> logs;
std::deque<std::string> adLogs;
Subscription listening;

const char* NameOf(LogLevel level) {
  if (level == LogLevel::Info) return "Log";
  return level == LogLevel::Warning ? "Warning" : "Error";
}

}  // namespace

void BugReportLogCollector::Init() { listening = ListenToLog(OnLog); }

void BugReportLogCollector::OnLog(LogLevel level, std::string_view message) {
  const auto now = std::chrono::system_clock::now();
  // The remainder is the part below one second: 1234567 ms gives 567.
  const auto milliseconds = now.time_since_epoch() / std::chrono::milliseconds(1) % 1000;
  std::string line =
      fmt::format("[{:%H:%M:%S}.{:03}][{}] {}\n", fmt::localtime(now), milliseconds, NameOf(level), message);

  const bool isAd = message.starts_with("[TapADN]");
  // Taken after formatting, so the slow work happens outside the lock.
  const std::scoped_lock lock(queueLock);
  auto& lines = isAd ? adLogs : logs;
  // Dropping the oldest line before adding keeps the queue at its limit.
  if (lines.size() == (isAd ? MaxAdCount : MaxCount)) lines.pop_front();
  lines.push_back(std::move(line));
}

std::string BugReportLogCollector::GetRecentLogsReversed() {
  const std::scoped_lock lock(queueLock);
  const std::string others = fmt::format("{}", fmt::join(logs.rbegin(), logs.rend(), ""));
  if (adLogs.empty()) return others;
  return fmt::format("=== 广告日志（按接收时间正序） ===\n{}=== 其他最近日志（最新在前） ===\n{}",
                     fmt::join(adLogs, ""), others);
}

}  // namespace qelmara
