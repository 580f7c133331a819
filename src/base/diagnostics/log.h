#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include "base/signal.h"

namespace qelmara {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view message);

// Lines below this level are not printed. Listeners still get them.
void SetPrintedLogLevel(LogLevel level);

Subscription ListenToLog(std::function<void(LogLevel, std::string_view)> listener);

template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Runs a callback whose failure must not stop its caller. Returns false after logging what it threw.
template <typename F>
bool RunGuarded(std::string_view context, F&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& error) {
    LogError("{} {}", context, error.what());
    return false;
  }
}

}  // namespace qelmara
