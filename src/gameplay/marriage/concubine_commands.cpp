/*
 * Binds a concubine to a master, starting either from match info, whose role is registered first,
 * or from a role that exists already. Both ways meet in CompleteConcubineRelationAndShowSuccess,
 * which changes favour, sets the bond, resets the matchmaking context, publishes the event and
 * shows the result. The partner's family id is passed along from the start, since setting the bond
 * may move the partner into the master's family.
 */
#include <utility>

#include "base/ranges.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/marriage/marriage_presenter.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/marriage/matchmaking/marry_match_info.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_event.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {

bool MarryProtocol::TakeConcubine(RoleId masterRoleId, MarryMatchInfoPtr matchInfo) {
  RoleManager& roles = RoleManager::Instance();
  RoleBasic* master = roles.GetRole(masterRoleId);
  if (master == nullptr || matchInfo == nullptr) return false;
  // Tested before AddRole, so a refusal leaves nobody newly registered.
  if (!master->HasEmptyConcubineSlot()) return Refuse(ConcubineSlotsFullTip);

  // For somebody who is registered already, this finds them.
  RoleBasic& partner = *roles.AddRole(matchInfo->roleInfo);
  // The family id is taken by value at this point, before SetFamily can change it.
  CompleteConcubineRelationAndShowSuccess(*master, partner, partner.familyId(), std::move(matchInfo));
  return true;
}

bool MarryProtocol::TakeConcubineFromExistingRole(RoleId masterRoleId, RoleId partnerRoleId,
                                                  MarryMatchInfoPtr matchInfo) {
  RoleBasic* master = RoleManager::Instance().GetRole(masterRoleId);
  RoleBasic* partner = RoleManager::Instance().GetRole(partnerRoleId);
  // A missing role fails without a tip, unlike a lack of free slots.
  if (master == nullptr || partner == nullptr) return false;
  if (!master->HasEmptyConcubineSlot()) return Refuse(ConcubineSlotsFullTip);

  // The success screen needs match info, so a caller without any gets one made from the role.
  if (matchInfo == nullptr) matchInfo = WrapExistingRole(*partner);
  CompleteConcubineRelationAndShowSuccess(*master, *partner, partner->familyId(), std::move(matchInfo));
  return true;
}

void MarryProtocol::CompleteConcubineRelationAndShowSuccess(RoleBasic& master, RoleBasic& partner,
                                                            FamilyId originFamilyId, MarryMatchInfoPtr matchInfo) {
  // Goes first, while the partner hasn't yet been moved out of the origin family.
  ApplyConcubineTakenFavorEffect(partner, originFamilyId);
  CompleteConcubineRelation(master, partner, originFamilyId);
  MarryManager::Instance().ResetMatchMarryContext(master.id(), /*isConcubineFlow=*/true);
  // Published after the bond is in place and the context reset, so listeners meet the finished
  // state.
  Publish(RoleEvent{RoleEvent::EventType::ConcubineAdded, master.id(), partner.id()});
  MarriagePresenter().ShowMarrySuccessUI(std::move(matchInfo));
}

void MarryProtocol::ApplyConcubineTakenFavorEffect(const RoleBasic& partner, FamilyId originFamilyId) {
  const Family* mine = FamilyManager::Instance().myFamily();
  const Family* origin = FamilyManager::Instance().GetFamily(originFamilyId);
  // Nobody's favour changes when the origin family isn't found or is the player's own.
  if (mine == nullptr || origin == nullptr || origin == mine) return;

  const int source = partner.isMale() ? GlobalDefines::角色好感_纳侍 : GlobalDefines::角色好感_纳妾;
  // Walks a copy of the ids, so a change to the family's list during the loop can't upset it. The
  // partner is passed over.
  for (const RoleId id : ToVector(origin->roleList())) {
    if (id != partner.id()) RoleProtocol::ApplyFavorModifier(id, source);
  }
}

void MarryProtocol::CompleteConcubineRelation(RoleBasic& master, RoleBasic& partner, FamilyId originFamilyId) {
  if (partner.familyId() != master.familyId()) partner.SetFamily(master.familyId());
  // Needs the id that was handed in, because partner.familyId() already names the master's family
  // here.
  master.SetConcubinePartner(partner.id(), originFamilyId);
  partner.SetSidePartnerMaster(master.id(), master.familyId());
  // Comes after the family and the master are set on the partner, so the faction is resolved with
  // the new ties in place.
  FamilyFactionHelper::AssignResolvedFaction(&partner);
  RoleChronicleService::PushConcubineBidirectional(&master, &partner);
  RoleProtocol::ClearChildhoodBetrothal(partner.id());
}

}  // namespace qelmara
