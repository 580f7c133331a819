/*
 * Runs the blessing, rite, pick, crowning and burial ceremonies in bulk from the pending lists of
 * JoyfulNewsManager. The Awaits tests decide who in a list still qualifies. A batch first collects
 * those people, refuses with a tip if there are none, takes payment where the ceremony has a
 * price, and then performs it person by person or, for the rite, mother by mother. Outside the
 * rite, the same test runs again inside the loop, because the ceremonies change the state it
 * reads. The success tip reports how many were served.
 */
#include "gameplay/lineage/ceremonies/joyful_news_one_click_protocol.h"

#include <fmt/format.h>
#include <algorithm>

#include "base/ordered.h"
#include "base/ranges.h"
#include "base/rounding.h"
#include "config/tables/tb_capping_ceremony_main.h"
#include "config/tables/tb_fortune_pick.h"
#include "config/tables/tb_fortune_pick_lock.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/ceremonies/birth_da_san_utils.h"
#include "gameplay/lineage/ceremonies/conception_bless_utils.h"
#include "gameplay/lineage/ceremonies/crown_gift_manager.h"
#include "gameplay/lineage/ceremonies/crown_gift_protocol.h"
#include "gameplay/lineage/ceremonies/crown_gift_utils.h"
#include "gameplay/lineage/ceremonies/funeral_tombstone_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "gameplay/roles/role_utils.h"

