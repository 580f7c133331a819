/*
 * Carries a player's wedding from the opened window to its lasting effects on both roles and their
 * families. PrepareAndOpenMarryUI leaves the form and the kind of partner in MarryManager as
 * pending state, and Marry reads that state back when the player confirms. Marry checks, takes
 * payment and creates the partner if needed, then hands both roles to CompletePrimaryMarriage.
 * That last method neither charges nor rewards, so the yearly passes can call it directly for
 * weddings the player did not arrange.
 */
#include <fmt/format.h>

#include <memory>
#include <utility>

#include "config/tables/tb_marry_reward.h"
#include "config/tables/tb_marry_tier.h"
#include "core/event_manager.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/marriage/marriage_presenter.h"
#include "gameplay/marriage/marry_event.h"
#include "gameplay/marriage/marry_flow_utils.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/marriage/marry_utils.h"
#include "gameplay/marriage/matchmaking/marry_match_info.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {
namespace {

// The three parts of a reward are independent, and a zero in one leaves the others untouched.
// Influence and grace may be negative, while money is granted only when positive.
void GrantWeddingReward(const cfg::MarryReward& reward, FamilyId partnerFamilyId) {
  Family* family = FamilyManager::Instance().myFamily();
  if (family != nullptr && reward.AddInfluence != 0) {
    // The cap text has to be read before ModifyInfluence changes the value it describes. It is
    // asked for only on a gain, and when it is not empty it is shown instead of the gain message.
    const std::string capped = reward.AddInfluence > 0 ? family->DescribeInfluenceCap() : std::string();
    family->ModifyInfluence(reward.AddInfluence);
    ShowTips(capped.empty() ? fmt::format("获得 {} 点家族威望", reward.AddInfluence) : capped);
  }
  if (reward.AddMoney.Count > 0) {
    ItemProtocol::AddItem(reward.AddMoney);
    ShowTips(fmt::format("获得 {} {}", reward.AddMoney.Count, EmojiHelper::GetEmoji(reward.AddMoney.ItemId)));
  }
  // The tip depends on ModifyGrace reporting success. The format prints the sign, so 5 reads +5
  // and -3 reads -3.
  if (reward.AddGrace != 0 && FamilyProtocol::ModifyGrace(partnerFamilyId, reward.AddGrace)) {
    ShowTips(fmt::format("恩义 {:+}", reward.AddGrace));
  }
}

// Both the home and the leaving role are resolved before SetFamily, since they are worked out from
// the families as they stand. Factions are assigned last, and to both roles, so that they follow
// from the new household.
void MoveInTogether(RoleBasic& roleA, RoleBasic& roleB, MarriageForm form) {
  const FamilyId home = MarryFlowUtils::ResolveJoinTargetFamilyId(&roleA, &roleB, form);
  // Any result other than roleA selects roleB.
  RoleBasic& leaving = MarryFlowUtils::GetRoleLeavingFamily(&roleA, &roleB, form) == &roleA ? roleA : roleB;
  if (leaving.familyId() != home) leaving.SetFamily(home);
  FamilyFactionHelper::AssignResolvedFaction(&roleA);
  FamilyFactionHelper::AssignResolvedFaction(&roleB);
}

}  // namespace

// Gives an existing role the same shape as a generated match, so both kinds share one window and
// one Marry path. Marry uses only the id inside it to find the live role again.
MarryMatchInfoPtr MarryProtocol::WrapExistingRole(const RoleBasic& role) {
  return std::make_shared<MarryMatchInfo>(MarryMatchInfo{role.ToRoleInfo()});
}

void MarryProtocol::PrepareAndOpenMarryUI(RoleId myRoleId, MarryMatchInfoPtr matchInfo, MarriageForm form,
                                          bool partnerIsExisting) {
  MarryManager::Instance().ResetMatchMarryContext(myRoleId, /*isConcubineFlow=*/false);
  MarryManager::Instance().SetPendingMarriage(form, partnerIsExisting);
  // The level is read from matchInfo before the pointer is moved into the presenter on the next
  // line; swapping the two could read an emptied pointer.
  const int familyLevel = MarryUtils::ResolveTargetFamilyLevel(matchInfo.get(), partnerIsExisting);
  MarriagePresenter().ShowMarryUI(std::move(matchInfo), familyLevel);
}

void MarryProtocol::PrepareAndOpenMarryUI(RoleId myRoleId, RoleId partnerRoleId, MarriageForm form) {
  const RoleBasic* partner = RoleManager::Instance().GetRole(partnerRoleId);
  // An unknown partner id opens nothing and leaves the pending marriage as it was.
  if (partner != nullptr) PrepareAndOpenMarryUI(myRoleId, WrapExistingRole(*partner), form, /*partnerIsExisting=*/true);
}

