#pragma once

#include <string>

#include "base/ids.h"
#include "core/refusal.h"
#include "gameplay/interactions/role_interaction_handler.h"

namespace qelmara {

// An older childless member takes in a foundling. It runs its own sequence in place of the completion step.
class AdoptBabyInteractionHandler final : public IRoleInteractionHandler {
 public:
  static constexpr int MinAdopterAge = 35;

  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  static constexpr char CooldownTip[] = "已收养过婴儿";
  std::string GetCooldownTip() const override { return CooldownTip; }
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

 private:
  static bool IsEligibleTarget(const RoleBasic* target);

  // Why the adopter cannot take in a foundling now.
  static Refusal AdoptRefusal(const RoleBasic* adopter);
  static bool TryAdopt(RoleId adopterId, const RoleInteractionExecuteContext& context);
  // Registered, in no family, with no parents.
  static RoleBasic* CreateAbandonedBaby();
};

}  // namespace qelmara
