/*
 * Measures how opening, sorting, querying and scrolling the world's role list grow with the number
 * of living people. Measure makes one full pass over the list and returns its timings. It runs
 * once to warm up and once for the baseline in the starting world; only then does GrowWorldTo fill
 * the world, and the timed loop repeats the pass. The ratios divide the large world's averages by
 * that baseline, so the baseline must be taken before the world grows.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/misc_utils.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "support/fresh_game.h"
#include "support/test_people.h"
#include "support/ui/tap_driver.h"
#include "support/worlds/new_world.h"
#include "ui/screens/people/role_global_focus_ui.h"
#include "ui/screens/people/role_select/role_select_general_box.h"
#include "views/role_global_ui_view.h"

namespace qelmara {
namespace {

constexpr int kWorldSize = 20000;
// Person i gets the entries at i % 6 and (i / 6) % 6, so 36 people in a row cover every ordered
// pair. For i = 8 these are entries 2 and 1: 3001 and 2002.
constexpr int kTraits[] = {2001, 2002, 3001, 3002, 4001, 5001};
constexpr int kScrollFrames = 120;
constexpr float kPixelsPerFrame = 60;

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Strangers of every clan, each with a face, a few traits and now and then a bloodline.
void GrowWorldTo(int size) {
  const std::vector<Family*>& clans = FamilyManager::Instance().GetFamilies();
  // Counting starts from the people already alive, so size is the total to reach and not the
  // number to add. A world that is already that large gets nobody. The clan is picked modulo the
  // number of clans, which must not be zero.
  for (int i = static_cast<int>(RoleManager::Instance().GetAliveRoles().size()); i < size; ++i) {
    RoleBasic& role = AddPerson({.male = i % 2 == 0,
                                 .age = 1 + i % 80,
                                 .family = clans[i % clans.size()]->familyId(),
                                 .traits = {kTraits[i % 6], kTraits[(i / 6) % 6]}});
    *role.MainInfo().mutable_avatar() =
        AvatarUtils::RandomAvatar(role.isMale() ? cfg::GenderType::Male : cfg::GenderType::Female);
    // A multiple of 9 leaves 0 or 3 when divided by 6, so the ids given here are 1 and 4.
    if (i % 9 == 0) role.bloodline().add_bloodline_id_list(1 + i % 6);
    role.BaseProperty().set_rites(i % 37);
  }
}

struct Timings {
  double openMs = 0;
  double sortMs = 0;
  double rowsMade = 0;
  double queryMs = 0;
};

// Opens the world list on the whole living world, sorts it by an art and back, and scrolls it.
Timings Measure(TapDriver& ui) {
  UIManager::Instance().CloseAll();
  // The query is static and outlives the screen. Without the reset, a pass would open with what
  // the one before it left there.
  RoleGlobalUI::cachedQueryParam.reset();
  ui.Step();
  Timings timings;
  // The clock covers the wait until the list is shown and its first render, not just the call to
  // Show.
  auto start = Clock::now();
  UIManager::Instance().Show<RoleGlobalFocusUI>({.uiDefines = UIDefines::RoleGlobalUI});
  ui.WaitUntil([] { return UIManager::Instance().IsUIShow<RoleGlobalUI>(); });
  ui.host().Render();
  timings.openMs = MillisecondsSince(start);

  RoleSelectGeneralBox& list = UIManager::Instance().GetUI<RoleGlobalUI>()->uiView().go全局;
  start = Clock::now();
  list.btnp礼.Click();
  ui.Step();
  ui.host().Render();
  list.btnp礼.Click();
  ui.Step();
  ui.host().Render();
  // Two clicks were timed, there and back, so half of the total is the average for one change of
  // order.
  timings.sortMs = MillisecondsSince(start) / 2;
  // A copy, so that changing the sort for the bare query leaves the list on screen as it is.
  RoleListQueryParam byRites = *list.GetQueryParam();
  byRites.sortByAgeOnly = false;
  start = Clock::now();
  benchmark::DoNotOptimize(RoleListQuery::Find(byRites));
  timings.queryMs = MillisecondsSince(start);

  engine::ScrollList& rows = list.sv角色.scrollView();
  for (int frame = 0; frame < kScrollFrames; ++frame) {
    rows.SetScrollOffset(rows.scrollOffset() + Vec2{0, kPixelsPerFrame});
    ui.Step();
  }
  // Counted after 120 steps of 60 units, 7200 in all. Set against the number of people, it tells
  // whether rows are made for everyone or only for those near the view.
  timings.rowsMade = static_cast<double>(rows.content().children().size());
  return timings;
}

// Opening the world list and changing its sort on a world of 20,000 people, against the world as it starts.
void WorldRoleList(benchmark::State& state) {
  TapDriver ui;
  ui.Launch();
  StartNewWorld();
  MiscUtils::SeedRandom(3);
  Measure(ui);  // Warms the picture and glyph caches.
  const Timings small = Measure(ui);
  GrowWorldTo(kWorldSize);
  Timings large;
  for (auto _ : state) {
    const Timings once = Measure(ui);
    large.openMs += once.openMs;
    large.sortMs += once.sortMs;
    // A count and not a time, so the last pass replaces it and it is not divided by the
    // iterations.
    large.rowsMade = once.rowsMade;
    large.queryMs += once.queryMs;
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["people"] = static_cast<double>(RoleManager::Instance().GetAliveRoles().size());
  state.counters["open_ms"] = large.openMs / iterations;
  state.counters["sort_ms"] = large.sortMs / iterations;
  state.counters["open_ratio"] = large.openMs / iterations / small.openMs;
  state.counters["sort_ratio"] = large.sortMs / iterations / small.sortMs;
  state.counters["rows_made"] = large.rowsMade;
  state.counters["query_ms"] = large.queryMs / iterations;
}
BENCHMARK(WorldRoleList)->Setup(StartFreshGame)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qelmara
