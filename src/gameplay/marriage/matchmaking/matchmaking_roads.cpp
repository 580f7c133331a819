/*
 * Leads the player from choosing a road to a courtship's outcome. The commoner road starts a
 * matchmaking, SpouseSelection fills and redraws the candidate list, and MatchmakerCourtship takes
 * the fee and rolls for success. The list and the tried marks live in the manager's
 * MatchMarryContext, which these classes share, so a matchmaking must have been started before
 * they are used. The nobility road instead builds a query over existing people and checks the
 * chosen pair.
 */
#include "gameplay/marriage/matchmaking/matchmaking_roads.h"

#include "config/tables/tb_matchmaker_main.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/marriage/marry_flow_utils.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {

bool MatchmakingRoads::StartCommonerMatchmaking(RoleId roleId) {
  const MarryManager& marriage = MarryManager::Instance();
  if (marriage.GetMatchmakingTimesCurTurn() >= marriage.GetMatchmakingMaxTimesCurTurn()) {
    return Refuse(MarryProtocol::NoMatchmakingLeftTip);
  }
  // Family 0 stands for no particular clan and skips the family check in StartMatchmaking.
  return MarryProtocol::StartMatchmaking(roleId, 0);
}

RoleListQueryParam MatchmakingRoads::BuildNobilityMatchQuery(const RoleBasic& matchRole) {
  RoleListQueryParam query;
  query.isDead = false;
  query.isAdult = true;
  query.isMarried = false;
  query.isMale = !matchRole.isMale();
  query.isNpcEstate = true;
  query.enableSort = true;
  query.sortByAgeOnly = true;
  query.ageAscending = true;
  query.matchmakingProposerId = matchRole.id();
  // The query is run once here to find those betrothed in childhood or in the middle of a wedding.
  // They go into excludedRoles, so the returned query leaves them out when the caller runs it.
  for (const RoleBasic* role : RoleListQuery::Find(query)) {
    if (RoleProtocol::HasChildhoodBetrothal(role->id()) ||
        InteractionSupport::HasFlag(role, GlobalDefines::角色Flag_婚礼中)) {
      query.excludedRoles.insert(role->id());
    }
  }
  RoleListQuery::ExcludeCloseKin(query, &matchRole);
  return query;
}

// The first reason found is the one shown: general fitness and sex, then kinship, then a childhood
// betrothal on either side, then the target's own wedding. The null checks must stay first, as the
// later steps use both people.
Refusal MatchmakingRoads::NobilityPairRefusal(const RoleBasic* member, const RoleBasic* target) {
  if (member == nullptr || target == nullptr || !member->CanPrimaryMarry() || !target->CanPrimaryMarry() ||
      member->isMale() == target->isMale()) {
    return MarryProtocol::CannotWedTip;
  }
  if (GenealogyRules::IsCloseKinForbidden(member, target)) return GenealogyRules::CloseKinForbiddenTip;
  for (const RoleBasic* side : {member, target}) {
    if (Refusal refusal = RoleInteractionComponent::ChildhoodBetrothalRefusal(side, 0)) return refusal;
  }
  if (InteractionSupport::HasFlag(target, GlobalDefines::角色Flag_婚礼中))
    return RoleInteractionComponent::WeddingInProgressTip;
  return {};
}

void SpouseSelection::Open(bool containMatchInfos, FamilyId familyId) {
  familyId_ = familyId;
  if (familyId != 0) {
    const Family* family = FamilyManager::Instance().GetNpcFamily(familyId);
    familyLevel_ = family != nullptr ? family->level() : 0;
  }
  // Coming back keeps the list, the tried marks and isFree_ as they were, so reopening the screen
  // does not hand out another free redraw.
  if (containMatchInfos) return;
  isFree_ = true;
  MatchMarryContext& context = MarryManager::Instance().matchMarryContext();
  context.ResetMatchInfoList(context.isMale(), familyLevel_ > 0, GetFirstName(), /*isNotCounted=*/true);
}

// Payment comes before the draw, so a refused price leaves the list and its tried marks untouched.
// The free redraw is counted towards the guarantee just as a paid one is; the draw made by Open is
// not.
bool SpouseSelection::Redraw() {
  if (isFree_) {
    isFree_ = false;
  } else {
    if (!MarryProtocol::ResetMatchMarry()) return false;
  }
  MatchMarryContext& context = MarryManager::Instance().matchMarryContext();
  context.ResetMatchInfoList(context.isMale(), familyLevel_ > 0, GetFirstName(), /*isNotCounted=*/false);
  return true;
}

// The clan's name serves as the candidates' surname. Without a clan the result is empty, which
// GenerateMatchList takes as any surname.
std::string SpouseSelection::GetFirstName() const {
  const Family* family = familyId_ != 0 ? FamilyManager::Instance().GetNpcFamily(familyId_) : nullptr;
  return family != nullptr ? family->name() : std::string();
}

bool SpouseSelection::CanCourt(RoleId candidateId) {
  if (MarryManager::Instance().matchMarryContext().RoleMatchIsDone(candidateId))
    return Refuse(MatchmakingRoads::AlreadyTriedTip);
  return true;
}

bool MatchmakerCourtship::TryHire(const cfg::MatchmakerMain& matchmaker) {
  return ItemProtocol::CheckItemEnough(matchmaker.Price) && ItemManager::Instance().TryRemoveItem(matchmaker.Price);
}

// Call after TryHire has succeeded, since no fee is taken here.
bool MatchmakerCourtship::ReadyMatch(const cfg::MatchmakerMain& matchmaker, const MarryMatchInfoPtr& candidate) {
  if (candidate == nullptr) return false;
  MatchMarryContext& context = MarryManager::Instance().matchMarryContext();
  // The two rates add up as percent. With 20 from the matchmaker and 35 from the candidate, rolls
  // of 1 to 55 succeed and 56 to 100 fail; a sum of 100 or more cannot fail.
  if (GameRng::Range(1, 100) > matchmaker.AddSuccessRate + candidate->successRate) {
    ShowTips("缘分未到，恐难成全");
    AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_FAIL_KEY, 1);
    context.AddDone(candidate->roleInfo.id());
    return false;
  }
  const RoleId master = context.matchRoleId();
  if (context.isConcubineFlow()) {
    MarryProtocol::TakeConcubine(master, candidate);
  } else {
    const MarriageForm form = MarryFlowUtils::ResolveDefaultMarriageForm(RoleManager::Instance().GetRole(master));
    // The partner is a drawn record and not somebody already in the world, hence false for
    // partnerIsExisting.
    MarryProtocol::PrepareAndOpenMarryUI(master, candidate, form, /*partnerIsExisting=*/false);
  }
  return true;
}

}  // namespace qelmara
