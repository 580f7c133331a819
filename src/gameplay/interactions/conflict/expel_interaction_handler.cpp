/*
 * Drives a clan member out with its household, into a random NPC clan or, when there is none, out
 * of the family and into death. Execute answers for dependents and minors with a spoken line and
 * asks for confirmation for the rest; the callback tests the target again, completes the
 * interaction and calls Expel. Expel collects the group and reads what it needs from the anchor,
 * then settles leadership, penalty and favor, and moves the people last. That order matters,
 * because group and penalty are worked out from the family and faction the anchor still has.
 */
#include "gameplay/interactions/conflict/expel_interaction_handler.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "base/ranges.h"
#include "config/tables/tb_npc_dialog.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/branches/family_faction_authority_helper.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/branches/loyalty/family_faction_loyalty_helper.h"
#include "gameplay/events/game_event_values.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/genealogy_book.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/roles/dialog_script.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/events/game_event.h"

namespace qelmara {
namespace {

using namespace InteractionSupport;

constexpr const char* kAskHeadDialog = "驱逐_去问当家";
constexpr const char* kCryingDialog = "驱逐_小孩哭";
constexpr int kDeathVariant = 0;

const msg::PartnerRecord* PrimaryRecordOf(const RoleBasic* role) {
  return GenealogyRules::GetActivePrimaryPartner(role);
}

// Accepts a null record, so callers can pass the result of PrimaryRecordOf straight in.
bool IsTier(const msg::PartnerRecord* record, msg::PartnerTier tier) {
  return record != nullptr && record->partner_tier() == tier;
}

}  // namespace

int ExpelInteractionHandler::InteractionId() const { return RoleInteractionComponent::Expel; }

bool ExpelInteractionHandler::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return IsAliveOther(actor, target) && IsOfPlayerClan(target);
}

// The tier in the record describes the partner, not the role that holds it. A dominant partner
// therefore makes this role the dependent one.
bool ExpelInteractionHandler::IsMarriageDependent(const RoleBasic* role) {
  return IsTier(PrimaryRecordOf(role), msg::PartnerTier::PARTNER_TIER_DOMINANT);
}

// The mirror case: a subordinate partner makes this role the head. A role without an active
// primary partner is neither head nor dependent.
bool ExpelInteractionHandler::IsHouseholdHead(const RoleBasic* role) {
  return IsTier(PrimaryRecordOf(role), msg::PartnerTier::PARTNER_TIER_SUBORDINATE);
}

// A marriage dependent names its primary partner; otherwise the master of a side partnership is
// looked up. The record can be dereferenced in the first branch because IsMarriageDependent is
// false for a null one. A missing or dead head gives the neutral title.
std::string ExpelInteractionHandler::ResolveHouseholdHeadTitle(const RoleBasic& target) {
  const RoleBasic* head = nullptr;
  if (IsMarriageDependent(&target)) {
    head = RoleManager::Instance().GetRole(PrimaryRecordOf(&target)->partner_id());
  } else {
    head = FamilyFactionMemberHelper::TryGetActiveSideMaster(&target);
  }
  if (head == nullptr || head->isDead()) return "当家";
  return head->isMale() ? "我丈夫" : "我妻子";
}

void ExpelInteractionHandler::ShowSpeakDialog(const RoleBasic& speaker, const std::string& dialogId,
                                              const std::string& fallback,
                                              std::map<std::string, std::string> contentOverride) {
  // Without its dialog row the speaker's words still reach the player.
  if (Table<cfg::TbNpcDialog>().GetOrDefault(dialogId) == nullptr) {
    ShowTips(fallback);
    return;
  }
  DialogUIParam param;
  param.dialogId = dialogId;
  param.customSpeakerMap["CUSTOM_AVATAR_1"] = DialogScript::FromRoleInfo(speaker.MainInfo(), speaker.fullName());
  param.contentOverride = std::move(contentOverride);
  NotifyManager::Instance().ShowDialog(std::move(param));
}

// Any one of the three flags is enough, and it spares the clan the loss of prestige or loyalty.
// The third, a revealed parentage, is not a crime but counts the same here.
bool ExpelInteractionHandler::HasExpulsionJustification(const RoleBasic* role) {
  return HasFlag(role, GlobalDefines::角色Flag_族内犯罪) || HasFlag(role, GlobalDefines::角色Flag_犯下重罪) ||
         HasFlag(role, GlobalDefines::角色Flag_身世揭破);
}

// Decides who bears the cost of an unjustified expulsion: an outer house loses loyalty, while for
// anyone else the clan loses prestige. Faction id 0 means no faction and never counts as outer.
bool ExpelInteractionHandler::IsOuterHouseMember(const RoleBasic* role) {
  return role != nullptr && role->factionId() != 0 && IsOfPlayerClan(role) &&
         !FamilyFactionHelper::IsMainHouseMember(role);
}

