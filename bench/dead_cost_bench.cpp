#include <benchmark/benchmark.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "base/diagnostics/log.h"
#include "base/paths.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/save/main.h"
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
// A world grown for centuries: its chronicle lines carry years of three digits.
constexpr int kLateTurn = 350;

// About the lines of a life in such a world: birth, crowning, the yearly gains of the arts, bonds begun and broken,
// a marriage, children, temperament, a story.
void LiveALife(RoleBasic& person, RoleBasic& friendOf, RoleBasic& spouse) {
  using Type = cfg::RoleChronicleType;
  RoleChronicleService::PushBirth(person.id());
  RoleChronicleService::PushCrown(person.id(), 0, 0);
  for (int round = 0; round < 2; ++round) {
    for (const cfg::AttrType art : {cfg::AttrType::礼, cfg::AttrType::乐, cfg::AttrType::射, cfg::AttrType::御,
                                    cfg::AttrType::书, cfg::AttrType::数})
      RoleChronicleService::PushNpcAttrGrowth(person.id(), art);
  }
  for (int variant = 1; variant <= 4; ++variant) {
    RoleChronicleService::PushRelation(person.id(), friendOf.id(), Type::社交机缘, variant);
    RoleChronicleService::PushRelation(person.id(), friendOf.id(), Type::社交嫌隙, 10 + variant);
  }
  RoleChronicleService::PushRelation(person.id(), friendOf.id(), Type::好友, 0);
  RoleChronicleService::PushRelation(person.id(), friendOf.id(), Type::仇敌, 0);
  RoleChronicleService::PushRelation(person.id(), friendOf.id(), Type::发小, 0);
  if (&spouse != &person) RoleChronicleService::PushPrimaryMarriageBidirectional(&person, &spouse, {});
  RoleChronicleService::PushTemperament(person.id(), 0, GlobalDefines::角色编年史_性情_年度增长);
  RoleChronicleService::PushStory(person.id(), 61503);
}

// A new world's people copied, with their faces, arts and traits, to `size`, a quarter of them alive; each copy lives
// a life of chronicle lines, and the dead die by the rules' own death.
void StartLivedWorld(int size) {
  StartNewWorld({.seed = 1});
  GameTurnManager::Instance().SetTurn(kLateTurn);
  RoleManager& roles = RoleManager::Instance();
  std::vector<msg::RoleInfo> faces;
  for (const RoleBasic* role : roles.GetAliveRoles()) faces.push_back(role->MainInfo());
  const std::vector<Family*> clans = FamilyManager::Instance().GetNpcFamilies();

  std::vector<RoleBasic*> lived;
  for (int i = static_cast<int>(roles.GetRoleList().size()); i < size; ++i) {
    msg::RoleInfo info = faces[i % faces.size()];
    info.set_id(roles.GetNextId());
    info.clear_chronicle_list();
    info.clear_social();
    info.clear_genealogy();
    info.mutable_identity()->set_family_id(0);
    RoleBasic& person = *roles.AddRole(std::move(info));
    person.SetFamily(clans[i % clans.size()]->familyId());
    lived.push_back(&person);
  }
  // Husband and wife are neighbours of the other sex; the children of the last pair are the next ones.
  for (std::size_t i = 0; i < lived.size(); ++i) {
    RoleBasic& person = *lived[i];
    RoleBasic* spouse = i + 1 < lived.size() && lived[i + 1]->isMale() != person.isMale() ? lived[i + 1] : nullptr;
    if (spouse != nullptr && person.partnerList().empty() && spouse->partnerList().empty()) {
      RoleBasic& husband = person.isMale() ? person : *spouse;
      RoleBasic& wife = person.isMale() ? *spouse : person;
      Wed(husband, wife);
    }
    LiveALife(person, *lived[(i + 7) % lived.size()], spouse != nullptr ? *spouse : person);
    if (i >= 2) {
      msg::RoleGenealogy& links = RoleInfoExtensions::EnsureGenealogy(person.MainInfo());
      links.set_father_id(lived[i - 2]->id());
      links.set_biological_father_id(lived[i - 2]->id());
      links.set_mother_id(lived[i - 1]->id());
      links.set_biological_mother_id(lived[i - 1]->id());
      links.set_born_from_id(lived[i - 2]->id());
      lived[i - 2]->AddSon(person.id());
      lived[i - 1]->AddSon(person.id());
    }
  }
  for (RoleBasic* person : lived) {
    if (static_cast<int>(roles.GetAliveRoles().size()) * 4 <= size) break;
    person->SetAge(40 + static_cast<int>(person->id() % 40));
    roles.roleDeathComponent().KillRole(person, GlobalDefines::角色编年史_离世_寿尽, true, false);
  }
}

