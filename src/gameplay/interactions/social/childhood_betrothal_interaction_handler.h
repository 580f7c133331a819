#pragma once

#include <string>

#include "base/ids.h"
#include "config/records/item_price.h"
#include "gameplay/interactions/role_interaction_handler.h"
#include "gameplay/roles/queries/role_list_query.h"

namespace qelmara {

// Betrothing a child of another clan to a child of the player's. The child's parents decide.
class ChildhoodBetrothalInteractionHandler final : public IRoleInteractionHandler {
 public:
  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  std::string GetCooldownTip() const override { return "本回合已向此人提议定亲"; }
  static constexpr char UnavailableTip[] = "本家族没有适合定亲的孩童";
  std::string GetUnavailableTip() const override { return UnavailableTip; }
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

 private:
  static bool IsEligibleTarget(const RoleBasic* target);

  // Unbetrothed children of the other sex, youngest first, close kin left out.
  static RoleListQueryParam BuildMyFamilyChildQuery(const RoleBasic& target);
  // 0 to 100.
  static int CalcBetrothalSuccessRate(const RoleBasic* target, int bonus);
  static RoleBasic* GetLivingParent(RoleId parentId);
  static bool IsEligibleMyChild(const RoleBasic* member, const RoleBasic* target);
  // The picked child, before the two offers are shown.
  static bool OnChildPicked(RoleId targetId, RoleId memberId, const RoleInteractionExecuteContext& context);
  static bool TryPropose(RoleId targetId, RoleId memberId, cfg::ItemPrice price, int bonus,
                         const RoleInteractionExecuteContext& context);
};

}  // namespace qelmara
