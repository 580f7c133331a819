#pragma once

#include <string>
#include <vector>
#include "base/ids.h"

#include "core/refusal.h"
#include "gameplay/interactions/role_interaction_handler.h"
#include "gameplay/items/goods_stack.h"

namespace qelmara {

// Giving somebody the treasure they love most. Its favour and its wait are the row's.
class GiftInteractionHandler final : public IRoleInteractionHandler {
 public:
  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  static constexpr char CooldownTip[] = "本回合已向此人赠礼";
  std::string GetCooldownTip() const override { return CooldownTip; }
  static constexpr char UnavailableTip[] = "仓库中没有其喜爱的珍品";
  std::string GetUnavailableTip() const override { return UnavailableTip; }
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

  static bool HasFavoriteTreasureInBag(const RoleBasic* target);
  // Names the treasure when it can.
  static std::string BuildUnavailableTip(const RoleBasic* target);

 private:
  // Why the picked stack cannot be given to the target.
  static Refusal PickedGiftRefusal(const RoleBasic* target, const GoodsStack* stack);
  static bool OnGiftSelected(RoleId targetId, const std::vector<ItemUnitId>& picked,
                             const RoleInteractionExecuteContext& context);
};

}  // namespace qelmara
