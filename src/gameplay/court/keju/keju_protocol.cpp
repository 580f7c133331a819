/*
 * Runs an examination in two commands: paying the travel fee opens the ready screen, and executing
 * the exam draws the results, grants offices and opens the result screen. Each command first asks
 * its refusal function, which changes nothing and so can also be asked on its own. Both filter the
 * chosen ids again, because someone may have died between the two steps.
 */
#include "gameplay/court/keju/keju_protocol.h"

#include <algorithm>
#include "base/rounding.h"
#include "config/tables/tb_family_level.h"
#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "core/refusal.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/court/court_manager.h"
#include "gameplay/court/court_protocol.h"
#include "gameplay/court/keju/keju_court_feature_helper.h"
#include "gameplay/court/keju/keju_event.h"
#include "gameplay/court/keju/keju_manager.h"
#include "gameplay/court/keju/keju_presenter.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

namespace {

constexpr char kNobodyLeft[] = "所选子弟均已离世，无法参加考试";
constexpr int kEntryRank = 9;

// The check both commands end with; a military exam refuses without a word.
Refusal ExamRefusal(const std::vector<RoleId>& roleIds, bool isCivil) {
  if (!isCivil) return "";
  if (!KejuCourtFeatureHelper::IsUnlocked()) return KejuCourtFeatureHelper::UnlockTip;
  if (KejuProtocol::FilterAliveExamRoles(roleIds).empty()) return kNobodyLeft;
  return std::nullopt;
}

}  // namespace

// Without a family or a level row the limit is 0, and PickRefusal then turns down every pick.
int KejuProtocol::ExamineeLimit() {
  const Family* family = FamilyManager::Instance().myFamily();
  const cfg::FamilyLevel* level = family != nullptr ? family->GetLevelCfg() : nullptr;
  return level != nullptr ? level->KejuLimit : 0;
}

// The count is of those already chosen, before the new pick. With a limit of 3, counts 0 to 2 may
// add one more and 3 may not.
Refusal KejuProtocol::PickRefusal(int count) {
  if (count >= ExamineeLimit()) return "派遣名额已满";
  return std::nullopt;
}

Refusal KejuProtocol::SendRefusal(const std::vector<RoleId>& roleIds, bool isCivil) {
  if (roleIds.empty()) return "请先选择派遣子弟";
  const int going = static_cast<int>(std::ssize(FilterAliveExamRoles(roleIds)));
  // Asks whether the last of those going could still have been picked. With a limit of 3, three
  // travellers ask with 2 and pass, while four ask with 3 and are refused. If nobody is left, it
  // asks with -1 and ExamRefusal gives the reason.
  if (const Refusal refusal = PickRefusal(going - 1)) return refusal;
  return ExamRefusal(roleIds, isCivil);
}

Refusal KejuProtocol::StartRefusal(const std::vector<RoleId>& roleIds, bool isCivil) {
  if (roleIds.empty()) return "尚未派遣子弟";
  return ExamRefusal(roleIds, isCivil);
}

// Drops unknown roles, the dead and members of servant houses, and keeps the order of the rest.
std::vector<RoleId> KejuProtocol::FilterAliveExamRoles(const std::vector<RoleId>& roleIds) {
  std::vector<RoleId> kept;
  for (const RoleId id : roleIds) {
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    if (role != nullptr && !role->isDead() && !FamilyFactionHelper::IsServantHouseMember(role)) kept.push_back(id);
  }
  return kept;
}

cfg::ItemPrice KejuProtocol::TravelFee(int examineeCount) {
  const cfg::ItemPrice unit = GlobalDefines::考试费用;
  // Saturating, so a huge fee stays at the limit of the type instead of wrapping round to a small
  // or negative one.
  return {unit.ItemId, SaturatingMultiply(unit.Count, examineeCount)};
}

bool KejuProtocol::OpenKejuReadyAfterPayTravelFee(const std::vector<RoleId>& roleIds, bool isCivil) {
  if (const Refusal refusal = SendRefusal(roleIds, isCivil)) return Refuse(*refusal);
  const std::vector<RoleId> examinees = FilterAliveExamRoles(roleIds);
  // Only those who can still go are paid for: three chosen with one dead cost two fees.
  const cfg::ItemPrice fee = TravelFee(static_cast<int>(std::ssize(examinees)));
  if (!ItemProtocol::CheckItemEnough(fee) || !ItemManager::Instance().TryRemoveItem(fee)) return false;
  Publish(KejuEvent{KejuEvent::EventType::PayTravelFee, isCivil});
  // The fee stays paid and the command succeeds even when no presenter is set.
  if (IKejuPresenter* presenter = KejuManager::Instance().presenter()) presenter->ShowReady(examinees, isCivil);
  return true;
}

// The bonus is added before clamping, so it can offset a base above 100: 120 with -30 gives 90,
// and 60 with 15 gives 75.
int KejuProtocol::ListingChance(bool isCivil, RoleId roleId, int bonus) {
  return std::max(std::min(KejuManager::GetBaseListingProbability(isCivil, roleId) + bonus, 100), 0);
}

// A null bonusByRole, or a role missing from it, means no bonus. The fee and the examinee limit
// are not checked again here.
bool KejuProtocol::ExecuteExam(const std::vector<RoleId>& roleIds, bool isCivil,
                               const OrderedMap<RoleId, int>* bonusByRole) {
  if (const Refusal refusal = StartRefusal(roleIds, isCivil)) return Refuse(*refusal);
  const std::vector<RoleId> examinees = FilterAliveExamRoles(roleIds);
  std::vector<KejuResultEntry> results;
  for (const RoleId id : examinees) {
    int bonus = 0;
    if (bonusByRole != nullptr) {
      if (const auto it = bonusByRole->find(id); it != bonusByRole->end()) bonus = it->second;
    }
    const int percent = ListingChance(isCivil, id, bonus);
    // Drawn for everyone, the certain and the hopeless too, so that the stream does not depend on the odds.
    const int roll = GameRng::Range(1, 100);
    // With 75 percent, rolls 1 to 75 pass. At 0 no roll passes and at 100 every roll does.
    const bool passed = roll <= percent;
    results.push_back({.roleId = id, .isSuccess = passed});
    // Someone already in office keeps it; the result still reads passed.
    if (passed) CourtProtocol::AddOfficial(id, OfficialType::Civil, kEntryRank);
  }
  KejuManager& keju = KejuManager::Instance();
  // Recorded before the event goes out, so a listener that asks about the exam button already
  // finds this year's civil exam held.
  keju.TryRecordExamStartYearAfterExam(isCivil);
  Publish(KejuEvent{KejuEvent::EventType::ExamSettled, isCivil});
  if (IKejuPresenter* presenter = keju.presenter()) presenter->ShowResult(isCivil, results);
  PlayRewardSound();
  return true;
}

}  // namespace qelmara
