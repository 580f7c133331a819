/*
 * Carries out deaths from old age, poison and other features, all of which end in Die. Die clears
 * duties, marks the role dead, settles partners, records the death and runs succession. The list
 * of the unburied belongs to JoyfulNewsManager: the two turn passes rebuild it whole, while
 * KillRole adds a single entry. A depth counter and a pending flag let a batch of deaths in the
 * player's family raise one event.
 */
#include "gameplay/lineage/yearly/role_death_component.h"

#include "base/ranges.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/interactions/conflict/poison_interaction_handler.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/chronicle/role_chronicle_utils.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/lineage/news/family_news_rules.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/yearly/poison/antidote_auto_cure.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

// The chance is a reference, so it is read from GlobalDefines when a poisoning is settled, not
// copied when the table is built.
struct Poison {
  int flagId;
  const int& deathChance;
};

// The order matters, because the lookup stops at the first active flag: someone with both the low
// and the high poison faces the high chance.
const Poison kPoisonsStrongestFirst[] = {
    {GlobalDefines::角色Flag_高级中毒, GlobalDefines::高级中毒致死概率},
    {GlobalDefines::角色Flag_中级中毒, GlobalDefines::中级中毒致死概率},
    {GlobalDefines::角色Flag_低级中毒, GlobalDefines::低级中毒致死概率},
};

bool AwaitsBurial(const RoleBasic& role) { return role.isDead() && !role.IsFuneralComplete() && MakesFamilyNews(role); }

bool HasOpenSideRecord(const RoleBasic& role, RoleId partnerId) {
  return FindIf(role.partnerList(), [&](const auto& record) {
           return record.partner_id() == partnerId && RoleBasic::IsOpenSideRecord(record);
         }) != nullptr;
}

// Only records with an end_turn of 0 count as running, so this has to come before the partnerships
// are ended in Die.
void ApplyRecentSpouseBereavement(const RoleBasic& dead) {
  for (const msg::PartnerRecord& record : dead.partnerList()) {
    const RoleBasic* partner = RoleManager::Instance().GetAliveRole(record.partner_id());
    if (record.end_turn() != 0 || partner == nullptr) continue;
    // A concubine's record calls her master a spouse, but he does not mourn her as one.
    const bool wasSpouse =
        GenealogyRules::IsPrimaryTier(record.partner_tier()) && !HasOpenSideRecord(*partner, dead.id());
    // The second half covers the opposite case: when the master dies, his own open side record
    // makes the concubine a mourner.
    if (wasSpouse || RoleBasic::IsOpenSideRecord(record))
      RoleProtocol::ApplyRoleFlag(partner->id(), GlobalDefines::角色Flag_配偶近丧);
  }
}

}  // namespace

void RoleDeathComponent::GameTurnStart(const RoleList& aliveRoles) {
  for (RoleBasic* role : aliveRoles) {
    // The lifespan itself is already fatal: with a lifespan of 60, death comes at 60, not 61.
    if (!role->isDead() && role->yearAge() >= role->lifespan()) Die(*role, GlobalDefines::角色编年史_离世_寿尽, true);
  }
  RebuildUnburiedDeathList();
}

void RoleDeathComponent::SettlePoisonDeaths(const RoleList& aliveRoles) {
  for (RoleBasic* role : aliveRoles) {
    // A cure ends the matter for this role, so no death roll is made.
    if (!role->isDead() && !AntidoteAutoCure::TryCureBeforePoisonSettle(role)) TrySettlePoisonDeath(*role);
  }
  RebuildUnburiedDeathList();
}

void RoleDeathComponent::KillRole(RoleBasic* role, int deathVariant, bool writeChronicle, bool notifyDeathRedDot) {
  if (role == nullptr || role->isDead()) return;
  Die(*role, deathVariant, writeChronicle);

  // Someone already listed is neither added twice nor announced again.
  if (!AwaitsBurial(*role) || Contains(unburiedDeathList(), role->id())) return;
  unburiedDeathList().push_back(role->id());
  if (notifyDeathRedDot) JoyfulNewsManager::Instance().NotifyDeathRedDotChanged();
}

