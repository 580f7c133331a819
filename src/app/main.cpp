/*
 * Turns the command line into an exit code: it prints the help or the version, or else prepares
 * settings, window and sound and runs the game until the host returns. Errors on the way travel as
 * exceptions to main, which prints them to stderr. A std::invalid_argument, as thrown for a bad
 * option, gives code 2, and other standard exceptions give the general failure code.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <vector>

#include "app/game_launch.h"
#include "app/options.h"
#include "base/diagnostics/log.h"
#include "base/paths.h"
#include "core/audio/audio_engine.h"
#include "core/bug_report_log_collector.h"
#include "core/global_defines.h"
#include "core/scene_values.h"

#include "engine/capture_screen.h"
#include "engine/host.h"
#include "engine/media/audio_device.h"

namespace qelmara {
namespace {

constexpr int kUsageError = 2;

void LoadSceneValues(const Options& options) {
  const auto file = AssetPath("Assets/ABs/settings.jsonc");
  const auto text = ReadFile(file);
  if (!text) throw std::runtime_error("cannot read " + file.string());
  SceneValues::Current() = SceneValues::Parse(*text);
  // Set after parsing, because the assignment above replaces the whole object. The command line
  // thus decides, whatever the settings say.
  SceneValues::Current().isDebug = options.debug;
}

int Play(const Options& options) {
  // The terminal gets what needs attention; the bug report's log keeps every line.
  SetPrintedLogLevel(LogLevel::Warning);
  BugReportLogCollector::Init();
  if (!engine::Host::HasDisplay()) throw std::runtime_error("there is no display to open the game on");
  if (options.dataDir) SetDataDir(*options.dataDir);
  LoadSceneValues(options);

  engine::Host host({.title = "瓜瓞绵绵"});
  AudioEngine::Instance().SetDevice(engine::CreateAudioDevice());
  const engine::CaptureScreen captureScreen;
  GameLaunch::Instance().OnCreated();
  const int exitCode = host.Run();
  // The audio engine is a singleton and outlives this function. The device is taken from it while
  // the host still exists.
  AudioEngine::Instance().SetDevice(nullptr);
  return exitCode;
}

int Main(const Options& options) {
  // Help is tested first, so it wins when both it and the version are asked for.
  if (options.help) {
    fmt::print("{}", Options::Usage());
  } else if (options.version) {
    fmt::print("Qelmara {}\n", GlobalDefines::VERSION());
  } else {
    return Play(options);
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace qelmara

int main(int argc, char** argv) {
  try {
    return qelmara::Main(qelmara::Options::Parse(std::vector<std::string_view>(argv + 1, argv + argc)));
  } catch (const std::exception& error) {
    fmt::print(stderr, "qelmara: {}\n", error.what());
    return dynamic_cast<const std::invalid_argument*>(&error) != nullptr ? qelmara::kUsageError : EXIT_FAILURE;
  }
}
