#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/diagnostics/errors.h"
#include "base/ranges.h"
#include "gameplay/lineage/chronicle/role_chronicle_archive.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/save/main.h"
#include "persistence/encoding/parallel_save_serializer.h"
#include "persistence/encoding/save_workers.h"
#include "persistence/encoding/sealed_dead_roles.h"

namespace qelmara {
namespace {

using Records = google::protobuf::RepeatedPtrField<msg::RoleInfo>;

// The dead of some years share a block: a year's dead in a long game are only a score or so, too few for their columns
// to pack well, while a block of more years packs again more people when one of them changes.
constexpr int kYearsPerBlock = 8;
// A large world's deaths are packed in parts, so that one changed record packs again only its own part.
constexpr int kDeadPerBlock = 512;

// The first year of the block of those who died in `turn`.
int BlockTurnOf(int turn) { return turn - (turn % kYearsPerBlock + kYearsPerBlock) % kYearsPerBlock; }
// Enough blocks to share out evenly, and few enough that their unpacked forms take little memory at once.
constexpr int kBlocksPerWorkerBatch = 8;

// A dead person and their place among everyone in registry order.
struct PlacedRecord {
  std::int64_t place = 0;
  RoleBasic* role = nullptr;
  bool unread = false;  // Since the last save.
};

struct DeadBlock {
  SealedDeadCache::Key key;
  std::vector<PlacedRecord> people;  // In registry order.
  SealedDeadCache::People ids;
  // The bytes the slot last held for these people, when none of their records was reached since.
  std::shared_ptr<const SealedDeadRoles::Packed> kept;
  std::string plain;
  std::size_t plainHash = 0;
};

// In a large world on several threads, which read the records while this one waits, as the slot's encoder does.
void WritePlainForms(std::vector<DeadBlock>& blocks, int deadCount) {
  std::vector<DeadBlock*> unkept;
  for (DeadBlock& block : blocks) {
    if (block.kept == nullptr) unkept.push_back(&block);
  }
  const int workers = std::clamp(ParallelSaveSerializer::WorkersFor(deadCount), 1, std::max(CountOf(unkept), 1));
  RunSaveWorkers(workers, [&](int worker) {
    // Who is left in their block is written as it holds them. A part packed again holds mostly its own people of the
    // last save, so each thread writes a run of parts, which unpacks each block about once.
    SealedDeadRoles::Reader reader;
    const std::size_t first = unkept.size() * worker / workers;
    const std::size_t last = unkept.size() * (worker + 1) / workers;
    for (std::size_t i = first; i < last; ++i) {
      DeadBlock& block = *unkept[i];
      for (const PlacedRecord& person : block.people) {
        if (const RoleBasic& role = *person.role; role.heldRecord() == nullptr) {
          const std::span<const std::uint8_t> bytes = reader.BytesOf(role.sealedRecord());
          SealedDeadRoles::AppendRecordBytes({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, block.plain);
        } else {
          SealedDeadRoles::AppendRecord(role.MainInfo(), block.plain);
        }
      }
      block.plainHash = SealedDeadCache::HashOf(block.plain);
    }
  });
}

// The dead of some years (in registry order) shared out among parts. Who was in a part at the last save stays in it, so
// that a death, a birth or a removal packs again only the parts it touches, not every part after it; the newly dead
// fill the last part, then new ones. `indexAt` gives, by place among everyone, the index of a dead person among those
// of their years.
std::vector<std::vector<PlacedRecord>> ShareOut(const std::vector<PlacedRecord>& dead,
                                                const std::vector<const SealedDeadCache::People*>& parts,
                                                std::span<const int> indexAt) {
  std::vector<std::vector<PlacedRecord>> shared;
  std::vector<bool> placed(dead.size());
  // Only a removal moves people from the places they had at the last save: then they are looked for by id.
  std::unordered_map<RoleId, std::size_t> indexOf;
  const auto find = [&](RoleId id, std::int64_t place) -> std::optional<std::size_t> {
    if (place >= 0 && place < static_cast<std::int64_t>(indexAt.size())) {
      const int index = indexAt[place];
      if (index >= 0 && index < CountOf(dead) && dead[index].place == place && dead[index].role->id() == id) {
        return index;
      }
    }
    if (indexOf.empty()) {
      indexOf.reserve(dead.size());
      for (std::size_t i = 0; i < dead.size(); ++i) indexOf.emplace(dead[i].role->id(), i);
    }
    const auto found = indexOf.find(id);
    return found != indexOf.end() ? std::optional(found->second) : std::nullopt;
  };
  for (const SealedDeadCache::People* part : parts) {
    std::vector<PlacedRecord> people;
    people.reserve(part->ids.size());
    for (std::size_t k = 0; k < part->ids.size(); ++k) {
      const std::optional<std::size_t> index = find(part->ids[k], part->places[k]);
      if (!index || placed[*index]) continue;
      placed[*index] = true;
      people.push_back(dead[*index]);
    }
    if (!people.empty()) shared.push_back(std::move(people));
  }
  const std::size_t kept = shared.size();
  std::size_t firstJoined = kept;
  for (std::size_t i = 0; i < dead.size(); ++i) {
    if (placed[i]) continue;
    if (shared.empty() || CountOf(shared.back()) >= kDeadPerBlock) shared.emplace_back();
    firstJoined = std::min(firstJoined, shared.size() - 1);
    shared.back().push_back(dead[i]);
  }
  // A part's records go in registry order, and the newly dead may have been registered before those already in it.
  if (firstJoined < kept) std::ranges::stable_sort(shared[firstJoined], {}, &PlacedRecord::place);
  return shared;
}

// Empties the list without deleting what it held; the caller decides who owns each record.
std::vector<msg::RoleInfo*> ReleaseAll(Records& records) {
  std::vector<msg::RoleInfo*> released(records.size());
  records.UnsafeArenaExtractSubrange(0, records.size(), released.data());
  return released;
}

// The steward's save step runs after ours, and may set or clear these two duties.
bool HasStewardDuty(const msg::RoleInfo& info) {
  const msg::RoleDuty& duty = info.assignment().duty();
  return duty.has_social_train() || duty.has_home_rest();
}

// A dead person is still read nearly in full: the person sheet and what it opens (the chronicle, the relation tabs,
// the bloodlines, the family tree) show names, face, age, arts with their practice, traits, bloodlines, parents,
// partners, children, bonds and favour; the genealogy books, kinship titles, succession and the family news read
// family, kin and the funeral; a child born after its father's death takes his face genes and bloodline. Only the
// gifts and the school of the living read the favourite treasure, the teaching stars and the school preference. The
// chronicle, most of a long life's record, no longer grows but by chance, and is sealed into a far smaller form.
// Idempotent, so that a slot saved, loaded and saved again writes the same bytes.
void KeepWhatTheDeadShow(msg::RoleInfo& record) {
  RoleChronicleArchive::Seal(record);
  record.clear_favorite_treasure_item_id();
  record.clear_teach_star();
  record.clear_school_enroll_pref();
}

// Old slots hold the dead as the living, and a damaged one may hold a sealed chronicle for someone alive.
void SettleLoadedRecord(msg::RoleInfo& record) {
  if (record.identity().is_dead()) {
    KeepWhatTheDeadShow(record);
  } else {
    RoleChronicleArchive::Unseal(record);
  }
}

}  // namespace

void RoleManager::Load(msg::GameMainData& data) {
  msg::RoleModule& module = *data.mutable_role_module();
  registry_.Clear();
  sealedDead_.Clear();
  // The same ids name other people in another world.
  GenealogyRules::ClearCloseKinAncestorCache();
  nextId_ = module.next_id();

  lastIdWhenPacked_ = nextId_;

  std::vector<std::unique_ptr<RoleBasic>> roles = TakeRolesInRegistryOrder(module);
  registry_.Reserve(roles.size());
  for (std::unique_ptr<RoleBasic>& role : roles) {
    const RoleId id = role->id();
    lastIdWhenPacked_ = std::max<RoleId>(lastIdWhenPacked_, id);
    // Id 0 names nobody: such a role could never be found again, and a save would free its record under it.
    if (id == 0) throw InvalidDataError("存档中有角色缺少id");
    if (GetRole(id) != nullptr) throw InvalidDataError(fmt::format("存档中的角色id重复：{}", id));
    registry_.Add(std::move(role));
  }

  LetGoOfDeadWithNothingTimed();

  resetApTurnIndex_ = module.reset_ap_turn_index();
  ap_ = module.ap();
  favoriteRoleIdList_ = ToVector(module.favorite_role_id_list());
  familyWorkSelectedRoleId_ = module.family_work_selected_role_id();
  familyWorkSelectedJobId_ = module.family_work_selected_job_id();
}

namespace {

std::unique_ptr<RoleBasic> WrapLoadedRecord(std::unique_ptr<msg::RoleInfo> record) {
  SettleLoadedRecord(*record);
  return std::make_unique<RoleBasic>(std::move(record));
}

// The parents of the living, sorted: the close-kin rule asks each of them their own parents every year, and a dead one
// left in a block would have it opened to answer.
template <typename People>
std::vector<RoleId> ParentsOf(const People& living) {
  std::vector<RoleId> parents;
  parents.reserve(living.size() * 2);
  for (const auto& role : living) {
    if (role->isDead()) continue;
    for (const RoleId parent : {role->fatherId(), role->motherId()}) {
      if (parent != 0) parents.push_back(parent);
    }
  }
  std::ranges::sort(parents);
  parents.erase(std::ranges::unique(parents).begin(), parents.end());
  return parents;
}

// What the close-kin rule will ask of a parent of the living sealed at `place` of a block, as far as it is known
// without opening one: read from the record still held, or carried over from the block that held them.
std::optional<SealedDeadRoles::Glanced> KnownAgeAndParents(const RoleBasic& role, int place,
                                                           const std::vector<RoleId>& parentsOfLiving) {
  if (!std::ranges::binary_search(parentsOfLiving, role.id())) return std::nullopt;
  // The record itself, since the role's own reads would count as the rules' reading it.
  if (const msg::RoleInfo* held = role.heldRecord()) {
    return SealedDeadRoles::Glanced{place, held->vitals().year_age(), held->genealogy().father_id(),
                                    held->genealogy().mother_id()};
  }
  std::optional<SealedDeadRoles::Glanced> noted = SealedDeadRoles::NotedOf(role.sealedRecord());
  if (noted) noted->place = place;
  return noted;
}

// A dead person of a block: most are left in it, and the few whose records the load must read are read. Of a parent of
// the living, what the close-kin rule asks is noted while the bytes are at hand.
std::unique_ptr<RoleBasic> WrapBlockRecord(std::span<const std::uint8_t> bytes,
                                           const std::shared_ptr<const SealedDeadRoles::Packed>& block, int place,
                                           const std::vector<RoleId>& parentsOfLiving) {
  if (std::optional<SealedDeadRoles::Sealed> sealed = SealedDeadRoles::Glance(bytes)) {
    sealed->block = block;
    sealed->place = place;
    if (std::ranges::binary_search(parentsOfLiving, sealed->id)) SealedDeadRoles::NoteAgeAndParents(*sealed, bytes);
    return std::make_unique<RoleBasic>(std::move(*sealed));
  }
  std::unique_ptr<RoleBasic> role = WrapLoadedRecord(SealedDeadRoles::ParseRecord(bytes));
  // Settled and given its core blocks, a record that is still as its block holds it needs no packing again; either
  // would change its size.
  if (std::as_const(*role).MainInfo().ByteSizeLong() == bytes.size()) role->ForgetRecordReached();
  role->ForgetRecordRead();
  return role;
}

}  // namespace

// The living of the role list and the dead of the blocks, each put back in its place.
std::vector<std::unique_ptr<RoleBasic>> RoleManager::TakeRolesInRegistryOrder(msg::RoleModule& module) {
  std::vector<std::unique_ptr<RoleBasic>> living;
  for (msg::RoleInfo* record : ReleaseAll(*module.mutable_role_list())) {
    living.push_back(WrapLoadedRecord(std::unique_ptr<msg::RoleInfo>(record)));
  }
  std::size_t count = living.size();
  for (const msg::RoleSealedDead& block : module.sealed_dead_list()) count += block.place_step_size();
  const std::vector<RoleId> parentsOfLiving = ParentsOf(living);

  std::vector<std::unique_ptr<RoleBasic>> everyone(count);
  auto& blocks = *module.mutable_sealed_dead_list();
  // Several threads unpack a batch of blocks while this one waits, and check that every record would parse, as most
  // are left unread in their blocks. A block is worth a thread of its own in a small world too: unpacking it takes far
  // longer than starting one.
  const auto deadCount = static_cast<int>(count - living.size());
  const int workers =
      std::clamp(ParallelSaveSerializer::WorkersFor(std::max(deadCount, ParallelSaveSerializer::MinimumRoles)), 1,
                 std::max(CountOf(blocks), 1));
  std::vector<std::string> plains(workers * kBlocksPerWorkerBatch);
  std::map<int, int> partsOfTurn;
  for (int batch = 0; batch < blocks.size(); batch += CountOf(plains)) {
    const int batchSize = std::min(CountOf(plains), blocks.size() - batch);
    RunSaveWorkers(workers, [&](int worker) {
      for (int i = worker; i < batchSize; i += workers) {
        plains[i] = SealedDeadRoles::Unpack(blocks[batch + i]);
        SealedDeadRoles::CheckRecords(plains[i]);
      }
    });
    for (int i = 0; i < batchSize; ++i) {
      msg::RoleSealedDead& block = blocks[batch + i];
      const auto packed = std::make_shared<const SealedDeadRoles::Packed>(SealedDeadRoles::PackedOf(block));
      std::vector<std::unique_ptr<RoleBasic>> dead;
      dead.reserve(block.place_step_size());
      SealedDeadRoles::ForEachRecord(plains[i], [&](std::span<const std::uint8_t> bytes) {
        dead.push_back(WrapBlockRecord(bytes, packed, CountOf(dead), parentsOfLiving));
      });
      if (CountOf(dead) != block.place_step_size()) throw InvalidDataError("存档中已故角色的记录与其位置数目不符");
      if (dead.empty()) continue;
      const int turn = BlockTurnOf(dead.front()->deathTurnIndex());
      SealedDeadCache::People people;
      people.ids.reserve(dead.size());
      people.places.reserve(dead.size());
      std::int64_t place = -1;
      for (int j = 0; j < block.place_step_size(); ++j) {
        place += block.place_step(j);
        if (block.place_step(j) == 0 || place >= static_cast<std::int64_t>(count) || everyone[place] != nullptr) {
          throw InvalidDataError("存档中已故角色的位置有误");
        }
        people.ids.push_back(dead[j]->id());
        people.places.push_back(place);
        everyone[place] = std::move(dead[j]);
      }
      sealedDead_.Keep({turn, partsOfTurn[turn]++}, std::move(people), SealedDeadCache::HashOf(plains[i]),
                       plains[i].size(), packed);
    }
  }
  module.clear_sealed_dead_list();

  // Places are distinct and within the count, so the living fill exactly the rest.
  auto next = living.begin();
  for (std::unique_ptr<RoleBasic>& role : everyone) {
    if (role == nullptr) role = std::move(*next++);
  }
  return everyone;
}

void RoleManager::Save(msg::GameMainData& data) { SaveRoleData(data, nullptr); }

void RoleManager::SaveForSynchronousWrite(msg::GameMainData& data, const std::unordered_set<RoleId>& copyIds) {
  SaveRoleData(data, &copyIds);
}

void RoleManager::SaveRoleData(msg::GameMainData& data, const std::unordered_set<RoleId>* copyIds) {
  ReclaimLentRecords(data);
  msg::RoleModule& module = *data.mutable_role_module();
  Records& records = *module.mutable_role_list();
  records.Reserve(CountOf(GetAliveRoles()));
  // A dead person is written now, which is as a copy.
  std::map<int, std::vector<PlacedRecord>> deadByTurn;
  // By place, a dead person's index among those of their years.
  std::vector<int> indexAt(GetRoleList().size(), -1);
  std::int64_t place = 0;
  int deadCount = 0;
  for (RoleBasic* role : GetRoleList()) {
    if (const RoleBasic& person = *role; person.isDead()) {
      // Asked before this save reads the record.
      const bool unread = !person.recordRead();
      // Reaching a record for writing notes it, so an untouched one is read through a const wrapper.
      if (person.recordReached()) KeepWhatTheDeadShow(role->MainInfo());
      std::vector<PlacedRecord>& ofYears = deadByTurn[BlockTurnOf(person.deathTurnIndex())];
      indexAt[place] = CountOf(ofYears);
      ofYears.push_back({place++, role, unread});
      ++deadCount;
      continue;
    }
    msg::RoleInfo& record = role->LentRecord();
    ++place;
    if (copyIds == nullptr || copyIds->contains(role->id()) || HasStewardDuty(record)) {
      *records.Add() = record;
    } else {
      records.UnsafeArenaAddAllocated(&record);
    }
  }

  std::vector<DeadBlock> blocks;
  for (const auto& [turn, dead] : deadByTurn) {
    std::vector<std::vector<PlacedRecord>> parts = ShareOut(dead, sealedDead_.PartsOf(turn), indexAt);
    for (int part = 0; part < CountOf(parts); ++part) {
      DeadBlock& block = blocks.emplace_back(DeadBlock{{turn, part}, std::move(parts[part])});
      bool reached = false;
      for (const PlacedRecord& person : block.people) {
        block.ids.ids.push_back(person.role->id());
        block.ids.places.push_back(person.place);
        reached = reached || person.role->recordReached();
      }
      if (!reached) block.kept = sealedDead_.Kept(block.key, block.ids);
    }
  }
  WritePlainForms(blocks, deadCount);
  std::optional<std::vector<RoleId>> parentsOfLiving;
  for (DeadBlock& dead : blocks) {
    msg::RoleSealedDead& block = *module.add_sealed_dead_list();
    std::int64_t before = -1;
    for (const PlacedRecord& person : dead.people) {
      block.add_place_step(static_cast<std::uint32_t>(person.place - before));
      before = person.place;
    }
    const std::shared_ptr<const SealedDeadRoles::Packed> packed =
        dead.kept != nullptr ? dead.kept
                             : sealedDead_.Packed(dead.key, std::move(dead.ids), dead.plain, dead.plainHash);
    SealedDeadRoles::Store(*packed, block);
    // Whom nobody read for a year is left in the block alone, as it holds them now, unless a duty or a place keeps
    // them in view; in a block packed again too, as the block of the latest years is year after year when the newly
    // dead join it, or it would hold the records of all its years. Who was left in it before stays left in it.
    for (int place = 0; place < CountOf(dead.people); ++place) {
      const PlacedRecord& person = dead.people[place];
      RoleBasic& role = *person.role;
      role.ForgetRecordReached();
      const bool leftAlone = person.unread && !role.hasDuty() && role.placeId() == 0 && role.placeBuildUnitId() == 0;
      if (role.heldRecord() == nullptr || leftAlone) {
        // Who goes into a block anew takes along what the close-kin rule will ask of them.
        std::optional<SealedDeadRoles::Glanced> known;
        if (role.heldRecord() != nullptr || role.sealedRecord().block != packed) {
          if (!parentsOfLiving) parentsOfLiving = ParentsOf(GetAliveRoles());
          known = KnownAgeAndParents(role, place, *parentsOfLiving);
        }
        role.SealRecord({packed, role.id(), role.familyId(), role.genealogyId(), role.factionId(),
                         role.deathTurnIndex(), role.funeralLevel(), place});
        if (known) SealedDeadRoles::Note(*packed, *known);
      } else {
        role.ForgetRecordRead();
      }
    }
  }
  sealedDead_.ForgetUnasked();
  lastIdWhenPacked_ = std::max<RoleId>(lastIdWhenPacked_, nextId_);

  module.set_next_id(nextId_);
  module.set_reset_ap_turn_index(resetApTurnIndex_);
  module.set_ap(ap_);
  module.mutable_favorite_role_id_list()->Assign(favoriteRoleIdList_.begin(), favoriteRoleIdList_.end());
  module.set_family_work_selected_role_id(familyWorkSelectedRoleId_);
  module.set_family_work_selected_job_id(familyWorkSelectedJobId_);
}

void RoleManager::ReclaimLentRecords(msg::GameMainData& data) {
  if (!data.has_role_module()) return;
  data.mutable_role_module()->clear_sealed_dead_list();
  for (msg::RoleInfo* record : ReleaseAll(*data.mutable_role_module()->mutable_role_list())) {
    const RoleBasic* owner = GetRole(record->id());
    const bool isLent = owner != nullptr && owner->heldRecord() == record;
    if (!isLent) delete record;
  }
}

}  // namespace qelmara
