/*
 * Keeps partnerships as dated records on each partner, and works out from them the primary
 * partner, the concubines and the free slots. A record is open while its end turn is 0. Appending
 * and ending change this role's list alone, so the other partner needs a matching call, except on
 * death, which closes both sides. Unlocking a slot checks, charges and then raises the stored
 * count, which GetUnlockedConcubineSlotCount reads back.
 */
#include <algorithm>
#include <ranges>

#include "base/ranges.h"
#include "config/tables/tb_concubine_main.h"
#include "config/tables/tb_family_level.h"
#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

constexpr int kMaxConcubineSlots = 3;

bool IsOpen(const msg::PartnerRecord& record) { return record.end_turn() == 0; }

bool PartnerLives(const msg::PartnerRecord& record) {
  return RoleManager::Instance().GetAliveRole(record.partner_id()) != nullptr;
}

RoleBasic::PartnerRecords& RecordsOf(msg::RoleInfo& info) {
  return *RoleInfoExtensions::EnsureSocial(info).mutable_partner_list();
}

}  // namespace

bool RoleBasic::IsActivePrimaryPartnerRecord(const msg::PartnerRecord& record) {
  return IsOpen(record) && GenealogyRules::IsPrimaryTier(record.partner_tier());
}

RoleId RoleBasic::GetCurPrimaryPartnerId() const {
  // AppendPartner adds at the end, so walking backwards finds the newest marriage first. An open
  // record whose partner is dead or gone is passed over, and the search goes on to older ones.
  for (const msg::PartnerRecord& record : std::views::reverse(partnerList())) {
    if (IsActivePrimaryPartnerRecord(record) && PartnerLives(record)) return record.partner_id();
  }
  return 0;
}

bool RoleBasic::CanPrimaryMarry() const { return !isDead() && isAdult() && !IsMarry(); }

bool RoleBasic::CanTakeConcubine() const { return GenealogyRules::CanTakeSidePartner(this); }

bool RoleBasic::CanShowConcubineTab() const {
  // This test comes first, so such a marriage hides the tab even from a role with an active side
  // partner.
  if (GenealogyRules::IsSidePartnerTabBlockedByPrimaryMarriage(this)) return false;
  return CanTakeConcubine() || GenealogyRules::HasAnyActiveSidePartner(this);
}

std::vector<msg::PartnerRecord> RoleBasic::GetMarryBoxPartnerRecords() const {
  std::vector<msg::PartnerRecord> shown;
  for (const msg::PartnerRecord& record : partnerList()) {
    // A closed record whose partner still lives means a divorce and is left out. One closed by the
    // partner's death stays in the box.
    const bool isDivorced = !IsOpen(record) && PartnerLives(record);
    if (isDivorced || !GenealogyRules::IsPrimaryTier(record.partner_tier())) continue;

    // Each partner is shown once, by the record that began last; on a tie the one further down the
    // list wins. Records with partner 8 from turns 3 and 9 leave only that from turn 9.
    msg::PartnerRecord* earlier =
        FindIf(shown, [&](const auto& kept) { return kept.partner_id() == record.partner_id(); });
    if (earlier == nullptr) {
      shown.push_back(record);
    } else if (record.begin_turn() >= earlier->begin_turn()) {
      *earlier = record;
    }
  }
  // Replacing a record in place can break the order: 8 from turn 3, 9 from turn 5 and 8 again from
  // turn 9 would leave turns 9 and 5.
  SortBy(shown, &msg::PartnerRecord::begin_turn);
  return shown;
}

bool RoleBasic::IsLinealRole() const {
  const Family* clan = family();
  // Id 0 stands both for no leader and for an unknown parent.
  if (clan == nullptr || clan->leaderId() == 0) return false;
  // Covers the leader and the leader's children, by name or by blood, but not a spouse or a
  // grandchild.
  return Contains(std::array{id(), fatherId(), motherId(), biologicalFatherId(), biologicalMotherId()},
                  clan->leaderId());
}

int RoleBasic::GetUnlockedConcubineSlotCount() const {
  int count = mainInfo_->social().unlocked_max_concubine_count();
  // The family level can raise the count but not lower it: 1 stored and 2 from the level give 2,
  // while 3 stored stay 3. The clamp below turns a level's 5 into 3.
  if (const cfg::FamilyLevel* level = IsLinealRole() ? family()->GetLevelCfg() : nullptr) {
    count = std::max(count, level->MaxConcubineCount);
  }
  return std::clamp(count, 0, kMaxConcubineSlots);
}

int RoleBasic::GetActiveConcubineCount() const {
  return static_cast<int>(std::ranges::count_if(partnerList(), [](const msg::PartnerRecord& record) {
    // A concubine who has died frees the slot even if the record was left open.
    return IsOpenSideRecord(record) && PartnerLives(record);
  }));
}

bool RoleBasic::IsOpenSideRecord(const msg::PartnerRecord& record) {
  return IsOpen(record) && record.partner_tier() == msg::PartnerTier::PARTNER_TIER_SIDE;
}

bool RoleBasic::HasEmptyConcubineSlot() const { return GetActiveConcubineCount() < GetUnlockedConcubineSlotCount(); }

