#pragma once

#include <string>

#include "base/ids.h"
#include "gameplay/marriage/interactions/role_interaction_handler.h"

namespace qelmara {

// The interactions of the person sheet and the interaction menu, by id, with the checks that they share.
class RoleInteractionComponent {
 public:
  // Ids of the interactions that other features name.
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

  IRoleInteractionHandler* GetHandler(int interactionId) const;
  // Beyond greeting and insulting, which the sheet shows itself.
  bool HasAnyVisibleMoreInteraction(const RoleBasic* actor, const RoleBasic* target) const;
  bool IsInteractionGrayed(const RoleBasic* target, int interactionId) const;
  std::string TryGetClickBlockTip(const RoleBasic* actor, const RoleBasic* target, int interactionId) const;
  // True only when the interaction started; its dialogs may still be cancelled.
  bool TryExecute(RoleBasic* actor, RoleBasic* target, int interactionId,
                  const RoleInteractionExecuteContext& context = {});
};

}  // namespace qelmara
