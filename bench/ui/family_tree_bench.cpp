#include <benchmark/benchmark.h>

#include <chrono>

#include "gameplay/families/family.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/roles/role_basic.h"
#include "support/fresh_game.h"
#include "support/test_clans.h"
#include "support/ui/tap_driver.h"
#include "ui/screens/clan/family_tree/family_tree_ui.h"
#include "ui/screens/clan/family_tree/family_tree_ui_role_show_controller.h"

namespace qelmara {
namespace {

constexpr int kPasses = 60;
constexpr int kChildren = 8;

// A line of `generations`, each the first of eight, so that the open line draws eight people a row. Gives the last.
RoleBasic& GrowLine(Family& clan, int generations) {
  RoleBasic* parent = &LeaderOf(clan);
  GenealogyManager::Instance().Register(clan.officialGenealogyId(), parent->id(), clan.name());
  for (int generation = 0; generation < generations; ++generation) {
    RoleBasic* first = nullptr;
    for (int i = 0; i < kChildren; ++i) {
      RoleBasic& child = AddClanMember(clan, {.age = 1, .parent = parent});
      if (first == nullptr) first = &child;
    }
    parent = first;
  }
  return *parent;
}

// Lays the tree out again and draws it, as a fold or an opening does.
double SecondsToRelayout(TapDriver& ui, const RoleBasic& person) {
  ui.Open<FamilyTreeUI>({.genealogyId = person.genealogyId(), .showRoleId = person.id()});
  auto& layout = *UIManager::Instance().GetUI<FamilyTreeUI>()->roleShowController();
  const auto start = std::chrono::steady_clock::now();
  for (int pass = 0; pass < kPasses; ++pass) {
    layout.RefreshContext(person.genealogyId(), person.id());
    ui.Step();
    ui.host().Render();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A book of two hundred drawn people against one of twenty-five, with their cells already made.
void FamilyTreeRelayout(benchmark::State& state) {
  TapDriver ui;
  ui.Launch();
  const RoleBasic& large = GrowLine(MakePlayerClan(), 25);
  const RoleBasic& small = GrowLine(MakeRivalClan(), 3);
  SecondsToRelayout(ui, large);  // Makes the cells.
  double few = 0, many = 0;
  for (auto _ : state) {
    few += SecondsToRelayout(ui, small);
    many += SecondsToRelayout(ui, large);
  }
  state.counters["ratio"] = many / few;
  state.counters["ms_per_pass"] = 1000 * many / kPasses / static_cast<double>(state.iterations());
}
BENCHMARK(FamilyTreeRelayout)->Setup(StartFreshGame)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qelmara
