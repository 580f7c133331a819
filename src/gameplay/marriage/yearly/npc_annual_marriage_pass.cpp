/*
 * Marries off one year's eligible roles of the other clans and of the player's servants. The
 * constructor sorts them into four pools by sex and lineal standing, and the rounds then walk
 * these pools in a fixed order. Each round samples a partner and leaves the outcome to
 * TryCompleteOrFallback, which may wed the pair, defer the wedding to an event, create a spouse or
 * do nothing. Pools are not reduced as people marry; the shared engaged set keeps anyone from
 * being matched twice. All of this state lives for a single Run.
 */
#include "gameplay/marriage/yearly/npc_annual_marriage_pass.h"

#include <algorithm>
#include <string>

#include "base/ranges.h"
#include "config/tables/tb_matchmaking_template.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/marriage/marry_flow_utils.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/marriage/matchmaking/spouse_generator.h"
#include "gameplay/marriage/yearly/marriage_age.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

constexpr int kUxorilocalChancePercent = 50;

// Roles without a family are left out, and of the player's own family only servant house members
// are taken in.
bool IsNpcMarryPoolMember(const RoleBasic& role) {
  if (role.familyId() == 0) return false;
  return role.familyId() != FamilyManager::Instance().myFamilyId() || FamilyFactionHelper::IsServantHouseMember(&role);
}

bool IsPoolEligible(const RoleBasic& role) {
  return MarriageAge::IsAvailable(role) && IsNpcMarryPoolMember(role) &&
         !RoleManager::Instance().roleFlagComponent().HasActiveFlag(&role, GlobalDefines::角色Flag_配偶近丧);
}

// Applied to each drawn pair. Promises and families are read afresh here instead of being trusted
// from when the pools were built, and the kinship and leader rules can only be judged once both
// people and the form are known.
bool CanNpcPrimaryMarry(const RoleBasic& initiator, const RoleBasic& candidate, MarriageForm form) {
  const auto isFree = [](const RoleBasic& role) {
    return !RoleProtocol::HasChildhoodBetrothal(role.id()) && IsNpcMarryPoolMember(role);
  };
  return &initiator != &candidate && isFree(initiator) && isFree(candidate) &&
         !GenealogyRules::IsCloseKinForbidden(&initiator, &candidate) &&
         !MarryFlowUtils::WouldMakeFamilyLeaderSubordinate(&initiator, &candidate, form);
}

// The same family counts as nearby, so close kin are kept apart by CanNpcPrimaryMarry and not by
// this test.
bool LivesNearby(const RoleBasic& initiator, const RoleBasic& candidate) {
  return candidate.familyId() == initiator.familyId() ||
         Contains(FamilyManager::Instance().GetNearbyFamilies(initiator.familyId()), candidate.familyId());
}

// Looks only among living members of this family, so a son who has joined another household does
// not count. Either parent may be the leader. With no family or no leader the answer is false.
bool LeaderHasLivingMaleChild(const Family* family) {
  if (family == nullptr || family->leaderId() == 0) return false;
  const RoleId leaderId = family->leaderId();
  return std::ranges::any_of(
      RoleManager::Instance().GetAliveRolesOfFamily(family->familyId()), [&](const RoleBasic* member) {
        return member->isMale() && (member->fatherId() == leaderId || member->motherId() == leaderId);
      });
}

// A line without a son keeps its women at home.
bool CanLmTakeLinealFemaleAsWife(const RoleBasic& woman) {
  return !MarryFlowUtils::IsFamilyLeader(&woman) && LeaderHasLivingMaleChild(woman.family());
}

MarriageForm ResolveLinealFemaleForm(const RoleBasic& woman) {
  // The chance is rolled only for a woman who is free to leave; the others stay home without a
  // draw. With 50 percent, about half of those free to leave still stay.
  const bool staysHome = !CanLmTakeLinealFemaleAsWife(woman) || GameRng::ChancePercent(kUxorilocalChancePercent);
  return staysHome ? MarriageForm::Uxorilocal : MarriageForm::TakeWife;
}

}  // namespace

// The order of the rounds is a priority: each later round finds only those whom the earlier ones
// left unengaged.
void NpcAnnualMarriagePass::Run() {
  NpcAnnualMarriagePass pass;
  pass.ProcessLmRound();
  pass.ProcessLfRound();
  pass.ProcessOmRound();
  pass.ProcessOfFallback();
}

NpcAnnualMarriagePass::NpcAnnualMarriagePass() {
  for (RoleBasic* role : RoleManager::Instance().GetAliveRoles()) {
    if (!IsPoolEligible(*role)) continue;
    if (role->IsLinealRole()) {
      (role->isMale() ? linealMen_ : linealWomen_).push_back(role);
    } else {
      (role->isMale() ? otherMen_ : otherWomen_).push_back(role);
    }
  }
  MarriageAge::SortEldestFirst(linealMen_);
  MarriageAge::SortEldestFirst(linealWomen_);
  MarriageAge::SortEldestFirst(otherMen_);
}

void NpcAnnualMarriagePass::ProcessLmRound() {
  for (RoleBasic* man : linealMen_) {
    if (IsEngaged(man)) continue;
    const auto isNearby = [man](const RoleBasic& woman) { return LivesNearby(*man, woman); };
    RoleBasic* bride = TrySampleCandidate(*man, linealWomen_, MarriageForm::TakeWife, [&](const RoleBasic& woman) {
      return isNearby(woman) && CanLmTakeLinealFemaleAsWife(woman);
    });
    // Women outside the lineal pool are tried whenever the first sampling gave nobody, even if a
    // suitable lineal woman existed and was merely not drawn.
    if (bride == nullptr) bride = TrySampleCandidate(*man, otherWomen_, MarriageForm::TakeWife, isNearby);
    TryCompleteOrFallback(*man, bride, MarriageForm::TakeWife);
  }
}

