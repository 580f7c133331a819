/*
 * Checks F12 once a frame through the FrameClock subscription kept in onFrame_, and on a press
 * captures the canvas and writes it as a PNG whose name holds the time.
 */
#include "engine/capture_screen.h"

#include "base/diagnostics/log.h"
#include "base/paths.h"
#include "base/routines/frame_clock.h"
#include "core/timers/time_stamp_utils.h"
#include "engine/host.h"
#include "engine/input/input.h"

namespace qelmara::engine {
namespace {

void CaptureOnKey() {
  // True only in the frame of the press, so holding the key down gives one picture.
  if (!Input::GetKeyDown(KeyCode::F12)) return;
  const std::filesystem::path folder = DataDir() / "Screenshots";
  std::filesystem::create_directories(folder);
  const std::string time =
      TimeStampUtils::SecondsTimestampToDateString(TimeStampUtils::CurrentTimeToSecondsTimestamp(), "%Y%m%d_%H%M%S");
  const std::filesystem::path file = folder / ("Screenshot_" + time + ".png");
  if (!Host::Current().Capture().Save(file)) return LogError("[CaptureScreen] Cannot write {}", file.string());
  LogInfo("截图保存成功：{}", file.string());
}

}  // namespace

CaptureScreen::CaptureScreen() : onFrame_(FrameClock::OnUpdate(CaptureOnKey)) {}

}  // namespace qelmara::engine
