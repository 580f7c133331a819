#pragma once

#include <string>

#include "gameplay/interactions/role_interaction_handler.h"
#include "gameplay/roles/queries/role_list_query.h"

namespace qelmara {

// A proposal to the target for a member of the clan. The menu opens the marriage picker, which charges it.
class ProposeMarriageInteractionHandler final : public IRoleInteractionHandler {
 public:
  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  std::string GetCooldownTip() const override { return "今年已向此人求亲"; }
  std::string GetUnavailableTip() const override { return "本家族没有适合的未婚对象"; }
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

  // The main house's unmarried adults of the other sex, oldest first, close kin left out.
  static RoleListQueryParam BuildMyFamilyProposeQuery(const RoleBasic& target);
};

// Taking the target as a member's side partner. The menu opens the concubine picker, which charges it.
class TakeConcubineInteractionHandlerBase : public IRoleInteractionHandler {
 public:
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;
  virtual bool IsTargetGenderValid(const RoleBasic& target) const = 0;

  // Married members too: a side partner does not need an unmarried master.
  static RoleListQueryParam BuildMyFamilyConcubineQuery(const RoleBasic& target, bool masterIsMale);
};

class TakeFemaleConcubineInteractionHandler final : public TakeConcubineInteractionHandlerBase {
 public:
  bool IsTargetGenderValid(const RoleBasic& target) const override;
  int InteractionId() const override;
  std::string GetCooldownTip() const override { return "今年已向此人纳妾"; }
  std::string GetUnavailableTip() const override { return "本家族没有可纳妾的对象"; }
};

class TakeMaleServantInteractionHandler final : public TakeConcubineInteractionHandlerBase {
 public:
  bool IsTargetGenderValid(const RoleBasic& target) const override;
  int InteractionId() const override;
  std::string GetCooldownTip() const override { return "今年已向此人纳侍"; }
  std::string GetUnavailableTip() const override { return "本家族没有可纳侍的对象"; }
};

}  // namespace qelmara
