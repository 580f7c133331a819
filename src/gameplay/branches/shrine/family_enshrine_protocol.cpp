/*
 * Turns the player's shrine and Nian commands into checks, payments and edits of the one saved
 * record that FamilyEnshrineManager owns, and keeps no state of its own. Worship progress climbs
 * to kFullProgress, TryManifest spends it on a manifestation that lasts some years, and while that
 * runs the god's specials can be unlocked. The Nian bar is a separate counter: a full bar is
 * suppressed by the player or settled by force at turn start, while a bar below full lets the
 * player call the calamity down early. Both calamity paths run SettleNianCalamity and then empty
 * the bar.
 */
#include "gameplay/branches/shrine/family_enshrine_protocol.h"

#include <algorithm>

#include "base/diagnostics/log.h"
#include "base/scope_exit.h"
#include "config/tables/tb_family_enshrine_god.h"
#include "config/tables/tb_family_enshrine_special.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/branches/branch_red_dot_events.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/shrine/family_enshrine_feature_helper.h"
#include "gameplay/branches/shrine/family_enshrine_manager.h"
#include "gameplay/buildings/festivals/calendar_household_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/household/family_enshrine.h"

namespace qelmara {
namespace {

// A Nian death, as shown in the game's chronicle.
constexpr int kNianDeathVariant = 2;

FamilyEnshrineManager& Shrine() { return FamilyEnshrineManager::Instance(); }
// This is a reference to the live record, so a setter called on it changes the saved game at once.
msg::FamilyEnshrineSave& State() { return Shrine().save(); }

const cfg::FamilyEnshrineGod* GodRow(int godId) { return Table<cfg::TbFamilyEnshrineGod>().GetOrDefault(godId); }

// Without a player family this is false for everyone. The main house and the outer branches count,
// servant houses do not.
bool IsPlayerMemberOutsideServants(const RoleBasic& role) {
  const Family* family = FamilyManager::Instance().myFamily();
  return family != nullptr && role.familyId() == family->familyId() &&
         !FamilyFactionHelper::IsServantHouseMember(&role);
}

// The check comes first so that a short purse gets its message; after that the result of the
// removal itself decides. Callers pay before they touch the record, so a false here leaves worship
// and calamity as they were.
bool Pay(cfg::ItemPrice price) {
  if (!ItemManager::Instance().CheckItemEnough(price)) return Refuse("元宝不足");
  return ItemManager::Instance().TryRemoveItem(price);
}

}  // namespace

int FamilyEnshrineProtocol::GetWorshipGodId() { return State().worship_god_id(); }
int FamilyEnshrineProtocol::GetProgress() { return State().progress(); }
int FamilyEnshrineProtocol::GetNianProgress() { return State().nian_progress(); }
// At or above the limit counts as full, so a saved value still counts if the configured limit is
// lowered beneath it.
bool FamilyEnshrineProtocol::IsNianProgressFull() { return GetNianProgress() >= GlobalDefines::年兽_进度上限; }

bool FamilyEnshrineProtocol::IsWorshipProgressFull() { return GetWorshipGodId() > 0 && GetProgress() >= kFullProgress; }

// A god that is still manifest has to wait even with full progress, because TryManifest refuses it
// a second manifestation while the first runs.
bool FamilyEnshrineProtocol::CanManifestCurrentWorship() {
  return IsWorshipProgressFull() && !IsManifesting(GetWorshipGodId());
}

bool FamilyEnshrineProtocol::NeedShowCanManifestRedDot() {
  return FamilyEnshrineFeatureHelper::IsUnlocked() && CanManifestCurrentWorship();
}

bool FamilyEnshrineProtocol::IsManifesting(int godId) { return Shrine().IsManifesting(godId); }
int FamilyEnshrineProtocol::GetManifestRemainYears(int godId) { return Shrine().GetManifestRemainYears(godId); }

// TryManifest appends a new entry each time, so a spent entry of the same god is passed over here:
// its used extension must not block the extension of a later manifestation.
bool FamilyEnshrineProtocol::IsManifestAdExtended(int godId) {
  for (const msg::FamilyEnshrineManifest& manifest : State().manifests()) {
    if (manifest.god_id() == godId && manifest.remain_years() > 0) return manifest.ad_extended();
  }
  return false;
}

bool FamilyEnshrineProtocol::IsSpecialActive(int specialId) { return Shrine().IsSpecialActive(specialId); }

// The result depends on the chosen god and on whether its progress is full, so a command that
// changes either has to call NotifyHouseholdDemandChanged.
ItemCounts FamilyEnshrineProtocol::CollectYearlyOfferHouseholdDemand() {
  ItemCounts demand;
  if (GetWorshipGodId() <= 0 || GetProgress() >= kFullProgress) return demand;
  const cfg::FamilyEnshrineGod* god = GodRow(GetWorshipGodId());
  if (god == nullptr) return demand;
  for (const auto& [itemId, count] : god->YearlyOfferItems) {
    if (count >= 1) demand[itemId] += count;
  }
  return demand;
}

bool FamilyEnshrineProtocol::IsPlayerOuterOrServant(const RoleBasic* role) {
  const Family* family = FamilyManager::Instance().myFamily();
  if (role == nullptr || family == nullptr || role->familyId() != family->familyId() || role->factionId() == 0) {
    return false;
  }
  return FamilyFactionHelper::IsOuterFaction(role->factionId(), family) ||
         FamilyFactionHelper::IsServantFaction(role->factionId(), family);
}

bool FamilyEnshrineProtocol::SetWorship(int godId) {
  if (godId < 1) return CancelWorship();
  if (GodRow(godId) == nullptr) return false;
  msg::FamilyEnshrineSave& state = State();
  // The comparison has to come before the id is overwritten, or a change of god would go unseen.
  // With 60 gathered, choosing the same god again keeps 60.
  if (state.worship_god_id() != godId) state.set_progress(0);
  state.set_worship_god_id(godId);
  NotifyHouseholdDemandChanged();
  return true;
}

bool FamilyEnshrineProtocol::CancelWorship() {
  State().set_worship_god_id(0);
  State().set_progress(0);
  NotifyHouseholdDemandChanged();
  return true;
}

Refusal FamilyEnshrineProtocol::SpeedupRefusal() {
  if (GetWorshipGodId() <= 0) return "请先选择供奉神灵";
  if (GetProgress() >= kFullProgress) return "供奉已满，可尝试显灵";
  return std::nullopt;
}

bool FamilyEnshrineProtocol::TrySpeedup() {
  // The refusal is asked again here, whatever the screen asked before, so that no yuanbao is taken
  // when progress cannot grow.
  if (const Refusal refusal = SpeedupRefusal()) return Refuse(*refusal);
  if (!Pay(GlobalDefines::供奉_元宝加速消耗)) return false;
  const int before = GetProgress();
  // Any overshoot is lost: with a step of 30, progress 85 becomes 100, not 115.
  State().set_progress(std::min(before + GlobalDefines::供奉_元宝加速进度, kFullProgress));
  // The yearly offering stops at full progress, so the household's demand changes at this point;
  // below full it stays the same and no event is needed.
  if (State().progress() >= kFullProgress) NotifyHouseholdDemandChanged();
  return true;
}

bool FamilyEnshrineProtocol::TryManifest(int godId) {
  if (GodRow(godId) == nullptr) return false;
  // Checking this before anything changes keeps a god from having two running manifestations.
  if (IsManifesting(godId)) return Refuse("该神正在显灵中");
  if (GetWorshipGodId() != godId) return Refuse("请先供奉该神");
  if (GetProgress() < kFullProgress) return Refuse("供奉进度未满");
  // The god stays worshipped, so its offering and progress begin again.
  State().set_progress(0);
  msg::FamilyEnshrineManifest& manifest = *State().add_manifests();
  manifest.set_god_id(godId);
  manifest.set_remain_years(GlobalDefines::供奉_显灵年数);
  NotifyHouseholdDemandChanged();
  return true;
}

Refusal FamilyEnshrineProtocol::ExtendManifestRefusal(int godId) {
  if (IsManifestAdExtended(godId)) return "已延长过显灵年限";
  return std::nullopt;
}

bool FamilyEnshrineProtocol::TryExtendManifestByAd(int godId) {
  if (const Refusal refusal = ExtendManifestRefusal(godId)) return Refuse(*refusal);
  // The first entry with years left takes the extension. Setting the flag along with the years
  // limits it to once per manifestation: 3 years with an extension of 2 become 5, and the next
  // call is refused above.
  for (msg::FamilyEnshrineManifest& manifest : *State().mutable_manifests()) {
    if (manifest.god_id() != godId || manifest.remain_years() <= 0) continue;
    manifest.set_ad_extended(true);
    manifest.set_remain_years(manifest.remain_years() + GlobalDefines::供奉_显灵广告延长年数);
    return true;
  }
  return Refuse("延长失败");
}

Refusal FamilyEnshrineProtocol::ActivateSpecialRefusal(int specialId) {
  const int godId = FamilyEnshrineManager::ResolveGodIdBySpecial(specialId);
  // An id of 0 or less means that no god lists the special, which gets the same answer as a god
  // that is not manifest.
  if (godId <= 0 || !IsManifesting(godId)) return "需该神显灵后方可激活";
  return std::nullopt;
}

bool FamilyEnshrineProtocol::TryActivateSpecial(int specialId) {
  if (Table<cfg::TbFamilyEnshrineSpecial>().GetOrDefault(specialId) == nullptr) return false;
  if (const Refusal refusal = ActivateSpecialRefusal(specialId)) return Refuse(*refusal);
  auto& unlocked = *State().mutable_unlocked_special_ids();
  // The search keeps each id in the list once, so activating a special again succeeds without
  // adding a second entry.
  if (std::ranges::find(unlocked, specialId) == unlocked.end()) unlocked.Add(specialId);
  return true;
}

bool FamilyEnshrineProtocol::TrySuppressNian() {
  if (!IsNianProgressFull()) return Refuse("灾乱尚未满条");
  ClearNianProgress();
  return true;
}

Refusal FamilyEnshrineProtocol::GetTriggerNianRefusal() {
  if (IsNianProgressFull()) return "灾乱已满，请先镇压年兽";
  // The limit itself is refused: were it 200, then 200 living would be turned down and 201 would
  // pass.
  if (RoleManager::Instance().CountAliveRoles() <= GlobalDefines::年兽_主动激发人口下限) {
    return "当今天下人口已不足两百，无需再唤年兽降世。";
  }
  return std::nullopt;
}

// The product is taken in 64 bits because the head count times the numerator could pass the range
// of int, and the division drops the fraction. At odds of 1 in 8, both 1000 and 1007 living give
// 125. Leaders and heirs, whom the calamity spares, are not subtracted here.
int FamilyEnshrineProtocol::EstimateNianDeaths(int alive) {
  const int denominator = std::max(GlobalDefines::年兽_死亡判定分母, 1);
  return static_cast<int>(static_cast<std::int64_t>(alive) * GlobalDefines::年兽_死亡判定分子 / denominator);
}

bool FamilyEnshrineProtocol::TryTriggerNianCalamity(bool protectMainHouse, NianCalamityResult& result) {
  // Cleared first, so that a caller who gets false reads zeros and not the figures of an earlier
  // calamity.
  result = {};
  if (const auto refusal = GetTriggerNianRefusal()) return Refuse(*refusal);
  // Payment comes before the first death: if it fails, everyone lives and the bar keeps its value.
  if (protectMainHouse && !Pay(GlobalDefines::年兽_勿伤我族消耗)) return false;
  result = SettleNianCalamity(protectMainHouse);
  ClearNianProgress();
  return true;
}

int FamilyEnshrineProtocol::GmSetNianProgress(int progress) {
  State().set_nian_progress(std::clamp(progress, 0, GlobalDefines::年兽_进度上限));
  return State().nian_progress();
}

void FamilyEnshrineProtocol::ClearNianProgress() { State().set_nian_progress(0); }

// The forced calamity asks for no payment and does not spare the main house. Emptying the bar
// keeps the next turn start from settling it again.
void FamilyEnshrineProtocol::ResolveForcedNianCalamityOnTurnStart() {
  if (!IsNianProgressFull()) return;
  const NianCalamityResult result = SettleNianCalamity(false);
  ClearNianProgress();
  JoyfulNewsManager::Instance().TryAddNianBeastBrief(result);
}

// Being a set, it holds a person once even if two families name them. The count is handed out for
// the summary log.
OrderedSet<RoleId> FamilyEnshrineProtocol::BuildNianDeathProtectedRoleIds(std::size_t& count) {
  OrderedSet<RoleId> protectedIds;
  for (const Family* family : FamilyManager::Instance().GetFamilies()) {
    if (family == nullptr || family->IsDestroyed()) continue;
    if (family->leaderId() != 0) protectedIds.insert(family->leaderId());
    if (const RoleBasic* heir = FamilySuccessionManager::FindPresumptiveHeir(family).Heir)
      protectedIds.insert(heir->id());
  }
  count = protectedIds.size();
  return protectedIds;
}

NianCalamityResult FamilyEnshrineProtocol::SettleNianCalamity(bool protectMainHouse) {
  NianCalamityResult result;
  RoleManager& roles = RoleManager::Instance();
  std::size_t protectedCount = 0;
  const OrderedSet<RoleId> protectedIds = BuildNianDeathProtectedRoleIds(protectedCount);

  // Ids are collected before the first death, since a killing may change the list of the living
  // while it is being walked. For the same reason each role is looked up again below and skipped
  // if gone or already dead.
  std::vector<RoleId> candidates;
  int skippedProtected = 0;
  for (const RoleBasic* role : roles.GetAliveRoles()) {
    if (role == nullptr || role->isDead()) continue;
    if (protectedIds.contains(role->id())) {
      ++skippedProtected;
      continue;
    }
    if (protectMainHouse && FamilyFactionHelper::IsMainHouseMember(role)) continue;
    candidates.push_back(role->id());
  }

  RoleDeathComponent& death = roles.roleDeathComponent();
  bool playerMemberDied = false;
  death.BeginSuppressFamilyMemberEvent();
  {
    // The guard ends the suppression however the block is left, even by an exception, and does so
    // before the red dot notice that follows the block.
    const ScopeExit publishOnce([&death] { death.EndSuppressFamilyMemberEvent(true); });
    for (const RoleId id : candidates) {
      RoleBasic* role = roles.GetRole(id);
      if (role == nullptr || role->isDead()) continue;
      // Each candidate draws alone. At odds of 1 in 8 the draw runs from 0 to 7, and a 0 kills.
      if (GameRng::RangeExclusive(0, GlobalDefines::年兽_死亡判定分母) >= GlobalDefines::年兽_死亡判定分子) continue;
      // Membership is read before KillRole, because the death may alter the person's family ties
      // and the counts would then miss them. The main house is tested first, so no death lands in
      // both subtotals; TotalDead also holds deaths that belong to neither.
      const bool mainHouse = FamilyFactionHelper::IsMainHouseMember(role);
      const bool outerOrServant = !mainHouse && IsPlayerOuterOrServant(role);
      playerMemberDied |= IsPlayerMemberOutsideServants(*role);
      death.KillRole(role, kNianDeathVariant, true, false);
      ++result.TotalDead;
      if (mainHouse) ++result.MainHouseDead;
      if (outerOrServant) ++result.OuterServantDead;
    }
  }
  if (playerMemberDied) JoyfulNewsManager::Instance().NotifyDeathRedDotChanged();
  LogInfo("[FamilyEnshrine] Summary dead={} candidates={} skippedProtected={} protectedIds={}", result.TotalDead,
          candidates.size(), skippedProtected, protectedCount);
  return result;
}

void FamilyEnshrineProtocol::NotifyHouseholdDemandChanged() {
  Publish(CalendarHouseholdChangedEvent{});
  Publish(FamilyEnshrineRedDotChangedEvent{});
}

}  // namespace qelmara
