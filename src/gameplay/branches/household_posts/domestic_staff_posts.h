/*
 * Declares one class for each kind of household post, each tied to its id and to the base that
 * decides how its result is shown. Threshold posts compare a total with a target, bonus posts
 * return a number, and the tip post only describes itself. The posts that help the caravan also
 * implement the freight or safety interface, so it can add them up without knowing the classes.
 * Apart from the battle seats, which are told their id and texts when built, the classes hold no
 * data.
 */
#pragma once

#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_post_base.h"

namespace qelmara {

// Keeps the estate clean. Men only.
class HouseServantPost : public DomesticStaffThresholdPostBase {
 public:
  int PostId() const override { return DomesticStaffDefines::PostId_家仆; }
  std::string ProgressName() const override { return "清洁度"; }
  std::string BuildProgressText() const override;
  // Both outcomes use the wording of the shared base, so this post and MaidPost promise the same
  // change in favour.
  std::string BuildMetEffectText() const override { return FavorUpText; }
  std::string BuildUnmetEffectText() const override { return FavorDownText; }
};

// Its summed contribution is the freight capacity itself, so the bonus value and the caravan's
// figure are the same number.
class CoachmanPost : public DomesticStaffBonusPostBase, public IAutoTradeFreightBonus {
 public:
  int PostId() const override { return DomesticStaffDefines::PostId_车夫; }
  int ComputeBonusValue() const override;
  int GetFreightCapacityBonus() const override;
  std::string BuildProgressText() const override;
  std::string BuildEffectText() const override;
};

// Serves the caravan twice: the first contribution is freight capacity, the second is safety.
// ComputeBonusValue reports the freight part alone.
class TradeLeaderPost : public DomesticStaffBonusPostBase, public IAutoTradeFreightBonus, public IAutoTradeSafetyBonus {
 public:
  int PostId() const override { return DomesticStaffDefines::PostId_商运领队; }
  int ComputeBonusValue() const override;
  int GetFreightCapacityBonus() const override;
  int GetSafetyRateBpBonus() const override;
  std::string BuildProgressText() const override;
  std::string BuildEffectText() const override;
};

// Adds safety but no freight. Its bonus value is in basis points, the same unit the safety
// interface asks for.
class EscortPost : public DomesticStaffBonusPostBase, public IAutoTradeSafetyBonus {
 public:
  int PostId() const override { return DomesticStaffDefines::PostId_趟子手; }
  int ComputeBonusValue() const override;
  int GetSafetyRateBpBonus() const override;
  std::string BuildProgressText() const override;
  std::string BuildEffectText() const override;
};

// Stationed at a rival clan; the duty is always locked.
class EnvoyPost : public DomesticStaffBonusPostBase {
 public:
  int PostId() const override { return DomesticStaffDefines::PostId_使者; }
  int ComputeBonusValue() const override;
  std::string BuildProgressText() const override;
  std::string BuildEffectText() const override;
};

// A seat of the clan's battles (the general, the vanguard): it names who fights, and adds no bonus.
class WarSeatPost : public DomesticStaffBonusPostBase {
 public:
  // Keeps the two pointers without copying the text, so both strings must outlive the handler.
  // String literals do.
  WarSeatPost(int postId, const char* seat, const char* effect) : postId_(postId), seat_(seat), effect_(effect) {}
  int PostId() const override { return postId_; }
  int ComputeBonusValue() const override { return 0; }
  std::string BuildProgressText() const override;
  std::string BuildEffectText() const override { return effect_; }

 private:
  int postId_;
  const char* seat_;
  const char* effect_;
};

// The bonus value is only what the holders add to the troop cap; the base figure is not in it.
class RecruiterPost : public DomesticStaffBonusPostBase {
 public:
  int PostId() const override { return DomesticStaffDefines::PostId_募兵; }
  int ComputeBonusValue() const override;
  std::string BuildProgressText() const override;
  std::string BuildEffectText() const override;
};

// Like the recruiter, its bonus value leaves out the base figure, here that of the troops'
// recovery.
class DrillMasterPost : public DomesticStaffBonusPostBase {
 public:
  int PostId() const override { return DomesticStaffDefines::PostId_教习; }
  int ComputeBonusValue() const override;
  std::string BuildProgressText() const override;
  std::string BuildEffectText() const override;
};

// The bonus value is the number of percentage points taken off truancy, kept positive.
class PageBoyPost : public DomesticStaffBonusPostBase {
 public:
  int PostId() const override { return DomesticStaffDefines::PostId_书童; }
  int ComputeBonusValue() const override;
  std::string BuildProgressText() const override;
  std::string BuildEffectText() const override;
};

// Looks after the household's comfort. Women only.
class MaidPost : public DomesticStaffThresholdPostBase {
 public:
  int PostId() const override { return DomesticStaffDefines::PostId_丫鬟; }
  std::string ProgressName() const override { return "细心度"; }
  std::string BuildProgressText() const override;
  std::string BuildMetEffectText() const override { return FavorUpText; }
  std::string BuildUnmetEffectText() const override { return FavorDownText; }
};

// Never the leader; the duty is always locked.
class ButlerPost : public DomesticStaffTipPostBase {
 public:
  // The id is all it needs: the base leaves the progress empty and shows the config description as
  // the effect.
  int PostId() const override { return DomesticStaffDefines::PostId_管家; }
};

}  // namespace qelmara