namespace qelmara {
namespace {

JoyfulNewsManager& News() { return JoyfulNewsManager::Instance(); }

RoleBasic* Find(RoleId id) { return RoleManager::Instance().GetRole(id); }

bool AwaitsBlessing(RoleId id) { return ConceptionBlessUtils::CanBless(Find(id)); }

bool AwaitsRite(RoleId id) {
  // A baby who has died since the birth is not found among the living and so drops out of the
  // rite.
  const RoleBasic* baby = RoleManager::Instance().GetAliveRole(id);
  return baby != nullptr && baby->daSanCount() < BirthDaSanUtils::GetMaxCount();
}

bool AwaitsPick(RoleId id) {
  const RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
  return role != nullptr && role->fortunePickId() == 0;
}

bool AwaitsCrown(RoleId id) {
  const RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
  return role != nullptr && !role->isCrownGift();
}

bool AwaitsFuneral(RoleId id) {
  const RoleBasic* role = Find(id);
  return role != nullptr && role->isDead() && !role->IsFuneralComplete();
}

cfg::ItemPrice PriceForAll(cfg::ItemPrice each, int roleCount) {
  // A negative head count is priced as 0, and a huge total stops at the limit instead of
  // overflowing. At 50 apiece, 3 people cost 150 and -2 cost nothing.
  return {each.ItemId, SaturatingMultiply(each.Count, std::max(roleCount, 0))};
}

RoleListQueryParam FamilyAdults() {
  RoleListQueryParam adults;
  adults.familyId = FamilyManager::Instance().myFamilyId();
  adults.isAdult = true;
  adults.isDead = false;
  return adults;
}

bool Celebrate(std::string tip) {
  PlayRewardSound();
  ShowTips(std::move(tip));
  return true;
}

}  // namespace

std::vector<RoleId> JoyfulNewsOneClickProtocol::CollectBlessableRoleIds() {
  return Filter(News().conceptionList(), AwaitsBlessing);
}

std::vector<RoleId> JoyfulNewsOneClickProtocol::CollectDaSanBabyIds() {
  std::vector<RoleId> ids;
  for (const auto& birth : News().birthDataList()) {
    if (AwaitsRite(birth.son_id())) ids.push_back(birth.son_id());
  }
  return ids;
}

std::vector<RoleId> JoyfulNewsOneClickProtocol::CollectFortunePickRoleIds() {
  return Filter(News().fortunePickList(), AwaitsPick);
}

std::vector<RoleId> JoyfulNewsOneClickProtocol::CollectCrownGiftRoleIds() {
  return Filter(News().crownGiftList(), AwaitsCrown);
}

std::vector<RoleId> JoyfulNewsOneClickProtocol::CollectUnburiedRoleIds() {
  return Filter(News().deathList(), AwaitsFuneral);
}

cfg::ItemPrice JoyfulNewsOneClickProtocol::GetPerfectBlessCost(int roleCount) {
  return PriceForAll(GlobalDefines::元宝怀孕祈福, roleCount);
}

bool JoyfulNewsOneClickProtocol::TryBlessAll(bool isYuanbao) {
  const std::vector<RoleId> ids = CollectBlessableRoleIds();
  if (ids.empty()) return Refuse("暂无可祈福的角色");
  // Payment comes before the first blessing, so a payment that fails leaves everybody unblessed.
  if (isYuanbao && !ItemProtocol::TryPay(GetPerfectBlessCost(CountOf(ids)))) return false;

  const auto type = isYuanbao ? msg::ConceptionBlessType::CONCEPTION_BLESS_TYPE_YUANBAO
                              : msg::ConceptionBlessType::CONCEPTION_BLESS_TYPE_NORMAL;
  int blessed = 0;
  bool reachedCycle = false;
  for (const RoleId id : ids) {
    // The ids were collected before the loop, so a person whom an earlier blessing has made
    // ineligible is neither blessed nor counted.
    if (!AwaitsBlessing(id)) continue;
    // The compound assignment runs PerformBless for each person even after the flag is set; a
    // short-circuiting || with the flag on its left would stop blessing after the first full
    // cycle.
    reachedCycle |= ConceptionBlessUtils::PerformBless(Find(id), type);
    ++blessed;
  }
  if (blessed == 0) return false;

  News().NotifyConceptionRedDotChanged();
  Celebrate(isYuanbao ? fmt::format("已为{0}人完成特殊祈福", blessed) : fmt::format("已为{0}人完成普通祈福", blessed));
  if (reachedCycle) ShowTips("祈福圆满，此胎降生时将获随机血脉");
  return true;
}

bool JoyfulNewsOneClickProtocol::TryDaSanAll() {
  OrderedMap<RoleId, std::vector<RoleId>> babiesByMother;
  for (const auto& birth : News().birthDataList()) {
    // Babies are grouped by mother because the rite is performed on a whole group at once, with
    // one rolled attribute for all its babies in a round.
    if (AwaitsRite(birth.son_id())) babiesByMother[birth.mother_id()].push_back(birth.son_id());
  }
  if (babiesByMother.empty()) return Refuse("暂无可打葱的婴孩");

  int babyCount = 0;
  for (const auto& [motherId, babies] : babiesByMother) {
    // The number of rounds is read once, before the first of them changes the babies' counts.
    // Twins with 3 rounds remaining get 3 shared rounds and add 2, not 6, to the total.
    for (int left = BirthDaSanUtils::GetRemaining(babies); left > 0; --left) {
      RoleProtocol::ExecuteBirthDaSan(babies, RoleProtocol::RollBirthDaSanAttr(), false);
    }
    babyCount += CountOf(babies);
  }
  return Celebrate(fmt::format("已为{0}个婴孩完成打葱", babyCount));
}

std::vector<int> JoyfulNewsOneClickProtocol::BuildAllFortunePickIds() {
  std::vector<int> ids;
  for (const auto& pick : Table<cfg::TbFortunePick>().DataList()) ids.push_back(pick.Id);
  return ids;
}

std::vector<int> JoyfulNewsOneClickProtocol::BuildUnlockedFortunePickIds(const RoleBasic& role) {
  std::vector<int> ids = BuildAllFortunePickIds();
  for (const int lockId : role.fortunePickIdList()) {
    if (const auto* lock = Table<cfg::TbFortunePickLock>().GetOrDefault(lockId)) {
      // Each lock keeps only the picks it lists, so several locks intersect. With picks 1 to 4,
      // locks of {1, 2, 3} and {2, 3, 5} leave {2, 3}. A lock id that the table does not know
      // restricts nothing.
      std::erase_if(ids, [&](int id) { return !Contains(lock->LockIdList, id); });
    }
  }
  std::ranges::sort(ids);
  return ids;
}

bool JoyfulNewsOneClickProtocol::TryFortunePickAll() {
  const std::vector<RoleId> ids = CollectFortunePickRoleIds();
  if (ids.empty()) return Refuse("暂无可抓周的角色");

  const std::vector<int> allPicks = BuildAllFortunePickIds();
  int picked = 0;
  for (const RoleId id : ids) {
    if (!AwaitsPick(id)) continue;
    const std::vector<int> allowed = BuildUnlockedFortunePickIds(*Find(id));
    // Locks that share no pick leave an empty list; the draw is then made from all picks, so that
    // the infant still gets one.
    RoleProtocol::RandomFortunePick(id, allowed.empty() ? allPicks : allowed);
    // The pick is counted by its effect: the role must now have a pick id, whatever the call did.
    if (!AwaitsPick(id)) ++picked;
  }
  return picked > 0 && Celebrate(fmt::format("已为{0}人完成抓周", picked));
}

bool JoyfulNewsOneClickProtocol::HasFamilyAdultGuest() { return !RoleListQuery::Find(FamilyAdults()).empty(); }

bool JoyfulNewsOneClickProtocol::TryValidateCrownGiftOneClick() {
  return HasFamilyAdultGuest() || Refuse("家族内暂无成年人担任正宾，无法一键赐冠");
}

RoleListQueryParam JoyfulNewsOneClickProtocol::BuildGuestQueryParam(const cfg::Trait* schoolTrait,
                                                                    std::unordered_set<RoleId> excludedIds) {
  RoleListQueryParam query = FamilyAdults();
  // The person to be crowned may be an adult of the family too, and must not turn up as their own
  // guest.
  query.excludedRoles = std::move(excludedIds);
  query.enableSort = true;
  query.primarySortType = CrownGiftUtils::GetGuestListSortAttr(schoolTrait);
  return query;
}

std::vector<RoleId> JoyfulNewsOneClickProtocol::BuildOptimalGuestIds(RoleId crownRoleId,
                                                                     const cfg::Trait* schoolTrait) {
  RoleList candidates = RoleListQuery::Find(BuildGuestQueryParam(schoolTrait, {crownRoleId}));
  // This replaces the order of the query only for a career school, where each guest is judged by a
  // different art. For other schools the query's sort stands.
  CrownGiftUtils::SortGuestsForAutoAssign(schoolTrait, candidates);

  std::vector<RoleId> guestIds;
  for (const auto& seat : Table<cfg::TbCappingCeremonyMain>().DataList()) {
    // The number of guests seated so far is also the index of the next candidate. With 5
    // candidates and a locked fourth seat, candidates 0, 1 and 2 are seated; a later seat is not
    // tried even if it is open.
    if (guestIds.size() == candidates.size() || !CrownGiftManager::Instance().IsCappingCeremonyUnlock(seat.Id)) break;
    guestIds.push_back(candidates[guestIds.size()]->id());
  }
  return guestIds;
}

bool JoyfulNewsOneClickProtocol::TryCrownGiftAll() {
  if (!TryValidateCrownGiftOneClick()) return false;
  const std::vector<RoleId> ids = CollectCrownGiftRoleIds();
  if (ids.empty()) return Refuse("暂无可赐冠的角色");

  int crowned = 0;
  for (const RoleId id : ids) {
    const cfg::Trait* school = RoleUtils::GetRoleSchoolTraits(id);
    // Without a school trait there is no art to choose guests by, so that person is passed over
    // and stays on the list.
    if (!AwaitsCrown(id) || school == nullptr) continue;
    // Guests are chosen afresh for each person, so the same able adult can attend several
    // crownings of one batch.
    const std::vector<RoleId> guestIds = BuildOptimalGuestIds(id, school);
    if (guestIds.empty()) continue;
    CrownGiftProtocol::GiftCrown(id, guestIds);
    // A crowning that did not set the role's crown flag is not counted, so a batch in which none
    // succeeded ends in the refusal below.
    if (!AwaitsCrown(id)) ++crowned;
  }
  if (crowned == 0) return Refuse(CrownGiftProtocol::NoGuestTip);
  return Celebrate(fmt::format("已为{0}人完成赐冠", crowned));
}

cfg::ItemPrice JoyfulNewsOneClickProtocol::GetGrandFuneralCost(int roleCount) {
  return PriceForAll(GlobalDefines::风光大葬消耗, roleCount);
}

bool JoyfulNewsOneClickProtocol::TryFuneralAll(int funeralLevel) {
  const bool grand = funeralLevel == GlobalDefines::风光大葬;
  // Only the two known funeral levels are accepted; another value returns false without a tip,
  // before anything is charged.
  if (!grand && funeralLevel != GlobalDefines::葬入族祠) return false;
  const std::vector<RoleId> ids = CollectUnburiedRoleIds();
  if (ids.empty()) return Refuse("暂无可埋葬的角色");
  if (grand && !ItemProtocol::TryPay(GetGrandFuneralCost(CountOf(ids)))) return false;

  int buried = 0;
  for (const RoleId id : ids) {
    if (!AwaitsFuneral(id)) continue;
    // Bury erases the id from the death list, so the loop must run over the collected copy and not
    // over that list. The test just above has found the role, so Find can be dereferenced.
    FuneralTombstoneUtils::Bury(*Find(id), funeralLevel);
    ++buried;
  }
  if (buried == 0) return false;

  // Prestige is not kept in the inventory: it is the family's influence.
  if (Family* family = FamilyManager::Instance().myFamily(); grand && family != nullptr) {
    // The reward is per burial actually held: 4 burials give four times the configured influence.
    // The simple burial gives none.
    family->ModifyInfluence(GlobalDefines::风光大葬家族威望奖励 * buried);
  }
  News().NotifyDeathRedDotChanged();
  return Celebrate(grand ? fmt::format("已为{0}人完成风光大葬", buried) : fmt::format("已为{0}人完成简单埋葬", buried));
}

}  // namespace qelmara
