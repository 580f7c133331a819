/*
 * Declares the expulsion of a clan member, split into small static steps that Expel runs in a
 * fixed order. Execute deals with the dialogs, and Expel does the lasting work without asking
 * again. The helpers fall into tests on the target, group collection, penalties and texts, and
 * they share no fields, so what one step learns reaches the next through arguments.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/ids.h"
#include "gameplay/interactions/role_interaction_handler.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

// Driving a member out of the clan with its household: its subordinate spouse, its concubines and the minors living
// with them. They go to a random other clan, or vanish when there is none.
class ExpelInteractionHandler final : public IRoleInteractionHandler {
 public:
  // Prestige asked of the clan when the target is not of an outer house and nothing justifies the
  // expulsion.
  static constexpr int InfluenceLoss = 50;
  static constexpr int LoyaltyLoss = 10;
  // Replaces LoyaltyLoss, not added to it: a key role starts from 20, not 30.
  static constexpr int KeyRoleLoyaltyLoss = 20;
  static constexpr int MovedStoryId = 210261;
  static constexpr int VanishedStoryId = 210262;

  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

  // The caller must have settled isOuter and hasCrime for the anchor's present state, since they
  // choose the penalty and are not tested again. The protected role is left out of the group even
  // if it belongs to the household.
  static void Expel(RoleBasic& anchor, RoleId protectedRoleId, bool isOuter, bool hasCrime);
  static void PlaySuccess(const std::string& tip);

 private:
  static bool IsOuterHouseMember(const RoleBasic* role);
  static std::string ResolveOuterHouseName(const RoleBasic* role);
  static std::string BuildConfirmMessage(const RoleBasic& target, bool isOuter, bool hasCrime);

  // This and IsHouseholdHead read the tier of the same record, so at most one of them is true for
  // a role.
  static bool IsMarriageDependent(const RoleBasic* role);
  static bool IsHouseholdHead(const RoleBasic* role);
  static std::string ResolveHouseholdHeadTitle(const RoleBasic& target);
  static void ShowSpeakDialog(const RoleBasic& speaker, const std::string& dialogId, const std::string& fallback,
                              std::map<std::string, std::string> contentOverride);
  static bool HasExpulsionJustification(const RoleBasic* role);
  static bool IsFactionKeyRole(const RoleBasic* role);
  static std::string ResolveOuterSurname(const RoleBasic* role);
  static RoleList CollectExpelGroup(RoleBasic& anchor, RoleId protectedRoleId);
  static bool ShouldMinorLeaveWithCustodians(const RoleBasic* child, const std::vector<RoleId>& custodianIds);
  static RoleId ResolveMinorCustodianId(const RoleBasic& child);
  static void KeepPlayerLeader(const RoleList& leaving);
  static int DeductMainHousePrestige();
  static int DeductOuterLoyalty(const RoleBasic& anchor, int authorityWeight, bool isKeyRole);
  static void ApplyExpelFavor(const RoleList& group);
  // 0 means that there is no clan to go to.
  static FamilyId PickDestinationFamily();
  static void PushExpelChronicle(const RoleList& group, int templateId, FamilyId familyId);
  static std::string BuildSuccessTip(const RoleBasic& anchor, bool isHousehold, bool isOuter, bool hasCrime, int lost,
                                     const std::string& outerSurname);
  static void MoveToFamily(RoleBasic& role, FamilyId familyId);
};

}  // namespace qelmara
