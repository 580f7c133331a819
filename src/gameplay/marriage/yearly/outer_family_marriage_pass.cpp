/*
 * Turns the yearly cycle of the butler's petitions, which is how the outer branches marry.
 * Marriage petitions still open are carried out first, then the old list is settled and emptied,
 * and only then are new petitions registered. Matching shares its age rules with the other yearly
 * passes through MarriageAge.
 */
#include "gameplay/marriage/yearly/outer_family_marriage_pass.h"

#include <vector>

#include "base/ranges.h"
#include "config/enums/butler_request_type.h"
#include "core/random/game_rng.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/butlers/social_train_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/marriage/marry_flow_utils.h"
#include "gameplay/marriage/yearly/marriage_age.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_types.h"
#include "messages/economy/butler.h"

namespace qelmara {
namespace {

void FulfillPendingSilent() {
  // Fulfilling changes the list of petitions.
  std::vector<RoleId> pending;
  for (const msg::ButlerRequest& request : ButlerManager::Instance().requestList()) {
    // Executed petitions are passed over, so no marriage is carried out a second time; a role id
    // of 0 is skipped as well.
    if (request.type() != static_cast<int>(cfg::ButlerRequestType::外家求祝福) || request.executed()) continue;
    if (const RoleId id = request.outer_marriage().role_id(); id != 0) pending.push_back(id);
  }
  for (const RoleId id : pending) ButlerProtocol::TryFulfillOuterMarriageSilent(id);
}

void TryMatchAndRegister() {
  const RoleList& members = RoleManager::Instance().GetAliveRolesOfFamily(FamilyManager::Instance().myFamilyId());
  // Roles that already have a marriage petition are left out, so nobody gets a second one.
  RoleList waiting = Filter(members, [](const RoleBasic* role) {
    return OuterFamilyMarriagePass::IsEligibleOuterMatchRole(role) &&
           !ButlerManager::Instance().HasOuterMarriageBless(role->id());
  });
  MarriageAge::SortEldestFirst(waiting);
  for (const RoleBasic* role : waiting) {
    // A failed roll registers nothing, and the role can be considered again next year.
    if (!GameRng::ChancePercent(MarriageAge::ChanceOf(*role))) continue;
    ButlerProtocol::TryRegisterOuterMarriageBless(role->id(), MarryFlowUtils::ResolveDefaultMarriageForm(role));
  }
}

}  // namespace

// The order matters throughout. Marriages and resting matters must be read before the list is
// cleared, and new petitions must be registered after it, or they would be cleared too.
void OuterFamilyMarriagePass::Run() {
  FulfillPendingSilent();
  // Last year's matters for the head's word rest their story's rest, answered or not.
  const std::vector<int> resting = SocialTrainHelper::MattersAsked(ButlerManager::Instance().requestList());
  SocialTrainHelper::RestMatters(resting);
  ButlerProtocol::SettlePendingNoneActionRequests();
  ButlerProtocol::ClearAllRequests();
  // The resting matters are passed on from the copy taken earlier, as the list they came from has
  // just been emptied.
  ButlerProtocol::RollAndRegisterSocialTrainPetitions(resting);
  TryMatchAndRegister();
}

bool OuterFamilyMarriagePass::IsEligibleOuterMatchRole(const RoleBasic* role) {
  // A faction id of 0 is ruled out before the faction is looked up.
  return MarryFlowUtils::IsMyFamilyMember(role) && MarriageAge::IsAvailable(*role) && role->factionId() != 0 &&
         FamilyFactionHelper::IsOuterFaction(role->factionId());
}

}  // namespace qelmara
