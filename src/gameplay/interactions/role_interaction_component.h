#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/ids.h"
#include "core/refusal.h"
#include "gameplay/interactions/role_interaction_handler.h"

namespace qelmara {

namespace cfg {
struct RoleInteraction;
}

// The interactions of the person sheet and the interaction menu, by id, with the checks and the completion step that
// they share. The row of an interaction links its action points, a favour source and the flag that is its cooldown.
class RoleInteractionComponent {
 public:
  // Ids of the interactions that other features name.
  static constexpr int GenericMarriageCheck = 0;
  static constexpr int Greet = 1;
  static constexpr int Insult = 2;
  static constexpr int ProposeMarriage = 3;
  static constexpr int Attack = 4;
  static constexpr int TakeFemaleConcubine = 5;
  static constexpr int TakeMaleServant = 6;
  static constexpr int Gift = 7;
  static constexpr int ChildhoodBetrothal = 8;
  static constexpr int BloodKinship = 9;
  static constexpr int AdoptBaby = 10;
  static constexpr int Poison = 11;
  static constexpr int Pill = 12;
  static constexpr int Friend = 13;
  static constexpr int SecretLover = 14;
  static constexpr int CatchAffair = 15;
  static constexpr int ForcedDivorce = 16;
  static constexpr int PromoteConcubine = 17;
  static constexpr int Equip = 18;
  static constexpr int Expel = 19;
  static constexpr int CrimeInvestigate = 20;
  static constexpr int RevealBloodKinship = 21;
  static constexpr int Medical = 22;
  static constexpr int StartCelibacy = 23;
  static constexpr int EndCelibacy = 24;
  static constexpr int BreakUp = 25;
  static constexpr int Teach = 26;

  RoleInteractionComponent();
  ~RoleInteractionComponent();
  RoleInteractionComponent(const RoleInteractionComponent&) = delete;
  RoleInteractionComponent& operator=(const RoleInteractionComponent&) = delete;

  // Replaces a handler of the same id.
  void Register(std::unique_ptr<IRoleInteractionHandler> handler);
  IRoleInteractionHandler* GetHandler(int interactionId) const;
  // Beyond greeting and insulting, which the sheet shows itself.
  bool HasAnyVisibleMoreInteraction(const RoleBasic* actor, const RoleBasic* target) const;

  bool IsOnCooldown(const RoleBasic* target, int interactionId) const;
  bool IsInteractionGrayed(const RoleBasic* target, int interactionId) const;

  // Speaks for itself when it answers false.
  bool TryCheckApEnough(int interactionId) const;
  void ConsumeAp(int interactionId) const;
  std::string BuildCostApConfirmSuffix(int interactionId) const;
  std::string BuildConfirmMessage(int interactionId, std::string_view actionMessage) const;
  void ApplyConfigEffects(RoleId targetRoleId, const cfg::RoleInteraction& row) const;

  // The completion step's checks, showing the same tips, without charging anything. For the handlers that must know
  // before they start an event that cannot be taken back.
  bool CanCompleteInteraction(RoleId targetRoleId, int interactionId) const;
  // Checks again, then charges the action points and applies the row's favour source and flag.
  bool TryCompleteInteraction(RoleId targetRoleId, int interactionId) const;

  static constexpr char WeddingInProgressTip[] = "此人正在筹备婚礼";

  // Id 0 asks it of either side of a planned match.
  static Refusal ChildhoodBetrothalRefusal(const RoleBasic* role, int interactionId);
  // A hidden or cooling interaction whose handler words no tip is refused without a word.
  Refusal ClickRefusal(const RoleBasic* actor, const RoleBasic* target, int interactionId) const;
  // True only when the interaction started; its dialogs may still be cancelled.
  bool TryExecute(RoleBasic* actor, RoleBasic* target, int interactionId,
                  const RoleInteractionExecuteContext& context = {});

 private:
  int GetCostAp(int interactionId) const;
  static Refusal WeddingInProgressRefusal(const RoleBasic* target, int interactionId);
  static bool IsWeddingBlockedInteraction(int interactionId);
  std::map<int, std::unique_ptr<IRoleInteractionHandler>> handlers_;
};

// The registry of the role manager.
RoleInteractionComponent& RoleInteractions();

}  // namespace qelmara
