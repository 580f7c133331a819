#pragma once

#include <string>

#include "base/ids.h"
#include "core/refusal.h"
#include "gameplay/interactions/role_interaction_handler.h"

namespace qelmara {

// Care for a seriously injured member: rest at home, or a paid cure at once. It costs no action points.
class MedicalInteractionHandler final : public IRoleInteractionHandler {
 public:
  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  static constexpr char UnavailableTip[] = "此人已无伤在身";
  std::string GetUnavailableTip() const override { return UnavailableTip; }
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

  static bool IsStillInjuredMember(const RoleBasic* role);

 private:
  // Why the member cannot be sent to rest at home.
  static Refusal HomeRestRefusal(const RoleBasic* role);
  static bool OnHomeRestClick(RoleId roleId, const RoleInteractionExecuteContext& context);
  static bool TryCureNow(RoleId roleId, const RoleInteractionExecuteContext& context);
};

}  // namespace qelmara