// Every check that can refuse the wedding comes before or at TryPay, so a refusal costs nothing
// and leaves roles and pending state unchanged.
void MarryProtocol::Marry(int tierId, RoleId myRoleId, MarryMatchInfoPtr matchInfo) {
  MarryManager& marriage = MarryManager::Instance();
  RoleManager& roles = RoleManager::Instance();
  const cfg::MarryTier* tier = Table<cfg::TbMarryTier>().GetOrDefault(tierId);
  RoleBasic* myRole = roles.GetRole(myRoleId);
  if (tier == nullptr || myRole == nullptr || matchInfo == nullptr) return;
  const bool isExisting = marriage.pendingPartnerIsExistingRole();
  // A partner who is not yet in the world stays null here and is created only after payment.
  RoleBasic* partner = isExisting ? roles.GetRole(matchInfo->roleInfo.id()) : nullptr;
  if (isExisting && partner == nullptr) return;

  // Read now: the wedding may move the partner.
  const FamilyId partnerFamilyId = MarryUtils::ResolveTargetFamilyId(matchInfo.get(), isExisting);
  // A missing reward row is allowed: the wedding goes ahead and simply grants nothing.
  const cfg::MarryReward* reward = Table<cfg::TbMarryReward>().GetDataByfamily_level_tier_id(
      MarryUtils::ResolveTargetFamilyLevel(partnerFamilyId), tierId);
  if (!ItemProtocol::TryPay(tier->Consunme)) return;

  // Adding the role after payment keeps an unaffordable wedding from leaving a stray person in the
  // world.
  if (!isExisting) partner = roles.AddRole(matchInfo->roleInfo);
  MarriageForm form = marriage.pendingMarriageForm();
  if (form == MarriageForm::None) form = MarryFlowUtils::ResolveDefaultMarriageForm(myRole);
  CompletePrimaryMarriage(*myRole, *partner, form);
  // Cleared only after the form and the partner kind have both been read from it.
  marriage.ClearPendingMarriage();

  if (reward != nullptr) GrantWeddingReward(*reward, partnerFamilyId);
  MarriagePresenter().CloseMarryUI();
  MarriagePresenter().ShowMarrySuccessUI(std::move(matchInfo));
}

// Expects two different roles, already judged fit to marry, as nothing is checked here. The order
// of A and B matters to MoveInTogether, which passes it on with the form.
void MarryProtocol::CompletePrimaryMarriage(RoleBasic& roleA, RoleBasic& roleB, MarriageForm form) {
  // Families, servant standing and the link to the player are captured first because
  // MoveInTogether can change them. A daughter who leaves the player's family therefore still
  // counts as concerning the player.
  const FamilyId originA = roleA.familyId();
  const FamilyId originB = roleB.familyId();
  const bool aWasServant = FamilyFactionHelper::IsServantHouseMember(&roleA);
  const bool bWasServant = FamilyFactionHelper::IsServantHouseMember(&roleB);
  const bool concernsPlayer = MarryFlowUtils::IsMyFamilyMember(&roleA) || MarryFlowUtils::IsMyFamilyMember(&roleB);

  roleA.EndAllOpenPartnershipWith(roleB.id(), CurrentTurn());
  roleB.EndAllOpenPartnershipWith(roleA.id(), CurrentTurn());
  // Each role records the other's family from before the move: if A comes from family 1 and B from
  // family 2, A stores 2 and B stores 1.
  roleA.SetPrimaryPartner(roleB.id(), form, originB);
  roleB.SetPrimaryPartner(roleA.id(), form, originA);
  MoveInTogether(roleA, roleB, form);

  JoyfulNewsManager::Instance().NotifyPrimaryMarriageForServantBrief(&roleA, &roleB, originA, originB, aWasServant,
                                                                     bWasServant);
  RoleChronicleService::PushPrimaryMarriageBidirectional(&roleA, &roleB, form);
  // Cleared for both, whoever the promise was made to, so the yearly betrothal pass finds nothing
  // left to fulfil for them.
  RoleProtocol::ClearChildhoodBetrothal(roleA.id());
  RoleProtocol::ClearChildhoodBetrothal(roleB.id());
  if (concernsPlayer) {
    Publish(MarryEvent{.eventType = MarryEvent::EventType::PrimaryMarriageComplete,
                       .newPersonId1 = roleA.id(),
                       .newPersonId2 = roleB.id()});
  }
}

}  // namespace qelmara
