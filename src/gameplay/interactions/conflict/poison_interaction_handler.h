#pragma once

#include <array>
#include <string>
#include <vector>
#include "base/ids.h"

#include "core/global_defines.h"
#include "core/refusal.h"
#include "gameplay/interactions/role_interaction_handler.h"
#include "gameplay/items/goods_stack.h"

namespace qelmara {

// Poisoning somebody with a poison from the store. The poison's own flag is the cooldown: poisons do not stack.
class PoisonInteractionHandler final : public IRoleInteractionHandler {
 public:
  static constexpr std::array PoisonFlagIds = {GlobalDefines::角色Flag_低级中毒, GlobalDefines::角色Flag_中级中毒,
                                               GlobalDefines::角色Flag_高级中毒};

  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  static constexpr char CooldownTip[] = "已下过毒";
  std::string GetCooldownTip() const override { return CooldownTip; }
  static constexpr char UnavailableTip[] = "不存在毒药";
  std::string GetUnavailableTip() const override { return UnavailableTip; }
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

  static bool HasAnyPoisonFlag(const RoleBasic* role);

 private:
  // 0 for an item that is no usable poison.
  static int GetPoisonFlagId(int templateId);
  // Why the picked stack cannot poison the target.
  static Refusal PickedPoisonRefusal(const RoleBasic* target, const GoodsStack* stack);
  static bool OnPoisonItemSelected(RoleId actorId, RoleId targetId, const std::vector<ItemUnitId>& picked,
                                   const RoleInteractionExecuteContext& context);
};

}  // namespace qelmara
