/*
 * Prints each message to stderr and then passes it to the listeners, under one lock, so that both
 * get the messages in the same order.
 */
#include "base/diagnostics/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace qelmara {
namespace {

struct LogState {
  LogState() { printer.set_pattern("%T.%e %^%L%$ %v"); }

  spdlog::logger printer{"qelmara", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  Signal<LogLevel, std::string_view> listeners;
  // Recursive, because a listener that logs enters WriteLog again on the same thread while the
  // lock is still held.
  std::recursive_mutex mutex;
};

// Never destroyed, so that other statics can log while the process ends.
LogState& State() {
  static auto* state = new LogState;
  return *state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  if (level == LogLevel::Info) return spdlog::level::info;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
  const std::scoped_lock lock(State().mutex);
  State().printer.log(ToSpdlog(level), message);
  State().listeners.Emit(level, message);
}

// Needs no lock, since spdlog keeps a logger's level in an atomic.
void SetPrintedLogLevel(LogLevel level) { State().printer.set_level(ToSpdlog(level)); }

Subscription ListenToLog(std::function<void(LogLevel, std::string_view)> listener) {
  const std::scoped_lock lock(State().mutex);
  return State().listeners.Connect(std::move(listener));
}

}  // namespace qelmara