void NpcAnnualMarriagePass::ProcessLfRound() {
  for (RoleBasic* woman : linealWomen_) {
    if (IsEngaged(woman)) continue;
    // The form is settled before sampling because the leader rule in CanNpcPrimaryMarry depends on
    // it, and the same form must then be used for the wedding.
    const MarriageForm form = ResolveLinealFemaleForm(*woman);
    RoleBasic* groom =
        TrySampleCandidate(*woman, otherMen_, form, [woman](const RoleBasic& man) { return LivesNearby(*woman, man); });
    TryCompleteOrFallback(*woman, groom, form);
  }
}

void NpcAnnualMarriagePass::ProcessOmRound() {
  for (RoleBasic* man : otherMen_) {
    if (IsEngaged(man)) continue;
    // No extra test is passed here, so distance does not limit the choice.
    TryCompleteOrFallback(*man, TrySampleCandidate(*man, otherWomen_, MarriageForm::TakeWife), MarriageForm::TakeWife);
  }
}

void NpcAnnualMarriagePass::ProcessOfFallback() {
  for (RoleBasic* woman : otherWomen_) {
    // Women below the threshold skip this round entirely. For the rest, finding no candidate
    // always leads to a created spouse.
    if (IsEngaged(woman) || MarriageAge::ChanceOf(*woman) < GlobalDefines::NPC_MARRY_FALLBACK_THRESHOLD) continue;
    TryCompleteOrFallback(*woman, TrySampleCandidate(*woman, otherMen_, MarriageForm::TakeWife),
                          MarriageForm::TakeWife);
  }
}

// A null result means that no draw succeeded, not that the pool holds no match.
RoleBasic* NpcAnnualMarriagePass::TrySampleCandidate(const RoleBasic& initiator, const RoleList& pool,
                                                     MarriageForm form, const CandidateTest& test) const {
  // An empty pool gives zero attempts, so Pick is not called on it. A pool of 3 with a limit of 5
  // gives 3 draws, and as nobody is removed, one person may come up more than once.
  const int attempts = std::min(CountOf(pool), GlobalDefines::NPC_MARRY_SAMPLE_K);
  for (int attempt = 0; attempt < attempts; ++attempt) {
    RoleBasic* candidate = GameRng::Pick(pool);
    if (IsEngaged(candidate) || (test && !test(*candidate))) continue;
    if (CanNpcPrimaryMarry(initiator, *candidate, form)) return candidate;
  }
  return nullptr;
}

// The two branches use the chance differently. Without a candidate it is only compared with the
// threshold, and reaching it makes the marriage certain; with a candidate it is rolled, and a
// failed roll leaves both free for later rounds.
void NpcAnnualMarriagePass::TryCompleteOrFallback(RoleBasic& initiator, RoleBasic* candidate, MarriageForm form) {
  const int chance = MarriageAge::ChanceOf(initiator);
  if (candidate == nullptr) {
    if (chance >= GlobalDefines::NPC_MARRY_FALLBACK_THRESHOLD) MarryFallbackSpouse(initiator, form);
    return;
  }
  if (!GameRng::ChancePercent(chance)) return;
  if (weddingEvent_.TryDeferLinealTakeWifeWedding(initiator, *candidate, form)) {
    // A deferred couple is not married yet, but must be marked so that no later round gives either
    // of them to someone else.
    Engage(initiator, *candidate);
  } else {
    CompleteAndEngage(initiator, *candidate, form);
  }
}

// Reached only when sampling found nobody. The form may be changed here, so the wedding below must
// use the local value.
void NpcAnnualMarriagePass::MarryFallbackSpouse(RoleBasic& initiator, MarriageForm form) {
  RoleBasic& spouse = *GenerateFallbackSpouse(&initiator, /*spawnMale=*/!initiator.isMale());
  // A new husband has no family to take her to, so one way or the other he joins hers.
  if (spouse.isMale() && form == MarriageForm::TakeWife) {
    if (FamilyFactionHelper::IsServantHouseMember(&initiator)) {
      form = MarriageForm::Uxorilocal;
    } else {
      // Once he shares her family, TakeWife has the same family on both sides, and
      // CompletePrimaryMarriage records hers as his origin.
      spouse.SetFamily(initiator.familyId());
    }
  }
  CompleteAndEngage(initiator, spouse, form);
}

void NpcAnnualMarriagePass::CompleteAndEngage(RoleBasic& initiator, RoleBasic& partner, MarriageForm form) {
  MarryProtocol::CompletePrimaryMarriage(initiator, partner, form);
  Engage(initiator, partner);
}

// Without a template the trait level is 0, and the property roll receives the null recipe. The age
// is rolled around nothing but the initiator's own.
RoleBasic* NpcAnnualMarriagePass::GenerateFallbackSpouse(const RoleBasic* initiator, bool spawnMale) {
  if (initiator == nullptr) return nullptr;
  const cfg::MatchmakingTemplate* recipe = SpouseGenerator::SelectTemplateByWeight();
  const int traitLevel = recipe != nullptr ? recipe->InheritTraitLevel : 0;
  const int propertyTemplateId = SpouseGenerator::RollPropertyTemplateId(recipe);
  const int age = SpouseGenerator::RollAge(initiator->yearAge());
  std::string surname = initiator->surname();
  // The family name stands in for an empty surname; without a family it stays empty.
  if (surname.empty() && initiator->family() != nullptr) surname = initiator->family()->name();
  return RoleManager::Instance().AddRole(
      SpouseGenerator::Generate({spawnMale, age, traitLevel, propertyTemplateId, surname}));
}

}  // namespace qelmara
