#pragma once

#include <string>

namespace qelmara {

namespace cfg {
struct InternalPost;
}

// What the caravan sums over the posts, without knowing them.
class IAutoTradeFreightBonus {
 public:
  virtual ~IAutoTradeFreightBonus() = default;
  virtual int GetFreightCapacityBonus() const = 0;
};

class IAutoTradeSafetyBonus {
 public:
  virtual ~IAutoTradeSafetyBonus() = default;
  // In basis points.
  virtual int GetSafetyRateBpBonus() const = 0;
};

// One household post of the player's family: its texts and what its holders achieve. Stateless.
class DomesticStaffPostBase {
 public:
  virtual ~DomesticStaffPostBase() = default;

  virtual int PostId() const = 0;
  virtual std::string DisplayName() const;
  virtual std::string Description() const;
  virtual std::string BuildProgressText() const = 0;
  virtual std::string BuildEffectText() const = 0;

  const cfg::InternalPost* Cfg() const;
};

// The holders' summed contribution must reach a target set for each family level.
class DomesticStaffThresholdPostBase : public DomesticStaffPostBase {
 public:
  // The effect of the household posts that keep the members' favour.
  static constexpr char FavorUpText[] = "玩家家族成员好感+5";
  static constexpr char FavorDownText[] = "玩家家族成员好感-5";

  virtual std::string ProgressName() const = 0;
  virtual std::string BuildMetEffectText() const = 0;
  virtual std::string BuildUnmetEffectText() const = 0;

  std::string BuildProgressText() const override;
  std::string BuildEffectText() const override;
  std::string BuildEffectTextWhen(bool met) const { return met ? BuildMetEffectText() : BuildUnmetEffectText(); }
};

// The holders' summed contribution is a bonus that another feature reads.
class DomesticStaffBonusPostBase : public DomesticStaffPostBase {
 public:
  virtual int ComputeBonusValue() const = 0;
  std::string BuildProgressText() const override;
};

// No number: the screen shows what the post is for.
class DomesticStaffTipPostBase : public DomesticStaffPostBase {
 public:
  std::string BuildProgressText() const override { return {}; }
  std::string BuildEffectText() const override { return Description(); }
};

}  // namespace qelmara