bool ExpelInteractionHandler::IsFactionKeyRole(const RoleBasic* role) {
  // The const_cast only matches the pointer type of the key role list; the role is compared, not
  // changed.
  return role != nullptr && role->factionId() != 0 &&
         Contains(FamilyFactionMemberHelper::GetKeyRoles(role->factionId()), const_cast<RoleBasic*>(role));
}

// The faction id doubles as the key of the genealogy book. A null role or a missing book gives an
// empty surname, which callers replace with a generic name for the outer house.
std::string ExpelInteractionHandler::ResolveOuterSurname(const RoleBasic* role) {
  const GenealogyBook* book = role != nullptr ? GenealogyManager::Instance().Get(role->factionId()) : nullptr;
  return book != nullptr ? book->surname() : std::string();
}

std::string ExpelInteractionHandler::ResolveOuterHouseName(const RoleBasic* role) {
  const std::string surname = ResolveOuterSurname(role);
  return surname.empty() ? std::string("外家") : "外家・" + surname;
}

std::string ExpelInteractionHandler::BuildConfirmMessage(const RoleBasic& target, bool isOuter, bool hasCrime) {
  std::string message;
  // Must be tested before hasCrime, because the revealed parentage flag also makes hasCrime true
  // and would otherwise get the crime wording.
  if (HasFlag(&target, GlobalDefines::角色Flag_身世揭破)) {
    message = "身世既已揭明，岂能还让此人安享族中庇护？今日便将其逐出家门，以正门风！";
  } else if (hasCrime) {
    message = "此人在族内犯罪，可以合法驱逐";
  } else if (isOuter) {
    message = "强行驱逐会损失 " + ResolveOuterHouseName(&target) + " 忠诚，请谨慎处理";
  } else {
    message = fmt::format("强行驱逐会损失{}家族威望，请谨慎处理", InfluenceLoss);
  }
  return RoleInteractions().BuildConfirmMessage(RoleInteractionComponent::Expel, message);
}

bool ExpelInteractionHandler::Execute(RoleBasic& actor, RoleBasic& target,
                                      const RoleInteractionExecuteContext& context) {
  Invoke(context.CloseHostUI);
  // Those who live under a spouse or master send the player to the head of the household. This and
  // the minor's reply below return before any confirmation, so they do not complete the
  // interaction.
  if (IsMarriageDependent(&target) || FamilyFactionMemberHelper::IsActiveSidePartnerSubject(&target)) {
    const std::string text = "这事我做不了主。您要赶人，还请去问" + ResolveHouseholdHeadTitle(target) + "。";
    ShowSpeakDialog(target, kAskHeadDialog, text, {{kAskHeadDialog, text}});
    return true;
  }
  if (!target.isAdult()) {
    ShowSpeakDialog(target, kCryingDialog, "哇哇哇……我不要走！你去找我爸爸妈妈！", {});
    return true;
  }
  // These three values shape the dialog only. The callback works out the crime and outer house
  // values again, since they may have changed by the time the player confirms.
  const bool hasCrime = HasExpulsionJustification(&target);
  const bool revealed = HasFlag(&target, GlobalDefines::角色Flag_身世揭破);
  const bool isOuter = IsOuterHouseMember(&target);
  const RoleId actorId = actor.id();
  const RoleId targetId = target.id();
  const Action onConfirm = [actorId, targetId, context] {
    // This target is a new pointer that hides the reference parameter, which the callback must not
    // rely on after Execute has returned.
    RoleBasic* target = FindAlive(targetId);
    if (target == nullptr || !IsOfPlayerClan(target)) return;
    if (!RoleInteractions().TryCompleteInteraction(targetId, RoleInteractionComponent::Expel)) return;
    Expel(*target, actorId, IsOuterHouseMember(target), HasExpulsionJustification(target));
    Finish(context.OnCompleted);
  };
  const std::string content = BuildConfirmMessage(target, isOuter, hasCrime);
  if (revealed) {
    NotifyManager::Instance().Notify("逐出家门", content, "暂且留下", "逐出家门", onConfirm);
  } else {
    NotifyManager::Instance().Notify("提示", content, "取消", "确定", onConfirm);
  }
  return true;
}

