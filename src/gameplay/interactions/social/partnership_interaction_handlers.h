#pragma once

#include <string>

#include "base/ids.h"
#include "gameplay/interactions/role_interaction_handler.h"

namespace qelmara {

// Having a member's secret affair looked into. What is found is the story's business.
class CatchAffairInteractionHandler final : public IRoleInteractionHandler {
 public:
  static constexpr int AffairEventGraphId = 10050;

  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  std::string GetCooldownTip() const override { return "今年已查过此人"; }
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

 private:
  static bool HasAliveSecretLover(const RoleBasic* target);

  static bool TryCatch(RoleId targetId, const RoleInteractionExecuteContext& context);
};

// Forcing a member out of a marriage or a concubine relation. Without an exposed affair it costs prestige.
class ForcedDivorceInteractionHandler final : public IRoleInteractionHandler {
 public:
  static constexpr int InfluencePenalty = 20;
  static constexpr int LoyaltyPenalty = 10;

  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

 private:
  static bool IsOuterHouseMember(const RoleBasic* role);
  static std::string ResolveOuterHouseName(const RoleBasic* role);

  static bool HasRealPrimarySpouse(const RoleBasic* role);
  static std::string BuildNoFaultAction(const RoleBasic& target, bool isOuter, const std::string& question);
  static void ApplyNoFaultPenalties(const RoleBasic& target, RoleId partnerId);
  static bool TryDivorce(RoleId targetId, bool isSide, bool hasFault, const RoleInteractionExecuteContext& context);
};

// Raising a concubine of an unmarried member to be the principal spouse, with a wedding.
class PromoteConcubineInteractionHandler final : public IRoleInteractionHandler {
 public:
  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

 private:
  static RoleBasic* TryFindEligibleMaster(const RoleBasic* sidePartner);
};

}  // namespace qelmara
