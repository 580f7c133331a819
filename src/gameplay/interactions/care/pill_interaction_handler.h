#pragma once

#include <optional>
#include <string>
#include <vector>
#include "base/ids.h"

#include "core/refusal.h"
#include "gameplay/interactions/role_interaction_handler.h"
#include "gameplay/items/goods_stack.h"

namespace qelmara {

// Giving a member of the clan a pill from the store. The same pill works once while its flag lasts.
class PillInteractionHandler final : public IRoleInteractionHandler {
 public:
  struct PillEffect {
    int FlagId = 0;
    int ChronicleVariant = 0;
    int LifespanDelta = 0;
  };

  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  static constexpr char CooldownTip[] = "已服用过该丹药";
  std::string GetCooldownTip() const override { return CooldownTip; }
  static constexpr char UnavailableTip[] = "缺乏丹药";
  std::string GetUnavailableTip() const override { return UnavailableTip; }
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

  static PillEffect SixArts(int flagId, int chronicleVariant) { return {flagId, chronicleVariant, 0}; }

  // The names of the longevity pills that the role may still take, weakest first: each works once in a life.
  static std::vector<std::string> LongevityPillsLeft(const RoleBasic& role);
  // Their item ids, in the same order.
  static std::vector<int> LongevityPillIdsLeft(const RoleBasic& role);
  // The same for the pills already taken.
  static std::vector<std::string> LongevityPillsTaken(const RoleBasic& role);
  static bool IsPill(int templateId) { return TryGetPillEffect(templateId).has_value(); }
  // Whether the role may take this pill now: it is one and its flag is not on him.
  static bool MayTake(const RoleBasic& role, int templateId);

 private:
  // Nothing for an item that is no pill.
  static std::optional<PillEffect> TryGetPillEffect(int templateId);
  // Why the target cannot take the picked stack.
  static Refusal PickedPillRefusal(const RoleBasic* target, const GoodsStack* stack);
  static bool OnPillSelected(RoleId actorId, RoleId targetId, const std::vector<ItemUnitId>& picked,
                             const RoleInteractionExecuteContext& context);
};

}  // namespace qelmara
