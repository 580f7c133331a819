#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/diagnostics/log.h"
#include "base/paths.h"
#include "compare.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/save/main.h"
#include "persistence/encoding/sealed_dead_roles.h"
#include "persistence/save_manager.h"
#include "persistence/save_utils.h"
#include "persistence/slots/save_slot_manager.h"
#include "support/files/temporary_data_dir.h"
#include "support/fresh_game.h"
#include "support/test_people.h"
#include "support/worlds/new_world.h"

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
// would read and write of the same world. The dead are read from the slot's blocks, which leaves the game's as they
// are.
msg::GameMainData PlainForm(const std::string& slot) {
  msg::GameMainData root;
  root.ParseFromString(slot);
  msg::RoleModule& module = *root.mutable_role_module();
  std::size_t count = module.role_list_size();
  for (const msg::RoleSealedDead& block : module.sealed_dead_list()) count += block.place_step_size();
  std::vector<std::unique_ptr<msg::RoleInfo>> everyone(count);
  for (const msg::RoleSealedDead& block : module.sealed_dead_list()) {
    std::int64_t place = -1;
    int j = 0;
    SealedDeadRoles::ForEachRecord(SealedDeadRoles::Unpack(block), [&](std::span<const std::uint8_t> bytes) {
      place += block.place_step(j++);
      everyone[place] = SealedDeadRoles::ParseRecord(bytes);
    });
  }
  int living = 0;
  for (std::unique_ptr<msg::RoleInfo>& record : everyone) {
    if (record == nullptr) record = std::make_unique<msg::RoleInfo>(module.role_list(living++));
  }
  module.clear_role_list();
  module.clear_sealed_dead_list();
  for (std::unique_ptr<msg::RoleInfo>& record : everyone) module.mutable_role_list()->AddAllocated(record.release());
  return root;
}

// A year of rules as the game runs it.
void NextYear() {
  SaveManager::Instance().curPlaySaveSlotIndex = 0;
  GameTurnManager::Instance().NextTurn();
  FamilySuccessionManager::OnCloudEndExpend();
}

// Two years with their saves, as a world that has been played: the dead whom nobody read since the last save are left
// in their blocks. The second save, which lets go of a whole grown world's dead at once as no game does, takes
// `sealing_save_ms`.
void PlayTwoYears(benchmark::State& state) {
  SaveManager& saves = SaveManager::Instance();
  NextYear();
  saves.SaveGame(kSlot, false);
  NextYear();
  state.counters["sealing_save_ms"] = Seconds([&] { saves.SaveGame(kSlot, false); }) * 1000;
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
  SaveAndRead();
  PlayTwoYears(state);
  const std::string slot = SaveAndRead();
  msg::GameMainData root;
  root.ParseFromString(slot);
  const msg::GameMainData plainForm = PlainForm(slot);
  Compare(
      state, NextYear, [&] { Serialize(root); }, [&] { Serialize(plainForm); });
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
  SaveAndRead();
  PlayTwoYears(state);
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
        rulesSeconds += Seconds(NextYear);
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
  bench->Setup(StartFreshGame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}

BENCHMARK(YearRules)->Apply(WorldSizes);
BENCHMARK(LoadGame)->Apply(WorldSizes);
BENCHMARK(YearAndSave)->Apply(WorldSizes);

}  // namespace
}  // namespace qelmara