// What the slot and the memory spend on each dead and each living person: the bytes of their records in the slot
// as written, and what their records take while the game runs, once its years have let go of the dead.
void SlotBytesPerPerson(benchmark::State& state) {
  const TemporaryDataDir dataDir;
  SetPrintedLogLevel(LogLevel::Error);
  UseRealGame();
  StartLivedWorld(static_cast<int>(state.range(0)));
  SaveManager& saves = SaveManager::Instance();
  // The copies' dead carry the timed favour of the faces they copied, long spent, which the rules let go of a stack a
  // year; a year later nobody has read them since a save.
  const auto liveAYear = [&] {
    saves.SaveGame(kSlot, false);
    saves.curPlaySaveSlotIndex = 0;
    GameTurnManager::Instance().NextTurn();
    FamilySuccessionManager::OnCloudEndExpend();
  };
  for (int year = 0; year < 8 && !RoleManager::Instance().GetDeadWithTimedState().empty(); ++year) liveAYear();
  liveAYear();
  std::string bytes;
  for (auto _ : state) {
    saves.SaveGame(kSlot, false);
    bytes = ReadFile(SaveUtils::GetSaveFilePath(SaveSlotManager::GetSlotName(kSlot))).value_or("");
  }
  msg::GameMainData root;
  if (bytes.empty() || !root.ParseFromString(bytes)) return state.SkipWithError("The slot could not be read.");

  double dead = 0, living = 0, deadBytes = 0, livingBytes = 0, packedBytes = 0;
  // Each entry's tag and length in its list, and its bytes.
  const auto onWire = [](std::size_t size) {
    return 1.0 + google::protobuf::io::CodedOutputStream::VarintSize64(size) + static_cast<double>(size);
  };
  for (const msg::RoleInfo& record : root.role_module().role_list()) {
    (record.identity().is_dead() ? deadBytes : livingBytes) += onWire(record.ByteSizeLong());
    (record.identity().is_dead() ? dead : living) += 1;
  }
  for (const msg::RoleSealedDead& block : root.role_module().sealed_dead_list()) {
    deadBytes += onWire(block.ByteSizeLong());
    dead += block.place_step_size();
    packedBytes += static_cast<double>(block.records().size() + block.columns().size());
  }
  // The registry keeps the packed blocks as the slot holds them, and a dead person's record only while it is read,
  // and what the rules noted from a block of those left in it.
  double deadMemory = packedBytes, livingMemory = 0, deadHeld = 0;
  std::unordered_set<const SealedDeadRoles::Packed*> blocks;
  for (const RoleBasic* role : RoleManager::Instance().GetRoleList()) {
    const msg::RoleInfo* held = role->heldRecord();
    if (const SealedDeadRoles::Packed* block = role->sealedRecord().block.get();
        held == nullptr && blocks.insert(block).second) {
      deadMemory += static_cast<double>(block->glanced.capacity() * sizeof(SealedDeadRoles::Glanced));
    }
    const double recordBytes = held != nullptr ? static_cast<double>(held->SpaceUsedLong()) : 0;
    (role->isDead() ? deadMemory : livingMemory) += recordBytes;
    if (role->isDead() && held != nullptr) ++deadHeld;
  }

  state.counters["people"] = dead + living;
  state.counters["slot_bytes"] = static_cast<double>(bytes.size());
  state.counters["dead_slot_bytes"] = deadBytes / dead;
  state.counters["living_slot_bytes"] = livingBytes / living;
  state.counters["dead_memory_bytes"] = deadMemory / dead;
  state.counters["living_memory_bytes"] = livingMemory / living;
  // Beside the record, whoever it is: the wrapper, which knows a dead person's id, family and year of death.
  state.counters["wrapper_bytes"] = sizeof(RoleBasic);
  state.counters["dead_held"] = deadHeld / dead;
}

BENCHMARK(SlotBytesPerPerson)
    ->Setup(StartFreshGame)
    ->Arg(20000)
    ->Arg(131072)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qelmara