std::optional<int> RoleDeathComponent::TryGetPoisonDeathChance(const RoleBasic& role) {
  for (const Poison& poison : kPoisonsStrongestFirst) {
    if (RoleManager::Instance().roleFlagComponent().HasActiveFlag(&role, poison.flagId)) return poison.deathChance;
  }
  return std::nullopt;
}

void RoleDeathComponent::ClearPoisonFlags(RoleId roleId) {
  // Every poison flag goes, not only the strongest, or a weaker one would be settled later as a
  // new poisoning.
  for (const int flagId : PoisonInteractionHandler::PoisonFlagIds) RoleProtocol::RemoveRoleFlag(roleId, flagId);
}

std::vector<RoleId>& RoleDeathComponent::unburiedDeathList() { return JoyfulNewsManager::Instance().deathList(); }

void RoleDeathComponent::RebuildUnburiedDeathList() {
  unburiedDeathList().clear();
  const FamilyId mine = FamilyManager::Instance().myFamilyId();
  for (const RoleBasic* role : RoleManager::Instance().GetUnburiedRolesOfFamily(mine)) {
    if (AwaitsBurial(*role)) unburiedDeathList().push_back(role->id());
  }
}

void RoleDeathComponent::EndSuppressFamilyMemberEvent(bool publishIfPending) {
  // An End without a matching Begin is ignored, so the depth never falls below zero.
  if (suppressFamilyMemberEventDepth_ < 1) return;
  // Only the End that brings the depth back to 0 can publish. After two Begins and three deaths in
  // the player's family, the first End is silent and the second publishes one event, if its
  // argument allows it.
  if (--suppressFamilyMemberEventDepth_ > 0 || !publishIfPending || !pendingFamilyMemberEvent_) return;
  // The flag is lowered before publishing, so a death caused by a listener can set it again
  // without being wiped afterwards.
  pendingFamilyMemberEvent_ = false;
  Publish(FamilyMemberChangedEvent{});
}

void RoleDeathComponent::Die(RoleBasic& role, int deathVariant, bool writeChronicle) {
  JoyfulNewsManager::Instance().TryAddServantDeathBrief(&role);
  // No one seats a steward but the player, so the news tells that the seat fell empty.
  const bool wasSteward = role.internalPostId() == DomesticStaffDefines::PostId_管家 &&
                          role.familyId() == FamilyManager::Instance().myFamilyId();
  // The dead belong to no branch, so a servant is buried now, without a tombstone, or would await the family's funeral.
  if (FamilyFactionHelper::IsServantHouseMember(&role)) role.SetFuneralLevel(GlobalDefines::葬入族祠);
  // The steward's post and the servant's house are read above, because this call clears the duties
  // they may depend on.
  FamilyProtocol::ClearAllRoleDuties(&role);
  role.SetDeath();
  ApplyRecentSpouseBereavement(role);
  role.EndActivePartnershipsOnDeath(CurrentTurn());
  RoleProtocol::ClearChildhoodBetrothal(role.id());
  if (writeChronicle) RoleChronicleService::PushDeath(role.id(), deathVariant);
  if (wasSteward) JoyfulNewsManager::Instance().TryAddStewardDeathBrief(role, RoleChronicleUtils::DescribeDeath(role));
  FamilySuccessionManager::OnRoleDied(&role);

  // Deaths in other families go through all the steps above but raise no event.
  if (role.familyId() != FamilyManager::Instance().myFamilyId()) return;
  if (suppressFamilyMemberEventDepth_ > 0) {
    pendingFamilyMemberEvent_ = true;
  } else {
    Publish(FamilyMemberChangedEvent{});
  }
}

// With a chance of 30, rolls 1 to 30 kill and 31 to 100 are survived. A chance of 0 never kills.
void RoleDeathComponent::TrySettlePoisonDeath(RoleBasic& role) {
  const std::optional<int> chance = TryGetPoisonDeathChance(role);
  if (!chance) return;

  // Even a certain death draws.
  const bool dies = GameRng::Range(1, 100) <= *chance;
  // The flags go whichever way the roll fell, so a survivor does not face the same poison again
  // next time.
  ClearPoisonFlags(role.id());
  if (dies) {
    Die(role, GlobalDefines::角色编年史_离世_中毒, true);
  } else {
    RoleChronicleService::PushPoisonSurvived(role.id());
  }
}

}  // namespace qelmara
