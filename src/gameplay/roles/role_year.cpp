/*
 * Builds the components of RoleManager and runs the start of a game year over them. GameTurnStart
 * ages people first, then takes one list of the living and passes it to many of the steps, whose
 * order decides what each one sees of the others' work. Trait events are held back for the whole
 * run. The dead are let go at the end, a step that a load shares.
 */
#include "base/scope_exit.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/social/npc_annual_social_pass.h"
#include "gameplay/lineage/yearly/birth/role_birth_component.h"
#include "gameplay/lineage/yearly/birth/role_conception_component.h"
#include "gameplay/lineage/yearly/npc_annual_attr_pass.h"
#include "gameplay/lineage/yearly/poison/enemy_poison_annual_pass.h"
#include "gameplay/lineage/yearly/role_age_component.h"
#include "gameplay/lineage/yearly/role_crown_gift_component.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/lineage/yearly/role_fortune_pick_component.h"
#include "gameplay/lineage/yearly/role_health_component.h"
#include "gameplay/lineage/yearly/role_temperament_component.h"
#include "gameplay/marriage/yearly/childhood_betrothal_fulfillment_pass.h"
#include "gameplay/marriage/yearly/npc_annual_marriage_pass.h"
#include "gameplay/marriage/yearly/outer_family_marriage_pass.h"
#include "gameplay/portraits/role_avatar_component.h"
#include "gameplay/roles/favor/role_favor_component.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

// Runs after ageing but before the health and death steps, so the lists are drawn from people as
// they stood before this year's losses.
void CollectBriefs(const RoleList& alive) {
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  news.CollectLifespanWarnBriefs(alive);
  news.CollectServantAdultBriefs(alive);
  news.CollectInventoryHintBriefs();
  news.CollectGenerationNameNearingBrief();
  news.CollectOuterLoyaltyLowBriefs();
  news.CollectNetIncomeNegativeBrief();
}

}  // namespace

RoleManager::RoleManager() { Init(); }

// Defaulted here, where the component headers are included, because deleting through a unique_ptr
// needs the complete type.
RoleManager::~RoleManager() = default;

// The yearly steps and LetGoOfDeadWithNothingTimed use these pointers without a null check, so
// they must be set before a load or a turn.
void RoleManager::Init() {
  avatar_ = std::make_unique<RoleAvatarComponent>();
  conception_ = std::make_unique<RoleConceptionComponent>();
  birth_ = std::make_unique<RoleBirthComponent>();
  age_ = std::make_unique<RoleAgeComponent>();
  fortunePick_ = std::make_unique<RoleFortunePickComponent>();
  crownGift_ = std::make_unique<RoleCrownGiftComponent>();
  death_ = std::make_unique<RoleDeathComponent>();
  health_ = std::make_unique<RoleHealthComponent>();
  favor_ = std::make_unique<RoleFavorComponent>();
  flag_ = std::make_unique<RoleFlagComponent>();
  interaction_ = std::make_unique<RoleInteractionComponent>();
  temperament_ = std::make_unique<RoleTemperamentComponent>();
}

void RoleManager::GameTurnStart() {
  RoleProtocol::BeginSuppressTraitChange();
  // Tied to the scope, so the suppression ends even if a step throws. However many traits change
  // during the year, listeners get a single TraitChange event at the end.
  const ScopeExit announceTraitChanges([] { RoleProtocol::EndSuppressTraitChange(true); });

  GenealogyRules::ClearCloseKinAncestorCache();
  age_->GameTurnStart();

  // Taken once: this year's babies are not in it, and each step skips those who have died meanwhile.
  const RoleList alive = CollectAllAliveRoles();

  CollectBriefs(alive);
  // The list is a copy with bare pointers: a death takes a person out of the registry's living
  // list but not out of this one. No step may therefore remove a person from the registry, or
  // later steps would follow a dangling pointer.
  health_->GameTurnStart(alive);
  death_->GameTurnStart(alive);
  // After the year's cures and deaths, so that it tells only of wounds that go on.
  JoyfulNewsManager::Instance().CollectSeriousInjuryBriefs(alive);
  JoyfulNewsManager::Instance().CollectColdChillBriefs(alive);
  // Birth has already run when conception begins, so a pregnancy that starts this year is not met
  // by this year's birth step.
  birth_->GameTurnStart(alive);
  JoyfulNewsManager::Instance().CollectHouseholdFullBrief();
  conception_->GameTurnStart(alive);
  ChildhoodBetrothalFulfillmentPass::Run();
  // Comes ahead of EnemyPoisonAnnualPass, so what that pass does this year is not yet there to be
  // settled.
  death_->SettlePoisonDeaths(alive);
  NpcAnnualMarriagePass::Run();
  OuterFamilyMarriagePass::Run();
  EnemyPoisonAnnualPass::Run(alive);
  NpcAnnualSocialPass::Run();
  NpcAnnualAttrPass::Run();
  temperament_->GameTurnStart(alive);
  fortunePick_->GameTurnStart(alive);
  crownGift_->GameTurnStart(alive);
  favor_->GameTurnStart();
  flag_->GameTurnStart();
  // Asks flag_ and favor_ what is still timed, so it follows the yearly step of both.
  LetGoOfDeadWithNothingTimed();
  RefillApIfLeaderLives();
}

// A dead person is let go only when neither a timed flag nor a timed favour modifier is left;
// either one alone is enough to keep them.
void RoleManager::LetGoOfDeadWithNothingTimed() {
  // A load watches every dead person at first: one pass, not a search for each.
  registry_.LetGoOfDeadWhere(
      [this](const RoleBasic& role) { return !flag_->HasTimedFlag(role) && !favor_->HasTimedModifier(role); });
}

}  // namespace qelmara
