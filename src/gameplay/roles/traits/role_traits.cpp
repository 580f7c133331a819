/*
 * Changes the traits of registered people and tells listeners about it. ModifyTrait is the entry:
 * it removes, then adds under the series and exclusion rules, and announces at most once.
 * RoleBasic's own AddTrait and RemoveTrait only edit the record, without rules or event. While a
 * suppression is open, announcements shrink to one pending flag, which the outermost
 * EndSuppressTraitChange can turn into an event.
 */
#include <algorithm>
#include <vector>

#include "base/game_reset.h"
#include "base/ranges.h"
#include "config/tables/tb_trait.h"
#include "core/event_manager.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

int suppressTraitChangeDepth = 0;
bool pendingTraitChange = false;
// Both values outlive a single game, and a depth left above zero would hold back the next game's
// events.
const ForgetWithGame forget([] {
  suppressTraitChangeDepth = 0;
  pendingTraitChange = false;
});

void AnnounceTraitChange() {
  if (suppressTraitChangeDepth > 0) {
    pendingTraitChange = true;
    return;
  }
  Publish(RoleEvent{RoleEvent::EventType::TraitChange});
}

bool TryAddTrait(RoleBasic& role, int traitId, bool& hasChanged) {
  const cfg::Trait* trait = Table<cfg::TbTrait>().GetOrDefault(traitId);
  if (traitId == 0 || trait == nullptr || role.HasTrait(traitId)) return false;
  // Comes before the exclusions are removed: a refusal for a higher level must leave the person's
  // traits as they were.
  if (!RoleProtocol::TryPrepareSeriesForAdd(role, *trait, hasChanged)) return false;

  // Only the newcomer's exclusions count: a held trait that excludes it stays.
  for (const int id : Filter(role.traitIdList(), [&](int held) { return Contains(trait->Mutex, held); })) {
    role.RemoveTrait(id);
  }
  role.AddTrait(traitId);
  hasChanged = true;
  return true;
}

}  // namespace

std::span<const int> RoleBasic::traitIdList() const { return AsSpan(mainInfo_->vitals().trait_id_list()); }

// Asked of the dead of a whole book when its clan rises; one left in its block is not read for it.
bool RoleBasic::HasTrait(int traitId) const {
  if (mainInfo_.held() == nullptr) return SealedDeadRoles::HoldsTrait(mainInfo_.sealed(), traitId);
  // A no from the quick check is final, while a yes is confirmed in the list. That is why AddTrait
  // and RemoveTrait both call RemirrorTraits after editing.
  return mainInfo_.heldMayHaveTrait(traitId) && Contains(traitIdList(), traitId);
}

// Appends without looking for a duplicate; TryAddTrait has checked that before it calls.
void RoleBasic::AddTrait(int traitId) {
  RoleInfoExtensions::EnsureVitals(*mainInfo_).add_trait_id_list(traitId);
  mainInfo_.RemirrorTraits();
}

void RoleBasic::RemoveTrait(int traitId) {
  auto& ids = *RoleInfoExtensions::EnsureVitals(*mainInfo_).mutable_trait_id_list();
  const auto found = std::find(ids.begin(), ids.end(), traitId);
  if (found != ids.end()) ids.erase(found);
  mainInfo_.RemirrorTraits();
}

// The result tells only whether the new trait was added: with addTraitId 0 it is false even after
// a successful removal.
bool RoleProtocol::ModifyTrait(RoleId roleId, int removeTraitId, int addTraitId) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr) return false;

  bool hasChanged = removeTraitId != 0 && role->HasTrait(removeTraitId);
  // Removal goes first so that the old trait cannot block the new one: swapping level 3 for level
  // 2 of the same series works only once level 3 is gone.
  if (hasChanged) role->RemoveTrait(removeTraitId);
  const bool added = TryAddTrait(*role, addTraitId, hasChanged);
  if (hasChanged) AnnounceTraitChange();
  return added;
}

// Makes room in a series. With level 2 held, a level 3 newcomer replaces it, an equal level does
// too, and a level 1 newcomer is refused. A Series below 1 means that the trait belongs to none.
bool RoleProtocol::TryPrepareSeriesForAdd(RoleBasic& role, const cfg::Trait& traitConfig, bool& hasChanged) {
  if (traitConfig.Series < 1) return true;

  // Collected first and removed afterwards, because RemoveTrait edits the list being walked, and
  // because a higher level found late must still refuse with nothing lost.
  std::vector<int> replaced;
  for (const int id : role.traitIdList()) {
    const cfg::Trait* held = Table<cfg::TbTrait>().GetOrDefault(id);
    if (held == nullptr || held->Series != traitConfig.Series) continue;
    if (held->Level > traitConfig.Level) return false;
    replaced.push_back(id);
  }
  for (const int id : replaced) {
    role.RemoveTrait(id);
    hasChanged = true;
  }
  return true;
}

void RoleProtocol::BeginSuppressTraitChange() { ++suppressTraitChangeDepth; }

void RoleProtocol::EndSuppressTraitChange(bool publishIfPending) {
  // An end without a beginning is ignored, so the depth cannot fall below zero.
  if (suppressTraitChangeDepth < 1) return;
  --suppressTraitChangeDepth;
  // With two nested suppressions the inner end only lowers the depth from 2 to 1; the event waits
  // for the outer one.
  if (suppressTraitChangeDepth > 0 || !publishIfPending || !pendingTraitChange) return;
  pendingTraitChange = false;
  AnnounceTraitChange();
}

}  // namespace qelmara
