/*
 * Keeps the list of unlocked guest seats, saves and restores it, and finds the tier that a guest's
 * attribute reaches. Changes to the list publish an event, while Load replaces it silently.
 * Influence and payment are not looked at here; CrownGiftProtocol settles them before it unlocks a
 * seat.
 */
#include "gameplay/lineage/ceremonies/crown_gift_manager.h"

#include "base/ranges.h"
#include "config/tables/tb_capping_ceremony_bounds.h"
#include "config/tables/tb_capping_ceremony_main.h"
#include "core/event_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/save/main.h"

namespace qelmara {

bool CrownGiftManager::IsCappingCeremonyUnlock(int seatId) const {
  return Contains(unlockCappingCeremonyIdList_, seatId);
}

void CrownGiftManager::UnlockCappingCeremony(int seatId) {
  // Unknown and repeated seats are ignored without an event, which keeps the list free of
  // duplicates.
  if (Table<cfg::TbCappingCeremonyMain>().GetOrDefault(seatId) == nullptr || IsCappingCeremonyUnlock(seatId)) return;
  unlockCappingCeremonyIdList_.push_back(seatId);
  Publish(CrownGiftEvent{});
}

void CrownGiftManager::SetUnlockedCappingCeremonyCount(int count) {
  unlockCappingCeremonyIdList_.clear();
  for (const auto& seat : Table<cfg::TbCappingCeremonyMain>().DataList()) {
    // A count of zero or less leaves no seats, and one beyond the table's size unlocks them all.
    if (CountOf(unlockCappingCeremonyIdList_) < count) unlockCappingCeremonyIdList_.push_back(seat.Id);
  }
  Publish(CrownGiftEvent{});
}

const cfg::CappingCeremonyBounds* CrownGiftManager::GetCeremonyBoundsCfgByAttr(RoleId roleId, cfg::AttrType art) const {
  const RoleBasic* guest = RoleManager::Instance().GetRole(roleId);
  if (guest == nullptr) return nullptr;
  const int value = guest->GetAttr(art);
  const cfg::CappingCeremonyBounds* reached = nullptr;
  for (const auto& tier : Table<cfg::TbCappingCeremonyBounds>().DataList()) {
    // The last row whose minimum is met wins, so the table must run from low to high. With
    // minimums 10, 50 and 80, a value of 60 gives the row of 50, and a value of 5 gives null.
    if (tier.AttrMinVal <= value) reached = &tier;
  }
  return reached;
}

void CrownGiftManager::Load(msg::GameMainData& data) {
  unlockCappingCeremonyIdList_ = ToVector(data.crown_gift_module().unlock_capping_ceremony_list());
}

void CrownGiftManager::Save(msg::GameMainData& data) {
  // Assign replaces what the message held, so saving twice into it does not double the list.
  data.mutable_crown_gift_module()->mutable_unlock_capping_ceremony_list()->Assign(unlockCappingCeremonyIdList_.begin(),
                                                                                   unlockCappingCeremonyIdList_.end());
}

}  // namespace qelmara
