// The wrapper's record of pregnancy and ceremonies. Only the setters create its blocks.

#include <algorithm>

#include "base/ranges.h"
#include "config/tables/tb_joyful_conception.h"
#include "core/random/game_rng.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/records/role_registry.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {

void RoleBasic::SetConceptionBabyFather(RoleId fatherId) {
  RoleInfoExtensions::EnsureConception(*mainInfo_).set_baby_father(fatherId);
}

// Kept apart from the father set by SetConceptionBabyFather; writing one leaves the other as it
// was.
void RoleBasic::SetConceptionBabyRealFather(RoleId fatherId) {
  RoleInfoExtensions::EnsureConception(*mainInfo_).set_baby_real_father(fatherId);
}

void RoleBasic::SetConceptionBlessId(int blessId) {
  RoleInfoExtensions::EnsureConception(*mainInfo_).set_conception_bless_id(blessId);
}

void RoleBasic::SetHasConceptionBlessed(bool blessed) {
  RoleInfoExtensions::EnsureConception(*mainInfo_).set_has_conception_blessed(blessed);
}

// Wipes both fathers and the blessed mark, then draws a new blessing with equal chances. Call it
// before the other conception setters, or their values are lost. The clearing must come before the
// draw is stored for the same reason.
void RoleBasic::ResetConceptionComponent() {
  RoleInfoExtensions::EnsureConception(*mainInfo_).Clear();
  const auto& blessings = Table<cfg::TbJoyfulConception>().DataList();
  // An empty table would give a range of 0 to -1 and an index outside the list, so the id is then
  // left unset.
  if (!blessings.empty()) SetConceptionBlessId(blessings[GameRng::Range(0, CountOf(blessings) - 1)].Id);
}

// Removes the whole block, whereas ResetConceptionComponent keeps one and gives it a new blessing.
void RoleBasic::ClearConception() { LifeStage().clear_conception(); }

void RoleBasic::IncrementDaSanCount() {
  RoleInfoExtensions::EnsureBirthBless(*mainInfo_).set_da_san_count(daSanCount() + 1);
}

void RoleBasic::SetLongevityLockGiven() {
  RoleInfoExtensions::EnsureBirthBless(*mainInfo_).set_is_longevity_lock_given(true);
}

// Holds the lock ids added by AddPickLock. The span looks straight into the message's storage, so
// do not keep it across a call that adds a lock, which may move that storage.
std::span<const int> RoleBasic::fortunePickIdList() const {
  const auto& locks = LifeStage().fortune_pick_lock_list();
  return {locks.data(), static_cast<std::size_t>(locks.size())};
}

void RoleBasic::SetFortunePick(int pickId) { LifeStage().set_fortune_pick_id(pickId); }

// Appends without looking for duplicates; FortunePickLockRefusal is what screens out a lock
// already held.
void RoleBasic::AddPickLock(int lockId) { LifeStage().add_fortune_pick_lock_list(lockId); }

void RoleBasic::SetCrownGift() { LifeStage().set_is_crown_gift(true); }

void RoleBasic::ClearCrownGift() { LifeStage().set_is_crown_gift(false); }

void RoleBasic::SetFuneralLevel(int level) {
  RoleInfoExtensions::EnsureFuneral(*mainInfo_).set_funeral_level(static_cast<msg::FuneralLevel>(level));
  // The registry is told after the level is written, so that it reads the new one. A role without
  // a registry skips this.
  if (registry_ != nullptr) registry_->OnFuneralChanged(*this);
}

}  // namespace qelmara
