#pragma once

#include <string>
#include "base/ids.h"

#include "gameplay/interactions/role_interaction_handler.h"

namespace qelmara {

// An attack, told by a story. A proven criminal may be struck down as a public service.
class AttackInteractionHandler final : public IRoleInteractionHandler {
 public:
  static constexpr int AttackEventGraphId = 10049;

  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  std::string GetCooldownTip() const override { return "本回合已袭击过此人"; }
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

 private:
  static std::string BuildConfirmMessage(const RoleBasic& target);

  static bool TryAttack(RoleId targetId, const RoleInteractionExecuteContext& context);
};

}  // namespace qelmara
