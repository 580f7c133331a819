/*
 * Declares two handlers that work as a pair: the first tests a member's descent, and the second
 * publishes a result that contradicts the genealogy. Each exposes a static step the other calls,
 * so the test can lead straight into the revelation and both can close with the same dialog.
 */
#pragma once

#include <string>

#include "base/ids.h"
#include "gameplay/interactions/kinship/blood_kinship_rules.h"
#include "gameplay/interactions/role_interaction_handler.h"

namespace qelmara {

// 滴血认亲: whether a member is its nominal father's child.
class BloodKinshipInteractionHandler final : public IRoleInteractionHandler {
 public:
  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  std::string GetCooldownTip() const override { return "已经滴血认亲"; }
  static constexpr char UnavailableTip[] = "此人无法滴血认亲";
  std::string GetUnavailableTip() const override { return UnavailableTip; }
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

  // Public because the revelation handler ends with this dialog too.
  static void ShowResult(std::string title, std::string content);

 private:
  // Takes ids, as it runs after the dialog is answered and must look both roles up again.
  static bool TryTest(RoleId actorId, RoleId targetId, const RoleInteractionExecuteContext& context);
};

// Making a hidden descent public. It costs nothing and applies no configured effects.
class RevealBloodKinshipInteractionHandler final : public IRoleInteractionHandler {
 public:
  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  std::string GetCooldownTip() const override { return "身世已经揭明"; }
  // Points at the rules' own text, so the tip and the refusal cannot drift apart.
  static constexpr const char* UnavailableTip = BloodKinshipRules::NothingToRevealTip;
  std::string GetUnavailableTip() const override { return UnavailableTip; }
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

  // Public so that the test's result dialog can call it directly.
  static bool TryReveal(RoleId targetId, const RoleInteractionExecuteContext& context);
};

}  // namespace qelmara