void RoleBasic::AppendPartner(RoleId partnerId, msg::PartnerTier tier, FamilyId partnerOriginFamilyId) {
  // The new record has no end turn and so is open. It goes last, which the backward walks for the
  // newest record rely on.
  msg::PartnerRecord& record = *RecordsOf(*mainInfo_).Add();
  record.set_partner_id(partnerId);
  record.set_begin_turn(CurrentTurn());
  record.set_partner_tier(tier);
  record.set_partner_origin_family_id(partnerOriginFamilyId);
}

void RoleBasic::SetPrimaryPartner(RoleId partnerId, MarriageForm form, FamilyId partnerOriginFamilyId) {
  // The tier is worked out for this role, so each spouse needs a call of their own.
  AppendPartner(partnerId, GenealogyRules::ResolvePartnerTierForPrimaryMarriage(this, form), partnerOriginFamilyId);
}

void RoleBasic::SetConcubinePartner(RoleId partnerId, FamilyId partnerOriginFamilyId) {
  AppendPartner(partnerId, msg::PartnerTier::PARTNER_TIER_SIDE, partnerOriginFamilyId);
}

void RoleBasic::SetSidePartnerMaster(RoleId masterId, FamilyId masterOriginFamilyId) {
  // The master is entered as the dominant partner, so this record does not use up one of the
  // role's own concubine slots.
  AppendPartner(masterId, msg::PartnerTier::PARTNER_TIER_DOMINANT, masterOriginFamilyId);
}

void RoleBasic::RemovePartner(RoleId partnerId) {
  // Erases the history with this partner, open and closed, whereas the End methods keep the
  // records and date them.
  EraseIf(RecordsOf(*mainInfo_),
          [partnerId](const msg::PartnerRecord& record) { return record.partner_id() == partnerId; });
}

// In the three below, an end turn of 0 leaves the records open.

void RoleBasic::EndPrimaryPartnershipWith(RoleId partnerId, int endTurn) {
  if (partnerId == 0) return;
  // Closes only the newest open primary record with this partner; side records and older ones stay
  // as they are.
  for (msg::PartnerRecord& record : std::views::reverse(RecordsOf(*mainInfo_))) {
    if (record.partner_id() != partnerId || !IsActivePrimaryPartnerRecord(record)) continue;
    record.set_end_turn(endTurn);
    return;
  }
}

void RoleBasic::EndAllOpenPartnershipWith(RoleId partnerId, int endTurn) {
  if (partnerId == 0) return;
  for (msg::PartnerRecord& record : RecordsOf(*mainInfo_)) {
    if (record.partner_id() == partnerId && IsOpen(record)) record.set_end_turn(endTurn);
  }
}

void RoleBasic::EndActivePartnershipsOnDeath(int endTurn) {
  for (msg::PartnerRecord& record : RecordsOf(*mainInfo_)) {
    if (!IsOpen(record)) continue;
    record.set_end_turn(endTurn);
    // The partner need only be registered, not alive. Every open record they have with this role
    // is closed, whatever its tier.
    if (RoleBasic* partner = RoleManager::Instance().GetRole(record.partner_id()))
      partner->EndAllOpenPartnershipWith(id(), endTurn);
  }
}

Refusal RoleProtocol::ConcubineSlotUnlockRefusal(const RoleBasic& role, int slotIndex) {
  // Slots count from 0 and the rows of the table from 1, so slot 0 is looked up as row 1.
  if (Table<cfg::TbConcubineMain>().GetOrDefault(slotIndex + 1) == nullptr) return "未找到侧室解锁配置";
  // Slots open in order: with 1 unlocked, slot 1 may be next but slot 2 is refused.
  if (slotIndex > role.GetUnlockedConcubineSlotCount()) return "请先解锁前一个侧室栏位";
  return std::nullopt;
}

bool RoleProtocol::TryUnlockConcubineSlot(RoleId roleId, int slotIndex) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr) return false;
  if (const Refusal refusal = ConcubineSlotUnlockRefusal(*role, slotIndex)) return Refuse(*refusal);
  // A slot that is already open ends here without a message or a charge.
  if (slotIndex < role->GetUnlockedConcubineSlotCount()) return false;
  // Not null, since the refusal above has looked up the same row.
  const cfg::ConcubineMain* slot = Table<cfg::TbConcubineMain>().GetOrDefault(slotIndex + 1);

  if (!ItemProtocol::CheckItemEnough(slot->Price)) return false;
  // The charge is the last step that can refuse, so nothing is unlocked before it is paid.
  if (!ItemManager::Instance().TryRemoveItem(slot->Price)) return Refuse(ItemProtocol::ChargeFailedTip);

  msg::RoleSocial& social = RoleInfoExtensions::EnsureSocial(role->MainInfo());
  // The stored count can jump, because the family level may have opened slots that were never
  // stored: with 0 stored and 2 from the level, buying slot 2 stores 3.
  social.set_unlocked_max_concubine_count(std::max(social.unlocked_max_concubine_count(), slotIndex + 1));
  Publish(RoleEvent{RoleEvent::EventType::ConcubineSlotUnlocked, roleId});
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
  return true;
}

}  // namespace qelmara
