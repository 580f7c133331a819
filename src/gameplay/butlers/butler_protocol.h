#pragma once

#include <string>
#include <vector>

#include "base/ids.h"
#include "config/enums/attr_type.h"
#include "core/refusal.h"
#include "gameplay/roles/role_types.h"
#include "messages/economy/butler.h"

namespace qelmara {

namespace cfg {
struct RefugeeHousehold;
}
class RoleBasic;

// Copper and family influence that social-training reports win or lose, summed before they are paid.
struct SocialTrainRewardDelta {
  int CopperLost = 0;
  int CopperGain = 0;
  int PrestigeLost = 0;
  int PrestigeGain = 0;
};

// One art of one member moved by a letter read.
struct SocialTrainArtChange {
  RoleId roleId = 0;
  cfg::AttrType art = cfg::AttrType::None;
  int delta = 0;
};

// The petitions read at once, and the sums that were paid for them. The arts are listed too, since a letter read in a
// batch is never shown, and a member's art that fell by it would fall with nothing saying why.
struct SocialTrainReadBatchResult : SocialTrainRewardDelta {
  int Count = 0;
  std::vector<SocialTrainArtChange> Arts;
};

// The butler's commands. A refusal returns false and changes nothing; only the two tips for minors are shown here.
class ButlerProtocol {
 public:
  // ---- The yearly steps of the office
  static void TryRollAnnualRefugeeTeam();
  static void TryAnnualButlerDutyAssign();

  // ---- Seats the player gives by hand. The steward deals every unlocked seat again each spring, so his letter names
  // the player's own picks that he moved, and the pickers warn of it while he serves.
  static void NoteHandPick(RoleId roleId);
  // Empty while no steward serves.
  static std::string HandPickReassignNote();
  // Told when the player empties a seat himself, since the steward fills it again next spring and an empty seat cannot
  // be locked; a servant's says how to keep his wage off. Empty while none serves.
  static std::string EmptiedSeatNote(const RoleBasic* holder);
  // Told when a dealing of the seats leaves the recruiters able to keep fewer troops than the clan has: the excess is
  // disbanded at the year's end, and a dealing by talent can put lesser horsemen there. Empty when nothing is lost.
  static std::string TroopLossNote(int capBefore);

  // ---- Duties. Each clear is harmless when the member holds nothing here.
  static void ClearOtherDutiesBeforeButlerAssign(RoleBasic* role);
  static void ClearFocusTrainHeldByRole(RoleId roleId);
  static void ClearSocialTrainHeldByRole(RoleId roleId);
  static void ClearHomeRestHeldByRole(RoleId roleId);
  static void RemoveRequestsHeldByRole(RoleId roleId);

  // ---- Refugee teams
  // Why no refugee household can join now: the servant households are full. The screen asks it first.
  static Refusal SettleRefugeeRefusal();
  // Null, with its refusal shown, when the table offers none.
  static const cfg::RefugeeHousehold* TryPickRefugeeHousehold();
  static bool TrySettleRefugeeHousehold(int householdId, int& memberCount, std::string& householdSurname);
  static bool TryDismissRefugeeTeam();
  static bool TryBuyRefugeeTeamWithYuanbao();

  // ---- Petitions
  static bool TryRegisterOuterMarriageBless(RoleId roleId, MarriageForm form);
  static bool TryFulfillOuterMarriageSilent(RoleId roleId);
  static void SettlePendingNoneActionRequests();
  static void ClearAllRequests();
  // The request is matched by content, since screens hold copies of the list.
  static bool TryApproveRequest(const msg::ButlerRequest* request);
  static bool TryReadRequest(const msg::ButlerRequest* request);
  static SocialTrainReadBatchResult ReadAllUnreadRequests();

  // ---- Focus training
  static bool TryAddFocusTrain(RoleId roleId, cfg::AttrType attr);
  static bool TryRemoveFocusTrain(RoleId roleId);
  static bool TryReplaceFocusTrain(RoleId oldRoleId, RoleId newRoleId);
  static bool TryCycleFocusTrainAttr(RoleId roleId);
  static void ApplyFocusTrainGrowth();

  // ---- Social training
  static bool TryAddSocialTrain(RoleId roleId, bool allowReplace);
  static bool TryRemoveSocialTrain(RoleId roleId);
  // The members sent, or called back.
  // Why nobody can be sent to social training at once: no idle adult of the family. The screen asks it first.
  static Refusal ArrangeIdleRefusal();
  // The members sent; when none, its refusal is shown.
  static int AutoArrangeIdleToSocialTrain();
  static int AutoCancelAllSocialTrain();
  // `resting` are the outcomes of last year's matters for the head's word, which are not put to him again this year.
  static void RollAndRegisterSocialTrainPetitions(const std::vector<int>& resting = {});

  // ---- Home rest
  static constexpr char MinorHomeRestTip[] = "未成年不可安排家居静养";
  static bool TryAddHomeRest(RoleId roleId, bool allowReplace);
  static bool TryRemoveHomeRest(RoleId roleId);
  // The copper charged.
  static int SettleHomeRestAnnualCost();

  // ---- The caravan
  // The empty places of the shelf, brought up to the current capacity first.
  static int FreeShelfPlaces();
  // Why no goods can be put on the shelf: it is full. The screen asks it before its goods picker.
  static Refusal FillShelfRefusal();
  static bool TryFillShelfSlot(int slotIndex, int templateId);
  static bool TryClearShelfSlot(int slotIndex);
  // The pieces placed; when none, its refusal is shown.
  static int AutoFillShelf();
  // The goods on the shelf that an open order asks for and that the bag would no longer hold enough of once the
  // caravan set out, with the first order that asks for each: "胭脂米（贡米入京）"; empty when there are none.
  static std::string OrderGoodsOnTheShelf();
  // The same goods' template ids, which the shelf marks.
  static std::vector<int> OrderGoodIdsOnTheShelf();
  // Why the caravan cannot set out: its shelf, brought up to the current capacity first, holds nothing.
  static Refusal DepartAutoTradeRefusal();
  static bool TryDepartAutoTrade();
  static bool TryClaimAutoTradeIncome(int& income);
  static void SettleAutoTradeTransitYearEnd();
  // The warning for moving the role to another duty (targetPostId when it is a household post) while the caravan is
  // on the road and the role carries part of its freight: the pieces it would then shed at the year's end. Empty when
  // it sheds none that it would not shed anyway.
  static std::string CaravanLossOnMove(const RoleBasic& role, int targetPostId = 0);

  static void PublishSocialTrainChanged();
  static void PublishHomeRestChanged();

 private:
  static bool TrySetFocusTrainAttr(RoleId roleId, cfg::AttrType attr);
  static bool TryApplySocialTrainReward(const msg::ButlerRequest* request);
  static bool TryAccumulateSocialTrainReward(const msg::ButlerRequest* request, SocialTrainRewardDelta& delta);
  static void ApplySocialTrainRewardDelta(const SocialTrainRewardDelta& delta);
  static void PublishRequestChanged();
  static void PublishFocusTrainChanged();
  static void PublishAutoTradeChanged();
  static void PublishRefugeeTeamChanged();
};

}  // namespace qelmara
