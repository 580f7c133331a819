#pragma once

#include <optional>
#include <string>
#include <vector>
#include "base/ids.h"

#include "config/enums/attr_type.h"
#include "core/refusal.h"
#include "gameplay/interactions/role_interaction_handler.h"
#include "gameplay/items/goods_stack.h"

namespace qelmara {

// Equipping a member with an item that raises one art for good. The item is used up.
class EquipInteractionHandler final : public IRoleInteractionHandler {
 public:
  struct EquipEffect {
    cfg::AttrType Attr = cfg::AttrType::None;
    int Delta = 0;
  };

  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  static constexpr char UnavailableTip[] = "缺乏装备";
  std::string GetUnavailableTip() const override { return UnavailableTip; }
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

  // Nothing for an item that is no equipment.
  static std::optional<EquipEffect> TryGetEquipEffect(int templateId);

 private:
  // Why the picked stack cannot be put on.
  static Refusal PickedEquipRefusal(const GoodsStack* stack);
  static bool OnEquipSelected(RoleId actorId, RoleId targetId, const std::vector<ItemUnitId>& picked,
                              const RoleInteractionExecuteContext& context);
};

}  // namespace qelmara
