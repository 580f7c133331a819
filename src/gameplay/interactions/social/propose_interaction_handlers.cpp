/*
 * Decides when marriage and side partner proposals can be offered, and builds the queries that
 * list the player's own candidates. Both queries start from the same main house filter and differ
 * in what they add to it. The Execute methods only complete the interaction for the target. For
 * side partners, the base class holds the shared rules and the derived classes supply the
 * interaction id and the accepted sex.
 */
#include "gameplay/interactions/social/propose_interaction_handlers.h"

#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {
namespace {

using namespace InteractionSupport;

// Base filter for both pickers. Descending age is what puts the oldest first.
RoleListQueryParam MainHouseAdultsOldestFirst(bool isMale) {
  RoleListQueryParam query;
  query.familyId = FamilyManager::Instance().myFamilyId();
  query.factionId = FamilyFactionHelper::GetOfficialFactionId();
  query.isDead = false;
  query.isAdult = true;
  query.isMale = isMale;
  query.enableSort = true;
  query.sortByAgeOnly = true;
  query.ageAscending = false;
  return query;
}

}  // namespace

int ProposeMarriageInteractionHandler::InteractionId() const { return RoleInteractionComponent::ProposeMarriage; }

// The sex is inverted from the target's: a female target asks for isMale = true. Kin exclusion
// needs the target itself, so it is added here and not in the base filter.
RoleListQueryParam ProposeMarriageInteractionHandler::BuildMyFamilyProposeQuery(const RoleBasic& target) {
  RoleListQueryParam query = MainHouseAdultsOldestFirst(!target.isMale());
  query.isMarried = false;
  RoleListQuery::ExcludeCloseKin(query, &target);
  return query;
}

// The null tests must stay in front, as the later terms dereference target. An empty candidate
// list hides the option.
bool ProposeMarriageInteractionHandler::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return actor != nullptr && target != nullptr && actor != target && target->CanPrimaryMarry() &&
         !RoleListQuery::Find(BuildMyFamilyProposeQuery(*target)).empty();
}

// No dialog and no wedding here; the result is simply whether completion was accepted.
bool ProposeMarriageInteractionHandler::Execute(RoleBasic&, RoleBasic& target, const RoleInteractionExecuteContext&) {
  return RoleInteractions().TryCompleteInteraction(target.id(), InteractionId());
}

// The target is unused: the wanted sex comes from masterIsMale alone.
RoleListQueryParam TakeConcubineInteractionHandlerBase::BuildMyFamilyConcubineQuery(const RoleBasic&,
                                                                                    bool masterIsMale) {
  return MainHouseAdultsOldestFirst(masterIsMale);
}

// IsAliveOther has to stay first, because the remaining terms dereference target.
bool TakeConcubineInteractionHandlerBase::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return IsAliveOther(actor, target) && target->isAdult() && IsTargetGenderValid(*target) && !target->isMarry();
}

bool TakeConcubineInteractionHandlerBase::Execute(RoleBasic&, RoleBasic& target, const RoleInteractionExecuteContext&) {
  return RoleInteractions().TryCompleteInteraction(target.id(), InteractionId());
}

bool TakeFemaleConcubineInteractionHandler::IsTargetGenderValid(const RoleBasic& target) const {
  return !target.isMale();
}

int TakeFemaleConcubineInteractionHandler::InteractionId() const {
  return RoleInteractionComponent::TakeFemaleConcubine;
}

bool TakeMaleServantInteractionHandler::IsTargetGenderValid(const RoleBasic& target) const { return target.isMale(); }

int TakeMaleServantInteractionHandler::InteractionId() const { return RoleInteractionComponent::TakeMaleServant; }

}  // namespace qelmara