// Builds the group in order: anchor, subordinate spouse, current side partners, then minors whose
// custodian is one of these. The lambda below filters every candidate, so the result holds living
// members of the anchor's family, each once, and never the protected role.
RoleList ExpelInteractionHandler::CollectExpelGroup(RoleBasic& anchor, RoleId protectedRoleId) {
  RoleList group;
  RoleManager& roles = RoleManager::Instance();
  const auto add = [&](RoleBasic* role, bool minorsOnly) {
    if (role == nullptr || role->isDead() || role->id() == protectedRoleId || role->familyId() != anchor.familyId() ||
        (minorsOnly && role->isAdult()) || Contains(group, role)) {
      return;
    }
    group.push_back(role);
  };
  // The anchor passes through the same filter, so the group can come back empty; Expel tests for
  // that.
  add(&anchor, false);
  if (const msg::PartnerRecord* record = PrimaryRecordOf(&anchor);
      IsTier(record, msg::PartnerTier::PARTNER_TIER_SUBORDINATE)) {
    add(roles.GetRole(record->partner_id()), false);
  }
  for (const msg::PartnerRecord& record : anchor.partnerList()) {
    // An end_turn of 0 marks a partnership that still lasts; former side partners stay behind.
    if (record.end_turn() == 0 && record.partner_tier() == msg::PartnerTier::PARTNER_TIER_SIDE) {
      add(roles.GetRole(record.partner_id()), false);
    }
  }
  std::vector<RoleId> custodianIds;
  for (const RoleBasic* custodian : group) custodianIds.push_back(custodian->id());
  // Walk the custodians as they were: the children joining do not bring their own.
  for (const RoleId custodianId : custodianIds) {
    const RoleBasic* custodian = roles.GetRole(custodianId);
    for (const RoleId childId : ToVector(custodian->sonIdList())) {
      RoleBasic* child = roles.GetRole(childId);
      // A child listed under two custodians comes up twice, and the duplicate test in add keeps it
      // to one entry.
      if (ShouldMinorLeaveWithCustodians(child, custodianIds)) add(child, true);
    }
  }
  return group;
}

bool ExpelInteractionHandler::ShouldMinorLeaveWithCustodians(const RoleBasic* child,
                                                             const std::vector<RoleId>& custodianIds) {
  if (child == nullptr || child->isDead() || child->isAdult()) return false;
  // A recorded bornFromId takes precedence over the custodian derived from the parents. With
  // custodians 10 and 11, a child whose bornFromId is 12 stays, even if 10 is its parent.
  const RoleId custodianId = child->bornFromId() != 0 ? child->bornFromId() : ResolveMinorCustodianId(*child);
  return custodianId != 0 && Contains(custodianIds, custodianId);
}

// Derives the custodian from the parents' marriage form. If they have no active primary marriage,
// a known father is treated as having taken a wife, and a missing father as an uxorilocal match.
RoleId ExpelInteractionHandler::ResolveMinorCustodianId(const RoleBasic& child) {
  const RoleBasic* father = RoleManager::Instance().GetRole(child.fatherId());
  const RoleBasic* mother = RoleManager::Instance().GetRole(child.motherId());
  MarriageForm form = GenealogyRules::GetActivePrimaryMarriageForm(mother, father);
  if (form == MarriageForm::None) form = father != nullptr ? MarriageForm::TakeWife : MarriageForm::Uxorilocal;
  return GenealogyRules::ResolveBornFromId(father, mother, form);
}

// Has to run before the group moves, while the leader is still in the clan. If the leader is among
// those leaving, the main role takes over. Nothing changes when the main role is dead, outside the
// clan or already the leader.
void ExpelInteractionHandler::KeepPlayerLeader(const RoleList& leaving) {
  const Family* family = FamilyManager::Instance().myFamily();
  const RoleBasic* main = RoleManager::Instance().mainRole();
  if (family == nullptr || main == nullptr || main->isDead() || !IsOfPlayerClan(main)) return;
  const RoleId leaderId = family->leaderId();
  const bool leaderLeaves = std::ranges::any_of(leaving, [&](const RoleBasic* role) { return role->id() == leaderId; });
  if (leaderLeaves && leaderId != main->id()) FamilyProtocol::SetFamilyLeader(main->id());
}

int ExpelInteractionHandler::DeductMainHousePrestige() {
  Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return 0;
  const int before = family->influence();
  family->ModifyInfluence(-InfluenceLoss);
  // Reports the measured change instead of InfluenceLoss, so the tip stays correct if less than 50
  // was taken.
  return before - family->influence();
}

// The loss is a base plus the authority weight, with a negative weight counted as 0. For a weight
// of 5, an ordinary member costs 10 + 5 = 15 and a key role 20 + 5 = 25. The return value is the
// measured drop, or 0 if the change was refused.
int ExpelInteractionHandler::DeductOuterLoyalty(const RoleBasic& anchor, int authorityWeight, bool isKeyRole) {
  const int before = FamilyFactionLoyaltyHelper::GetLoyalty(anchor.factionId());
  const int loss = (isKeyRole ? KeyRoleLoyaltyLoss : LoyaltyLoss) + std::max(authorityWeight, 0);
  if (!FamilyFactionLoyaltyHelper::TryModifyLoyalty(anchor.factionId(), -loss)) return 0;
  return before - FamilyFactionLoyaltyHelper::GetLoyalty(anchor.factionId());
}

