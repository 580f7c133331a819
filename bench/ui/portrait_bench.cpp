/*
 * Times the portrait painter on two loads of 120 frames each: a face whose hair and eyebrow hue
 * moves before every paint, and the same face painted again and again. Both loops share one look
 * and one format, so the second repeats the last face of the first.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "support/fresh_game.h"
#include "support/ui/tap_driver.h"
#include "ui/portrait/portrait_painter.h"

namespace qelmara {
namespace {

constexpr int kFrames = 120;
// The editor's preview, in canvas units.
constexpr Vec2 kPreviewSize{500, 586};

PortraitLook Face() {
  PortraitLook look;
  look.avatarIndex = 12;
  look.headIndex = 1;
  look.noseIndex = look.mouthIndex = look.eyebrowIndex = look.eyeIndex = 5;
  look.hairIndex = 7;
  look.clothIndex = 9;
  look.skinColor = look.hairColor = look.eyebrowColor = look.eyeColor = look.mouthColor = {true, {30, 40, 0}};
  return look;
}

template <typename Paint>
double Seconds(Paint paint) {
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kFrames; ++frame) paint(frame);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A hue slider dragged across the palette repaints the preview every frame; the same face again comes from the cache.
void PortraitRecolour(benchmark::State& state) {
  TapDriver ui;
  PortraitPainter& painter = PortraitPainter::Instance();
  const PortraitFormat format = PortraitFormat::Fitting(kPreviewSize, false);
  PortraitLook look = Face();
  painter.Paint(look, format);  // Reads the textures.
  double fresh = 0, cached = 0;
  int hue = 0;
  for (auto _ : state) {
    fresh += Seconds([&](int) {
      // The hue goes up before the modulo, so it stays within 0 to 360. Three iterations of 120
      // frames run from 1 to 360, and no hue comes twice in these loops.
      look.hairColor.hsl.h = look.eyebrowColor.hsl.h = ++hue % 361;
      benchmark::DoNotOptimize(painter.Paint(look, format));
    });
    cached += Seconds([&](int) { benchmark::DoNotOptimize(painter.Paint(look, format)); });
  }
  const double frames = static_cast<double>(kFrames * state.iterations());
  // Seconds summed over all iterations, so 0.72 s over 360 frames gives 2 ms.
  state.counters["ms_per_recolour"] = 1000 * fresh / frames;
  state.counters["cached_share"] = cached / fresh;
}
BENCHMARK(PortraitRecolour)->Setup(StartFreshGame)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qelmara
