/*
 * Declares a shared base that owns the visibility rule and the confirm flow, and two final
 * handlers that fill in the differences. The base calls the virtual getters both when it opens the
 * dialog and when the player answers.
 */
#pragma once

#include <string>

#include "base/ids.h"
#include "gameplay/interactions/role_interaction_handler.h"

namespace qelmara {

// The main role's vow of celibacy, and its end. Only one of the two shows, and only on its own sheet.
class CelibacyInteractionHandlerBase : public IRoleInteractionHandler {
 public:
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;
  // The trait state in which the handler shows: false for starting, true for ending.
  virtual bool RequireCelibate() const = 0;
  virtual std::string Title() const = 0;
  virtual std::string ActionMessage() const = 0;
  virtual std::string SuccessTip() const = 0;
  // Called after the interaction has been paid for, so it makes the change without checking or
  // charging again.
  virtual void ApplyTrait(RoleId roleId) const = 0;
};

class StartCelibacyInteractionHandler final : public CelibacyInteractionHandlerBase {
 public:
  int InteractionId() const override;
  bool RequireCelibate() const override { return false; }
  std::string Title() const override { return "开始独身"; }
  std::string ActionMessage() const override { return "从此清心寡欲，不再为子嗣之事所扰。确定要开始独身吗？"; }
  std::string SuccessTip() const override { return "已开始独身，获得特质「独身主义」"; }
  void ApplyTrait(RoleId roleId) const override;
};

class EndCelibacyInteractionHandler final : public CelibacyInteractionHandlerBase {
 public:
  // Must differ from the id of the start handler, or registering one would replace the other.
  int InteractionId() const override;
  bool RequireCelibate() const override { return true; }
  std::string Title() const override { return "结束独身"; }
  std::string ActionMessage() const override { return "心意已转，愿再续香火。确定要结束独身吗？"; }
  std::string SuccessTip() const override { return "已结束独身，「独身主义」已移除"; }
  void ApplyTrait(RoleId roleId) const override;
};

}  // namespace qelmara
