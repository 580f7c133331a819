#include <benchmark/benchmark.h>

#include <chrono>

#include "support/fresh_game.h"
#include "support/ui/sample_layout.h"
#include "support/ui/tap_driver.h"
#include "views/sample_widgets_box_view.h"

namespace qelmara {
namespace {

constexpr int kFrames = 240;
constexpr float kPixelsPerFrame = 35;

double SecondsToScroll(TapDriver& ui, SampleWidgetsBoxView& view, int rows) {
  view.svRows.Fill(rows, [](auto& row, int index) { row.textpName.SetText(fmt::format("族人{}", index)); });
  engine::ScrollList& list = view.svRows.scrollView();
  list.SetScrollOffset({0, (list.maxScrollOffset().y - kFrames * kPixelsPerFrame) / 2});

  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kFrames; ++frame) {
    list.SetScrollOffset(list.scrollOffset() + Vec2{0, kPixelsPerFrame});
    ui.Step();
    ui.host().Render();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The frame cost of scrolling 10,000 rows, against 100.
void ScrollList(benchmark::State& state) {
  TapDriver ui;
  const auto view = ShowSampleLayout<SampleWidgetsBoxView>("SampleWidgetsBox");
  SecondsToScroll(ui, *view, 100);  // Warms the glyph cache.
  double few = 0, many = 0;
  for (auto _ : state) {
    few += SecondsToScroll(ui, *view, 100);
    many += SecondsToScroll(ui, *view, 10000);
  }
  state.counters["ratio"] = many / few;
  state.counters["ms_per_frame"] = 1000 * many / kFrames / static_cast<double>(state.iterations());
}
// With a fixed count it is entered once, and the window can be made only once in a process.
BENCHMARK(ScrollList)->Setup(StartFreshGame)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qelmara