void ExpelInteractionHandler::ApplyExpelFavor(const RoleList& group) {
  for (const RoleBasic* role : group) {
    if (!role->isDead()) RoleProtocol::ApplyFavorModifier(role->id(), GlobalDefines::角色好感_曾经驱逐过我);
  }
}

// Returns 0 when there is no NPC clan, which sends Expel down its vanishing branch.
FamilyId ExpelInteractionHandler::PickDestinationFamily() {
  const std::vector<Family*> clans = FamilyManager::Instance().GetNpcFamilies();
  if (clans.empty()) return 0;
  return clans[GameRng::Range(0, static_cast<int>(clans.size()) - 1)]->familyId();
}

void ExpelInteractionHandler::PushExpelChronicle(const RoleList& group, int templateId, FamilyId familyId) {
  GameEventValues values;
  // Without a destination the value is left out, not set to 0.
  if (familyId != 0) values["FamilyId1"].set_i32(static_cast<int>(familyId));
  for (const RoleBasic* role : group) {
    if (!role->isDead()) RoleChronicleService::PushStory(role->id(), templateId, values);
  }
}

// A justified expulsion mentions no loss, whatever lost holds. Otherwise the amount is shown as
// loyalty for an outer house and as prestige for the rest, so a loss of 50 ends the tip with
// 家族威望-50.
std::string ExpelInteractionHandler::BuildSuccessTip(const RoleBasic& anchor, bool isHousehold, bool isOuter,
                                                     bool hasCrime, int lost, const std::string& outerSurname) {
  const std::string base = anchor.fullName() + (isHousehold ? "一家" : "") + "已逐出本族";
  if (hasCrime) return base;
  if (isOuter) {
    return fmt::format("{}，{} 减少{}点忠诚", base,
                       outerSurname.empty() ? std::string("外家") : "外家 · " + outerSurname, lost);
  }
  return fmt::format("{}，家族威望-{}", base, lost);
}

void ExpelInteractionHandler::MoveToFamily(RoleBasic& role, FamilyId familyId) { role.SetFamily(familyId); }

void ExpelInteractionHandler::PlaySuccess(const std::string& tip) {
  // The qualifier is required: inside the class the one-argument member hides the function of the
  // same name from InteractionSupport.
  InteractionSupport::PlaySuccess();
  ShowTips(tip);
}

void ExpelInteractionHandler::Expel(RoleBasic& anchor, RoleId protectedRoleId, bool isOuter, bool hasCrime) {
  const RoleList group = CollectExpelGroup(anchor, protectedRoleId);
  if (group.empty()) return;
  // These facts are read before anything moves, because they rest on the anchor's marriage,
  // faction and standing, and the tip still needs some of them afterwards.
  const bool isHousehold = IsHouseholdHead(&anchor);
  const bool isKeyRole = IsFactionKeyRole(&anchor);
  const int authorityWeight = FamilyFactionAuthorityHelper::GetRoleAuthorityWeight(&anchor);
  const std::string outerSurname = ResolveOuterSurname(&anchor);

  KeepPlayerLeader(group);
  int lost = 0;
  if (!hasCrime) lost = isOuter ? DeductOuterLoyalty(anchor, authorityWeight, isKeyRole) : DeductMainHousePrestige();
  ApplyExpelFavor(group);

  Family* mine = FamilyManager::Instance().myFamily();
  const FamilyId destination = PickDestinationFamily();
  std::string tip;
  if (destination != 0) {
    PushExpelChronicle(group, MovedStoryId, destination);
    for (RoleBasic* role : group) MoveToFamily(*role, destination);
    tip = BuildSuccessTip(anchor, isHousehold, isOuter, hasCrime, lost, outerSurname);
  } else {
    // The story must be pushed before the killing below, since PushExpelChronicle skips the dead.
    PushExpelChronicle(group, VanishedStoryId, 0);
    for (RoleBasic* role : group) {
      // Everyone was alive when the group was collected; this passes over a member who has died
      // since then.
      if (role->isDead()) continue;
      MoveToFamily(*role, 0);
      RoleManager::Instance().roleDeathComponent().KillRole(role, kDeathVariant, false, true);
    }
    tip = anchor.fullName() + (isHousehold ? "一家" : "") + "被逐出本族，不知所踪";
  }
  // Comes after the whole group has left, in both branches, so one purge covers all of them.
  if (mine != nullptr) mine->PurgeStaleMembers();
  PlaySuccess(tip);
}

}  // namespace qelmara
