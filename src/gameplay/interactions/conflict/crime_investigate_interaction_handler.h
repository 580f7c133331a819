#pragma once

#include <optional>
#include <string>

#include "base/ids.h"
#include "config/records/item_price.h"
#include "core/refusal.h"
#include "gameplay/interactions/role_interaction_handler.h"

namespace qelmara {

// The clan's officials dig into somebody's misdeeds. Proven crimes make an attack or an expulsion blameless.
class CrimeInvestigateInteractionHandler final : public IRoleInteractionHandler {
 public:
  static constexpr const char* NoOfficialTip = "本族无人在朝为官，难以展开调查。";
  static constexpr const char* SuccessNotifyContent = "此人祸国殃民，其罪证已然查实，望早日除去此害，以安民心。";
  static constexpr const char* FailTip = "未找到此人的犯罪证据。";

  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  std::string GetCooldownTip() const override { return "此人已有案底可查，不宜再查。"; }
  std::string GetUnavailableTip() const override { return NoOfficialTip; }
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

  static bool HasMyFamilyOfficial();

 private:
  static bool RollSuccess(int rate);

  // Family 0 is the player's.
  static int CalcSuccessRate(FamilyId familyId);
  // Why the main role cannot have the target investigated.
  static Refusal InvestigateRefusal(const RoleBasic* target);
  static bool TryInvestigate(RoleId targetId, std::optional<cfg::ItemPrice> price, bool forceSuccess,
                             const RoleInteractionExecuteContext& context);
};

}  // namespace qelmara
