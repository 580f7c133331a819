#include <chrono>
#include <thread>

#include "base/routines/frame_clock.h"
#include "support/recorders/log_capture.h"
#include "support/ui/sample_layout.h"
#include "support/ui/screen_test.h"
#include "ui/framework/widgets/ui_video_player.h"
#include "views/sample_video_box_view.h"

namespace qelmara {
namespace {

// A clip plays on the wall clock, so the frame clock is stepped until it has had the time.
void WaitForClip(ScreenTest& test, const std::function<bool()>& isDone, double seconds) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!isDone() && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    test.Step();
  }
}

TEST_F(ScreenTest, AClipPlaysToItsEndAndSaysSoOnce) {
  const LogCapture log;
  const std::unique_ptr<SampleVideoBoxView> view = ShowSampleLayout<SampleVideoBoxView>("SampleVideoBox");
  UIVideoPlayer& video = view->video;
  int prepared = 0, started = 0, finished = 0;
  std::vector<std::string> errors;
  video.OnPrepared.Connect([&] { ++prepared; }).Detach();
  video.OnStarted.Connect([&] { ++started; }).Detach();
  video.OnFinished.Connect([&] { ++finished; }).Detach();
  video.OnError.Connect([&](const std::string& message) { errors.push_back(message); }).Detach();

  video.Play();
  WaitForClip(
      *this, [&] { return finished > 0 || !errors.empty(); }, 30);
  EXPECT_THAT(errors, testing::IsEmpty());
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(video.GetClipLength(), 3, 0.2);
  // Its picture is the left half, with the right half's grey as alpha.
  const engine::Bitmap& picture = video.sprite();
  ASSERT_EQ(picture.width(), 300);
  EXPECT_LT(picture.At(2, 2).a, 16);
  EXPECT_GT(std::ranges::count_if(picture.pixels(), [](const engine::Pixel& pixel) { return pixel.a > 240; }), 1000);
  WaitForClip(
      *this, [] { return false; }, 0.3);
  EXPECT_EQ(finished, 1);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

// Changing the source while the last one still loads once froze the program, as soon as a decoder added its pads
// during the change, and later fed the next clip with data read for the last one. However the rounds fall, the last
// clip comes up, and no round reports a broken stream.
TEST_F(ScreenTest, AClipPreparedAgainAndAgainWhileItLoadsComesUp) {
  const LogCapture log;
  const std::unique_ptr<SampleVideoBoxView> view = ShowSampleLayout<SampleVideoBoxView>("SampleVideoBox");
  UIVideoPlayer& video = view->video;
  std::vector<std::string> errors;
  video.OnError.Connect([&](const std::string& message) { errors.push_back(message); }).Detach();
  for (int round = 0; round < 120; ++round) {
    video.SetPlaybackSpeed(round % 2 == 0 ? 1.F : 2.F);
    video.Play();
    for (int step = 0; step < round % 6; ++step) Step();
  }
  WaitForClip(
      *this, [&] { return video.GetClipLength() > 0 || !errors.empty(); }, 20);
  EXPECT_THAT(errors, testing::IsEmpty());
  EXPECT_NEAR(video.GetClipLength(), 3, 0.2);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(ScreenTest, AClipPlaysToItsEndInTheRunningLoop) {
  const std::unique_ptr<SampleVideoBoxView> view = ShowSampleLayout<SampleVideoBoxView>("SampleVideoBox");
  UIVideoPlayer& video = view->video;
  int finished = 0;
  std::vector<std::string> errors;
  video.OnFinished
      .Connect([&] {
        ++finished;
        host().Quit();
      })
      .Detach();
  video.OnError
      .Connect([&](const std::string& message) {
        errors.push_back(message);
        host().Quit();
      })
      .Detach();
  const double limit = FrameClock::realTime() + 20;
  const Subscription watchdog = FrameClock::OnUpdate([&] {
    if (FrameClock::realTime() > limit) host().Quit();
  });
  video.Play();
  host().Run();
  EXPECT_THAT(errors, testing::IsEmpty());
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace qelmara
