#pragma once

#include <string>
#include <vector>

#include "base/ids.h"
#include "core/refusal.h"
#include "gameplay/items/goods_stack.h"
#include "gameplay/marriage/propose_marriage_deposit.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

class RoleBasic;

// What the player puts up to win somebody of another house: for a proposal (with a divination), or to take them as
// a concubine or a male side partner. Points are on a scale of 600, and the offer succeeds when they reach a draw
// from 1 to 600. Each treasure counts, costs and is given back as one unit.
class BetrothalOffer {
 public:
  enum class Kind { Proposal, Concubine, MaleServant };
  enum class Outcome { Refused, Declined, Accepted };

  struct BonusLine {
    std::string label;
    int value = 0;
  };

  static constexpr int ItemSlotLimit = 8;
  static constexpr int MaxSuccessPoints = 600;
  static constexpr int NazhengCap = 900;
  static constexpr int NazhengCapWithYuanbao = 1100;
  static constexpr int CopperPerPoint = 50;
  static constexpr int PointsPerYuanbao = 10;
  static constexpr int ProposalBonusPoints = 300;

  BetrothalOffer(Kind kind, RoleId myRoleId, RoleId targetRoleId, MarriageForm form = MarriageForm::TakeWife);

  Kind kind() const { return kind_; }
  RoleId myRoleId() const { return myRoleId_; }
  RoleId targetRoleId() const { return targetRoleId_; }
  int copperMax() const;
  int yuanbaoMax() const;
  std::string actionTitle() const;

  // The screen opens only while this holds.
  bool IsValid() const;

  // ---- What the player puts up. Amounts are clamped to the sliders' ranges.
  void SetCopper(int copper);
  void SetYuanbao(int yuanbao);
  int copper() const { return copper_; }
  int yuanbao() const { return yuanbao_; }
  // Up to eight stacks; one unit of each is offered.
  void SetGifts(std::vector<ItemUnitId> unitIds);
  const std::vector<ItemUnitId>& gifts() const { return gifts_; }
  void SetDivinationResult(int resultId) { divinationResultId_ = resultId; }
  int divinationResultId() const { return divinationResultId_; }
  bool NeedsDivination() const { return kind_ == Kind::Proposal && divinationResultId_ < 1; }

  // ---- Points
  int CalcNazhengBonus() const;
  // The parts shown, in order.
  std::vector<BonusLine> CalcBonusBreakdown() const;
  // Clamped to the scale, as the bar shows it.
  int CalcShownSuccessPoints() const;
  static std::string FormatBonusValue(int value);
  // What the shown points give: the roll is a number from 1 to 600 that must not pass them.
  static std::string FormatChanceLine(int shownPoints);

  // ---- Committing. Each check shows its own shortage.
  // Why the offer cannot be made yet: a proposal waits for its divination. The screen asks it first.
  Refusal ProposeRefusal() const;
  bool CheckBetrothalEnough() const;
  // The roll, with its consequences: a declined offer charges nothing and sours the target; an accepted proposal
  // leaves a deposit and sets out to fetch the bride; an accepted concubine offer makes the relation at once.
  Outcome Commit();

 private:
  static int PriceToSuccessPoints(int itemId, int count);
  int CalcRawNazhengPoints() const;
  int CalcTotalSuccessPoints() const;
  // Checks every cost before it removes any.
  bool TryConsumeProposeCost() const;
  ProposeMarriageDeposit BuildProposeMarriageDeposit() const;
  const RoleBasic* me() const;
  const RoleBasic* target() const;
  void Decline(const RoleBasic& target) const;
  void Accept(ProposeMarriageDeposit deposit) const;

  Kind kind_;
  RoleId myRoleId_;
  RoleId targetRoleId_;
  MarriageForm form_;
  int copper_ = 0;
  int yuanbao_ = 0;
  std::vector<ItemUnitId> gifts_;
  int divinationResultId_ = 0;
};

}  // namespace qelmara
