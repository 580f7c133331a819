#pragma once

#include <optional>
#include <string>

#include "base/ids.h"
#include "base/signal.h"
#include "config/records/item_price.h"
#include "gameplay/marriage/matchmaking/marry_match_info.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

class RoleBasic;

// The commands that make and end unions. One that names nobody known does nothing.
class MarryProtocol {
 public:
  static constexpr const char* NoMatchmakingLeftTip = "今岁红线已用尽，请重置机缘或静候新岁";
  static constexpr const char* CannotTakeConcubineTip = "当前无法纳侧室";
  static constexpr const char* CannotWedTip = "双方已无法结亲";
  static constexpr const char* ConcubineSlotsFullTip = "侧室栏位已满";

  // ---- Matchmaking
  // Counts a use; whether one is left is for the caller to ask. Family 0 is none in particular.
  static bool StartMatchmaking(RoleId roleId, FamilyId targetNpcFamilyId);
  static bool StartConcubineMatchmaking(RoleId roleId);
  // Buys back this year's uses; false, with the item check's offer, when the price is not held.
  static bool ResetMatchmaking();
  // Charges for another list of candidates.
  static bool ResetMatchMarry();

  // ---- Weddings
  static void PrepareAndOpenMarryUI(RoleId myRoleId, MarryMatchInfoPtr matchInfo, MarriageForm form,
                                    bool partnerIsExisting);
  static void PrepareAndOpenMarryUI(RoleId myRoleId, RoleId partnerRoleId, MarriageForm form);
  // The player's wedding, with the tier's cost and rewards.
  static void Marry(int tierId, RoleId myRoleId, MarryMatchInfoPtr matchInfo);
  // Where every road to a wedding ends. It tests nothing: the caller has made sure that both can marry.
  static void CompletePrimaryMarriage(RoleBasic& roleA, RoleBasic& roleB, MarriageForm form);

  // ---- Concubines. Sex, age, kinship and betrothal are for the caller to test.
  static bool TakeConcubine(RoleId masterRoleId, MarryMatchInfoPtr matchInfo);
  static bool TakeConcubineFromExistingRole(RoleId masterRoleId, RoleId partnerRoleId,
                                            MarryMatchInfoPtr matchInfo = nullptr);

  // ---- Divorce. Nobody changes family.
  static void Divorce(RoleId roleId);
  static void DivorceSidePartnership(RoleId sideSubjectId);

  static std::string BuildLeaveFamilyConfirmContent(const RoleBasic& myRole, const RoleBasic* targetRole);
  static void GrantBridePrice(const RoleBasic* myRole, const RoleBasic* targetRole, Action onConfirmed);

  // Only for the deposit's own couple, unless an id is 0.
  static bool RefundProposeMarriageDeposit(RoleId newPersonId1, RoleId newPersonId2);

 private:
  static void CompleteConcubineRelation(RoleBasic& master, RoleBasic& partner, FamilyId originFamilyId);
  // The rest of the concubine's old family resents it.
  static void ApplyConcubineTakenFavorEffect(const RoleBasic& partner, FamilyId originFamilyId);
  // ---- What the family is paid for a member who marries out
  static std::optional<cfg::ItemPrice> ResolveBridePrice(const RoleBasic* myRole, const RoleBasic* targetRole);
  static void CompleteConcubineRelationAndShowSuccess(RoleBasic& master, RoleBasic& partner, FamilyId originFamilyId,
                                                      MarryMatchInfoPtr matchInfo);
  static MarryMatchInfoPtr WrapExistingRole(const RoleBasic& role);
};

}  // namespace qelmara
