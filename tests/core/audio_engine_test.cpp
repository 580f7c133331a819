/*
 * Runs the audio engine on a fake device whose sources only record whether they play and how loud.
 * The test ends an effect by clearing its flag and moves fades along by stepping the frame clock.
 * Sources are listed in the order in which the engine makes them: the music comes first, then the
 * effects.
 */
#include "core/audio/audio_engine.h"

#include <gmock/gmock.h>

#include "base/routines/frame_clock.h"
#include "support/recorders/log_capture.h"

namespace qelmara {
namespace {

struct FakeSource : IAudioSource {
  void Play(AudioClipPtr, bool) override { playing = true; }
  void Stop() override { playing = false; }
  void Pause() override { playing = false; }
  void Resume() override { playing = true; }
  bool isPlaying() const override { return playing; }
  void SetVolume(float value) override { level = value; }
  float volume() const override { return level; }

  bool playing = false;
  float level = 1;
};

struct FakeDevice : IAudioDevice {
  explicit FakeDevice(std::vector<FakeSource*>& made) : sources(made) {}

  std::unique_ptr<IAudioSource> CreateSource() override {
    auto source = std::make_unique<FakeSource>();
    // The engine owns the source; the list keeps a plain pointer that is good only while the
    // engine holds on to it.
    sources.push_back(source.get());
    return source;
  }
  void LoadClip(const std::string& address, LoadCallback onLoaded) override {
    // Answers before it returns, so an effect plays without a frame in between. The error text is
    // passed even with a clip.
    onLoaded(address == "missing" ? nullptr : std::make_shared<AudioClip>(), "no such file");
  }

  std::vector<FakeSource*>& sources;
};

class Audio : public testing::Test {
 protected:
  Audio() { audio.SetDevice(std::make_unique<FakeDevice>(sources)); }

  FakeSource& music() { return *sources[0]; }
  FakeSource& firstEffect() { return *sources[1]; }

  AudioEngine& audio = AudioEngine::Instance();
  std::vector<FakeSource*> sources;
};

TEST_F(Audio, AMuteDuringTheFadeHolds) {
  audio.PlayBGM("song");
  FrameClock::Step(0.2f);
  // The fade has begun but is not over, so the mute below falls in the middle of it. The five
  // steps after it give the fade a second in which it must not raise the level again.
  EXPECT_GT(music().level, 0);
  audio.ApplySettings(1, 1, true, false);
  for (int i = 0; i < 5; ++i) FrameClock::Step(0.2f);
  EXPECT_EQ(music().level, 0);
}

TEST_F(Audio, AnEndedEffectFreesItsSourceAndAMutedOneTakesNone) {
  audio.PlaySFX("drum", 0);
  EXPECT_TRUE(firstEffect().playing);
  // Stands for the clip reaching its end. The next effect must take this source again and leave
  // the second one silent.
  firstEffect().playing = false;
  audio.PlayOneShotSFX("click", 0.5f);
  EXPECT_EQ(firstEffect().level, 0.5f);
  EXPECT_FALSE(sources[2]->playing);

  firstEffect().playing = false;
  audio.ApplySettings(1, 1, false, true);
  audio.PlaySFX("drum");
  EXPECT_FALSE(firstEffect().playing);
}

TEST_F(Audio, ThePoolGrowsAndAMissingClipIsOneLogLine) {
  const LogCapture log;
  // Nothing ends these effects, so each needs its own source: eleven and the music make twelve.
  // The missing clip adds none.
  for (int i = 0; i < 11; ++i) audio.PlayOneShotSFX("click");
  audio.PlayOneShotSFX("missing");
  EXPECT_EQ(sources.size(), 12u);
  EXPECT_EQ(log.warnings.size(), 1u);
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("missing")));
}

}  // namespace
}  // namespace qelmara
