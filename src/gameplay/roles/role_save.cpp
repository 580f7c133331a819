#include <fmt/format.h>
#include <memory>
#include <vector>

#include "base/errors.h"
#include "base/ranges.h"
#include "gameplay/lineage/chronicle/role_chronicle_archive.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/main.h"

namespace qelmara {
namespace {

using Records = google::protobuf::RepeatedPtrField<msg::RoleInfo>;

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
  // The same ids name other people in another world.
  GenealogyRules::ClearCloseKinAncestorCache();
  nextId_ = module.next_id();

  const std::vector<msg::RoleInfo*> released = ReleaseAll(*module.mutable_role_list());
  std::vector<std::unique_ptr<msg::RoleInfo>> records(released.begin(), released.end());
  registry_.Reserve(records.size());
  for (std::unique_ptr<msg::RoleInfo>& record : records) {
    // Id 0 names nobody: such a role could never be found again, and a save would free its record under it.
    if (record->id() == 0) throw InvalidDataError("存档中有角色缺少id");
    if (GetRole(record->id()) != nullptr) throw InvalidDataError(fmt::format("存档中的角色id重复：{}", record->id()));
    SettleLoadedRecord(*record);
    registry_.Add(std::make_unique<RoleBasic>(std::move(record)));
  }

  LetGoOfDeadWithNothingTimed();

  resetApTurnIndex_ = module.reset_ap_turn_index();
  ap_ = module.ap();
  favoriteRoleIdList_ = ToVector(module.favorite_role_id_list());
  familyWorkSelectedRoleId_ = module.family_work_selected_role_id();
  familyWorkSelectedJobId_ = module.family_work_selected_job_id();
}

void RoleManager::Save(msg::GameMainData& data) { SaveRoleData(data, nullptr); }

void RoleManager::SaveForSynchronousWrite(msg::GameMainData& data, const std::unordered_set<RoleId>& copyIds) {
  SaveRoleData(data, &copyIds);
}

void RoleManager::SaveRoleData(msg::GameMainData& data, const std::unordered_set<RoleId>* copyIds) {
  ReclaimLentRecords(data);
  msg::RoleModule& module = *data.mutable_role_module();
  Records& records = *module.mutable_role_list();
  records.Reserve(CountOf(GetRoleList()));
  for (RoleBasic* role : GetRoleList()) {
    msg::RoleInfo& record = role->MainInfo();
    if (role->isDead()) KeepWhatTheDeadShow(record);
    if (copyIds == nullptr || copyIds->contains(role->id()) || HasStewardDuty(record)) {
      *records.Add() = record;
    } else {
      records.UnsafeArenaAddAllocated(&record);
    }
  }

  module.set_next_id(nextId_);
  module.set_reset_ap_turn_index(resetApTurnIndex_);
  module.set_ap(ap_);
  module.mutable_favorite_role_id_list()->Assign(favoriteRoleIdList_.begin(), favoriteRoleIdList_.end());
  module.set_family_work_selected_role_id(familyWorkSelectedRoleId_);
  module.set_family_work_selected_job_id(familyWorkSelectedJobId_);
}

void RoleManager::ReclaimLentRecords(msg::GameMainData& data) {
  if (!data.has_role_module()) return;
  for (msg::RoleInfo* record : ReleaseAll(*data.mutable_role_module()->mutable_role_list())) {
    const RoleBasic* owner = GetRole(record->id());
    const bool isLent = owner != nullptr && &owner->MainInfo() == record;
    if (!isLent) delete record;
  }
}

}  // namespace qelmara
