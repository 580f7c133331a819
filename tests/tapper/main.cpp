// Taps through the game from the menu onwards with a seeded random finger, and fails (status 1) on the first error
// log, escaped exception or screen that offers no way on. A crash prints the step that it happened in.
#include <fmt/format.h>

#include <unistd.h>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "base/diagnostics/log.h"
#include "base/paths.h"
#include "core/event_manager.h"
#include "support/files/temporary_data_dir.h"
#include "support/recorders/log_capture.h"
#include "support/ui/tap_driver.h"
#include "tapper/random_tapper.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace qelmara {
namespace {

constexpr std::string_view kUsage = "usage: qelmara-tapper --seed N --taps N [--print-steps] [--from DATA_DIR]\n";

std::optional<int> ParseCount(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

void PrintCurrentStep() {
  constexpr std::string_view kPrefix = "tapper crashed at: ";
  const std::string_view step = RandomTapper::CurrentStep();
  // Only calls that are safe in a signal handler.
  static_cast<void>(write(STDERR_FILENO, kPrefix.data(), kPrefix.size()));
  static_cast<void>(write(STDERR_FILENO, step.data(), step.size()));
  static_cast<void>(write(STDERR_FILENO, "\n", 1));
}

void OnFatalSignal(int signal) {
  PrintCurrentStep();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void PrintStepOnCrash() {
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(PrintCurrentStep);
#endif
}

}  // namespace
}  // namespace qelmara

int main(int argc, char** argv) {
  using namespace qelmara;
  std::optional<int> seed;
  std::optional<int> taps;
  bool printSteps = false;
  std::filesystem::path from;
  bool understood = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--print-steps") {
      printSteps = true;
    } else if (arg == "--from" && i + 1 < argc) {
      from = argv[++i];
    } else if ((arg == "--seed" || arg == "--taps") && i + 1 < argc) {
      (arg == "--seed" ? seed : taps) = ParseCount(argv[++i]);
    } else {
      understood = false;
    }
  }
  if (!understood || !seed || !taps || (!from.empty() && !std::filesystem::is_directory(from))) {
    std::fputs(kUsage.data(), stderr);
    return 2;
  }

  PrintStepOnCrash();
  const TemporaryDataDir dataDir;
  // A copy, so that a grown world can be tapped through again and again.
  if (!from.empty()) std::filesystem::copy(from, DataDir(), std::filesystem::copy_options::recursive);
  SetPrintedLogLevel(LogLevel::Warning);
  EventManager::Instance().Init();
  TapDriver driver;
  RandomTapper tapper(driver, static_cast<std::uint32_t>(*seed), printSteps);
  const Subscription errors = ListenToLog([&tapper](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error && !LogCapture::isAnyActive()) tapper.OnErrorLog(line);
  });
  const bool passed = tapper.Run(*taps, !from.empty());
  fmt::print("seed={} taps={} years={} deepest_year={} screens={}: {}\n", *seed, tapper.stepsRun(),
             tapper.yearsPlayed(), tapper.deepestYear(), tapper.screensReached().size(),
             fmt::join(tapper.screensReached(), " "));
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
