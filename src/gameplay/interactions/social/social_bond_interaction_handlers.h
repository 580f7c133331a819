/*
 * Declares three social interactions between an actor and a target behind one handler interface:
 * befriending, taking a secret lover and breaking up. The first two share a shape: separate tests
 * for the target and for a clan member, a query built from the target, and a static attempt that
 * works on role ids. Breaking up has none of these helpers and goes through the interface alone.
 */
#pragma once

#include <optional>
#include <string>

#include "base/ids.h"
#include "config/records/item_price.h"
#include "gameplay/interactions/role_interaction_handler.h"
#include "gameplay/roles/queries/role_list_query.h"

namespace qelmara {

// A member of the clan offers friendship to the target. The target's favour sways the answer.
class FriendInteractionHandler final : public IRoleInteractionHandler {
 public:
  static constexpr int RateFactor = 80;
  static constexpr int PaidBonus = 100;

  int InteractionId() const override;
  // Takes pointers where Execute takes references, so a caller needs both roles in hand before it
  // may execute.
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  std::string GetCooldownTip() const override { return "本回合已向此人提议结友"; }
  static constexpr char UnavailableTip[] = "本家族没有适合结友的对象";
  std::string GetUnavailableTip() const override { return UnavailableTip; }
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

  // Public here, while the secret lover's counterpart is private, so code outside the handler can
  // build the same list. It depends on the target alone, not on the actor.
  static RoleListQueryParam BuildMyFamilyFriendQuery(const RoleBasic& target);

 private:
  static bool IsEligibleTarget(const RoleBasic* actor, const RoleBasic* target);
  static bool IsEligibleMyMember(const RoleBasic* member, const RoleBasic* target);

  // Static and keyed by ids, so an attempt holds no handler state and no role reference. The price
  // is optional, and the bonus is passed apart from it rather than derived from its presence.
  static bool TryMakeFriend(RoleId targetId, RoleId memberId, std::optional<cfg::ItemPrice> price, int bonus,
                            const RoleInteractionExecuteContext& context);
};

// A member of the clan and the target become secret lovers, if the target is willing.
class SecretLoverInteractionHandler final : public IRoleInteractionHandler {
 public:
  static constexpr int RateFactor = 60;
  static constexpr int PaidBonus = 100;

  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  std::string GetCooldownTip() const override { return "本回合已向此人提议结暗侣"; }
  static constexpr char UnavailableTip[] = "本家族没有适合结暗侣的对象";
  std::string GetUnavailableTip() const override { return UnavailableTip; }
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;

 private:
  static bool IsEligibleTarget(const RoleBasic* actor, const RoleBasic* target);
  static bool IsEligibleMyMember(const RoleBasic* member, const RoleBasic* target);

  static RoleListQueryParam BuildMyFamilySecretLoverQuery(const RoleBasic& target);
  static bool TryMakeSecretLover(RoleId targetId, RoleId memberId, std::optional<cfg::ItemPrice> price, int bonus,
                                 const RoleInteractionExecuteContext& context);
};

// The main role ends its own secret affair with the target, who resents it.
class BreakUpInteractionHandler final : public IRoleInteractionHandler {
 public:
  // Overrides neither tip, so the cooldown and unavailable texts are whatever the base class
  // gives.
  int InteractionId() const override;
  bool CanShow(const RoleBasic* actor, const RoleBasic* target) const override;
  bool Execute(RoleBasic& actor, RoleBasic& target, const RoleInteractionExecuteContext& context) override;
};

}  // namespace qelmara
