/*
 * Carries out a crowning, undoes it, and sells the guest seats. A crowning adds up the guests'
 * weights into a floor, rolls a quality above it, and swaps the school trait for the education
 * trait of that quality. Each command finishes its lookups and checks before its first change, so
 * an early return leaves the role and the seats as they were. The seats themselves are recorded in
 * CrownGiftManager.
 */
#include "gameplay/lineage/ceremonies/crown_gift_protocol.h"

#include <algorithm>

#include "base/text.h"
#include "config/tables/tb_capping_ceremony_bounds.h"
#include "config/tables/tb_capping_ceremony_main.h"
#include "config/tables/tb_crown_gift_weight.h"
#include "config/tables/tb_trait.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/ceremonies/crown_gift_manager.h"
#include "gameplay/lineage/ceremonies/crown_gift_utils.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_event.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "gameplay/roles/role_utils.h"

namespace qelmara {
namespace {

// Each guest is measured in the art resolved for them against the school trait. One with no such
// art, or below the lowest tier, adds nothing: guests worth 10, 0 and 15 give a floor of 25.
int CalcRollFloor(const cfg::Trait& schoolTrait, std::span<const RoleId> guestIds) {
  int floor = 0;
  for (const RoleId guestId : guestIds) {
    const RoleBasic* guest = RoleManager::Instance().GetRole(guestId);
    const cfg::AttrType art = CrownGiftUtils::ResolveGuestEffectiveAttr(&schoolTrait, guest);
    if (!SixArts::IsArt(art)) continue;
    if (const auto* tier = CrownGiftManager::Instance().GetCeremonyBoundsCfgByAttr(guestId, art))
      floor += tier->AddWeight;
  }
  return floor;
}

// Rows take consecutive stretches of the total, in table order, and the floor cuts off the front
// ones. With weights 50, 30 and 20 and a floor of 60, the first row cannot come up, rolls of 60 to
// 79 give the second and those from 80 the third. Reordering the table therefore changes what
// guests are worth.
const cfg::CrownGiftWeight* RollQuality(int floor) {
  const auto& rows = Table<cfg::TbCrownGiftWeight>().DataList();
  if (rows.empty()) return nullptr;
  int total = 0;
  for (const auto& row : rows) total += row.Weight;

  // Strong guests can push the floor past the total; the cap keeps the range from turning upside
  // down.
  const int roll = GameRng::Range(std::min(floor, total), total);
  int sum = 0;
  for (const auto& row : rows) {
    sum += row.Weight;
    if (roll < sum) return &row;
  }
  // Reached when the roll equals the total, as no running sum then exceeds it.
  return &rows.back();
}

// Serves crowning and rewinding alike with the same event type, so a listener has to read the role
// to learn which happened. Call it after the trait and the flag have changed.
void AnnounceCrownChange(RoleId roleId) {
  Publish(RoleEvent{RoleEvent::EventType::SetCrownGift, roleId});
  JoyfulNewsManager::Instance().NotifyCrownGiftRedDotChanged();
}

}  // namespace

void CrownGiftProtocol::GiftCrown(RoleId roleId, std::span<const RoleId> guestIds) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  const cfg::Trait* school = RoleUtils::GetRoleSchoolTraits(roleId);
  if (role == nullptr || school == nullptr) return;

  const cfg::CrownGiftWeight* rolled = RollQuality(CalcRollFloor(*school, guestIds));
  if (rolled == nullptr) return;
  const cfg::Trait* education = CrownGiftUtils::GetEducationTraitByQuality(school, rolled->Quality);
  if (education == nullptr) return;

  RoleProtocol::ModifyTrait(roleId, school->Id, education->Id);
  // RewindCrown relies on this flag and refuses a role without it, even one that has an education
  // trait.
  role->SetCrownGift();
  RoleChronicleService::PushCrown(roleId, education->Id, 0);
  AnnounceCrownChange(roleId);
}

// Three answers: nothing means the seat can be bought, empty text is a silent refusal, and other
// text is the reason to show. Influence is a threshold and is not spent; having exactly the needed
// amount is enough.
Refusal CrownGiftProtocol::UnlockSeatRefusal(int seatId) {
  const auto* seat = Table<cfg::TbCappingCeremonyMain>().GetOrDefault(seatId);
  if (seat == nullptr || CrownGiftManager::Instance().IsCappingCeremonyUnlock(seatId)) return "";
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return "";
  if (family->influence() < seat->NeedInfluence)
    return FormatText("该正宾席位需要家族威望 {0} 解锁", seat->NeedInfluence);
  return std::nullopt;
}

bool CrownGiftProtocol::UnlockCappingCeremony(int seatId) {
  if (const Refusal refusal = UnlockSeatRefusal(seatId)) return Refuse(*refusal);
  // The dereference relies on the check above, which refuses any seat that is not in the table.
  const auto& seat = *Table<cfg::TbCappingCeremonyMain>().GetOrDefault(seatId);
  ItemManager& items = ItemManager::Instance();
  // Payment comes before the unlock, so a failed removal leaves the seat locked.
  if (!items.CheckItemEnough(seat.UnlockConsume) || !items.TryRemoveItem(seat.UnlockConsume)) return false;
  CrownGiftManager::Instance().UnlockCappingCeremony(seatId);
  return true;
}

bool CrownGiftProtocol::RewindCrown(RoleId roleId, const cfg::Trait* cachedSchoolTrait) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  const cfg::Trait* education = RoleUtils::GetRoleEducationTrait(roleId);
  if (role == nullptr || !role->isCrownGift() || education == nullptr) return false;
  const cfg::Trait* school =
      cachedSchoolTrait != nullptr ? cachedSchoolTrait : CrownGiftUtils::GetSchoolTraitFromEducation(education);
  // Paying stands last in the condition so that nothing is charged when there is no school trait
  // to restore.
  if (school == nullptr || !ItemProtocol::TryPay(GlobalDefines::赐冠回溯消耗)) return false;

  RoleProtocol::ModifyTrait(roleId, education->Id, school->Id);
  role->ClearCrownGift();
  AnnounceCrownChange(roleId);
  return true;
}

}  // namespace qelmara
