/*
 * Declares the handler for teaching a clan child; its static second step takes role ids so that it
 * can run later, from a dialog callback.
 */
#pragma once

#include <optional>
#include <string>

#include "base/ids.h"
#include "config/records/item_price.h"
#include "gameplay/interactions/role_interaction_handler.h"
#include "gameplay/roles/arts/six_arts.h"

namespace qelmara {

// Teaching a child of the clan one art, or, with a paid master, all six.
class TeachInteractionHandler final : public IRoleInteractionHandler {
 public:
  static constexpr auto SixArts = qelmara::SixArts::All;
  // Inclusive: a child of exactly 3 can be taught.
  static constexpr int MinAge = 3;

  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  std::string GetCooldownTip() const override { return "此人三年内已受过教导"; }
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

 private:
  static bool IsTeachable(const RoleBasic* target);
  // Without a price one random art gains 1; with a price, each entry of SixArts does.
  static void TryTeach(RoleId actorId, RoleId targetId, std::optional<cfg::ItemPrice> price,
                       const RoleInteractionExecuteContext& context);
};

}  // namespace qelmara
