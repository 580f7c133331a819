#include <benchmark/benchmark.h>

#include <chrono>

#include "gameplay/map/tile_map_controller.h"
#include "support/fresh_game.h"
#include "support/ui/tap_driver.h"
#include "support/worlds/test_map.h"
#include "ui/framework/ui_engine.h"
#include "ui/map/map_scene.h"

namespace qelmara {
namespace {

constexpr int kFrames = 240;
constexpr int kEstateRadius = 6;
constexpr float kPanRadius = 3;
constexpr Cell kEstateCenter{10, 10};

// The same pattern at any size, so that a small map and a large one show the same.
GroundController Meadow(int side) {
  std::string ground = "[ground]\n";
  std::string scenery = "[scenery]\n";
  for (int y = side - 1; y >= 0; --y) {
    ground += fmt::format("{} {}\n", y, std::string(side, ','));
    scenery += fmt::format("{} ", y);
    for (int x = 0; x < side; ++x) scenery += ".T..^.T"[(x + 3 * y) % 7];
    scenery += '\n';
  }
  return GroundController::Parse(ground + scenery);
}

double SecondsToPan(TapDriver& ui, int mapSide) {
  TileMapController::SetGround(Meadow(mapSide));
  MapScene scene;
  MapDrawer::DrawAll();
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kFrames; ++frame) {
    const float angle = frame * 0.04f;
    const Vec2 point = HexMetrics::CellToWorld(kEstateCenter) + Vec2{std::cos(angle), std::sin(angle)} * kPanRadius;
    scene.cameraMovement().SetCameraPositionAndZoom(point, CameraMovementX::maxZoomScale);
    ui.Step();
    ui.host().Render();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The frame cost of panning over a built-up estate, zoomed out, on a map of 64 x 64 cells against one of 24 x 24.
void MapPan(benchmark::State& state) {
  TapDriver ui;
  UIEngine::Instance().gameStartBg().SetActive(false);
  Family& clan = test_map::SetUp();
  for (int y = 0; y <= 2 * kEstateCenter.y; ++y) {
    for (int x = 0; x <= 2 * kEstateCenter.x; ++x) {
      if (HexMetrics::GetDistance(kEstateCenter, {x, y}) > kEstateRadius) continue;
      clan.AddPos({x, y});
      test_map::Put((x + y) % 3 == 0 ? test_map::kFarm : test_map::kField, {x, y}, 1 + x % 5);
    }
  }
  SecondsToPan(ui, 24);  // Warms the picture cache.
  double small = 0, large = 0;
  for (auto _ : state) {
    small += SecondsToPan(ui, 24);
    large += SecondsToPan(ui, 64);
  }
  state.counters["ratio"] = large / small;
  state.counters["ms_per_frame"] = 1000 * large / kFrames / static_cast<double>(state.iterations());
}
BENCHMARK(MapPan)->Setup(StartFreshGame)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qelmara
