#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/paths.h"
#include "compare.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/main.h"
#include "persistence/save_manager.h"
#include "persistence/save_slot_manager.h"
#include "persistence/save_utils.h"
#include "support/new_world.h"
#include "support/temporary_data_dir.h"
#include "support/test_people.h"

namespace qelmara {
namespace {

constexpr int kSlot = 1;

// A real new world grown to `size` people, a quarter of them alive: strangers of every landed clan, most of them
// long dead, as a world is after centuries.
void StartGrownWorld(int size) {
  StartNewWorld({.seed = 1});
  const std::vector<Family*> clans = FamilyManager::Instance().GetNpcFamilies();
  RoleManager& roles = RoleManager::Instance();
  for (int i = static_cast<int>(roles.GetRoleList().size()); i < size; ++i) {
    const bool alive = static_cast<int>(roles.GetAliveRoles().size()) * 4 < size;
    AddPerson({.male = i % 2 == 0,
               .age = alive ? 1 + i % 60 : 40 + i % 40,
               .family = clans[i % clans.size()]->familyId(),
               .dead = !alive});
  }
}

// The slot as written, and as protobuf alone reads it.
std::string SaveAndRead() {
  SaveManager::Instance().SaveGame(kSlot, false);
  return ReadFile(SaveUtils::GetSaveFilePath(SaveSlotManager::GetSlotName(kSlot))).value_or("");
}

// The slot with every record in the role list, as it was before the dead were packed in blocks: what protobuf alone
// would read and write of the same world.
msg::GameMainData PlainForm(const std::string& slot) {
  msg::GameMainData root;
  root.ParseFromString(slot);
  msg::RoleModule& module = *root.mutable_role_module();
  module.clear_role_list();
  module.clear_sealed_dead_list();
  for (const RoleBasic* role : RoleManager::Instance().GetRoleList()) *module.add_role_list() = role->MainInfo();
  return root;
}

void Serialize(const msg::GameMainData& root) {
  std::string bytes;
  root.SerializeToString(&bytes);
  benchmark::DoNotOptimize(bytes);
}

void Parse(const std::string& bytes) {
  msg::GameMainData root;
  root.ParseFromString(bytes);
  benchmark::DoNotOptimize(root);
}

// A whole year of rules without its save, against encoding the same world.
void YearRules(benchmark::State& state) {
  const TemporaryDataDir dataDir;
  SetPrintedLogLevel(LogLevel::Error);
  UseRealGame();
  StartGrownWorld(static_cast<int>(state.range(0)));
  const std::string slot = SaveAndRead();
  msg::GameMainData root;
  root.ParseFromString(slot);
  const msg::GameMainData plainForm = PlainForm(slot);
  SaveManager::Instance().curPlaySaveSlotIndex = 0;
  Compare(
      state,
      [] {
        GameTurnManager::Instance().NextTurn();
        FamilySuccessionManager::OnCloudEndExpend();
      },
      [&] { Serialize(root); }, [&] { Serialize(plainForm); });
  state.counters["people"] = static_cast<double>(RoleManager::Instance().GetRoleList().size());
}

// Loading the slot into the managers, against protobuf's parse of the same bytes.
void LoadGame(benchmark::State& state) {
  const TemporaryDataDir dataDir;
  SetPrintedLogLevel(LogLevel::Error);
  UseRealGame();
  StartGrownWorld(static_cast<int>(state.range(0)));
  const std::string bytes = SaveAndRead();
  SaveManager& saves = SaveManager::Instance();
  const auto load = [&] {
    if (!saves.LoadGame(kSlot)) state.SkipWithError("The load failed.");
  };
  std::optional<msg::GameMainData> parsed;
  const double parsedBytes = PeakExtraBytes([&] { parsed.emplace().ParseFromString(bytes); });
  parsed.reset();
  state.counters["memory_vs_parsed"] = PeakExtraBytes(load) / parsedBytes;
  const std::string plainForm = PlainForm(bytes).SerializeAsString();
  Compare(
      state, load, [&] { Parse(bytes); }, [&] { Parse(plainForm); });
}

// A year as the player meets it: the rules, then the autosave of the slot, against encoding the same world.
void YearAndSave(benchmark::State& state) {
  const TemporaryDataDir dataDir;
  SetPrintedLogLevel(LogLevel::Error);
  UseRealGame();
  StartGrownWorld(static_cast<int>(state.range(0)));
  const std::string slot = SaveAndRead();
  msg::GameMainData root;
  root.ParseFromString(slot);
  const msg::GameMainData plainForm = PlainForm(slot);
  SaveManager& saves = SaveManager::Instance();
  double rulesSeconds = 0;
  double saveSeconds = 0;
  Compare(
      state,
      [&] {
        saves.curPlaySaveSlotIndex = 0;
        rulesSeconds += Seconds([] {
          GameTurnManager::Instance().NextTurn();
          FamilySuccessionManager::OnCloudEndExpend();
        });
        saveSeconds += Seconds([&] {
          if (!saves.SaveGame(kSlot, false)) state.SkipWithError("The save failed.");
        });
      },
      [&] { Serialize(root); }, [&] { Serialize(plainForm); });
  const double years = static_cast<double>(state.iterations());
  state.counters["rules_ms"] = rulesSeconds * 1000 / years;
  state.counters["save_ms"] = saveSeconds * 1000 / years;
  state.counters["people"] = static_cast<double>(RoleManager::Instance().GetRoleList().size());
}

// The sizes of a world from its first century to the largest the game expects.
void WorldSizes(benchmark::internal::Benchmark* bench) {
  for (const int people : {2000, 20000, 100000, 131072, 524288}) bench->Arg(people);
  bench->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}

BENCHMARK(YearRules)->Apply(WorldSizes);
BENCHMARK(LoadGame)->Apply(WorldSizes);
BENCHMARK(YearAndSave)->Apply(WorldSizes);

}  // namespace
}  // namespace qelmara
