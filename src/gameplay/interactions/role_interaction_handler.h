#pragma once

#include <string>

#include "base/signal.h"

namespace qelmara {

class RoleBasic;

// What the screen that starts an interaction asks of it.
struct RoleInteractionExecuteContext {
  // After the interaction took effect, a failed roll included.
  Action OnCompleted;
  // Just before the handler opens a dialog or picker of its own.
  Action CloseHostUI;
};

// One interaction of the player's main role with somebody. Handlers keep nothing between executions: what a dialog
// needs is captured by id and looked up again when the player answers.
class IRoleInteractionHandler {
 public:
  virtual ~IRoleInteractionHandler() = default;

  virtual int InteractionId() const = 0;
  virtual bool CanShow(const RoleBasic* actor, const RoleBasic* target) const = 0;
  virtual std::string GetCooldownTip() const { return {}; }
  virtual std::string GetUnavailableTip() const { return {}; }
  // The roles are present. False when it was refused before its first dialog or picker opened; the refusal showed.
  virtual bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) = 0;
};

}  // namespace qelmara
