/*
 * Declares the two simplest social interactions, which are open towards any living person other
 * than the actor and share their flow in the source file.
 */
#pragma once

#include <string>

#include "gameplay/interactions/role_interaction_handler.h"

namespace qelmara {

// A letter of greeting. Now and then it opens a story.
class GreetInteractionHandler final : public IRoleInteractionHandler {
 public:
  static constexpr int GreetEventGraphId = 21001;
  // Out of 100, rolled once for each completed greeting whose target is still alive.
  static constexpr int GreetEventChance = 10;

  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  std::string GetCooldownTip() const override { return "已经向此人问好过"; }
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

 private:
  // Static, so the capture-free follow-up in Execute can call it without a handler object.
  static void TryTriggerGreetSuddenEvent(const RoleBasic* target);
};

class InsultInteractionHandler final : public IRoleInteractionHandler {
 public:
  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  std::string GetCooldownTip() const override { return "已经侮辱过此人"; }
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;
};

}  // namespace qelmara
