#pragma once

#include <vector>

#include "base/ids.h"
#include "base/ordered.h"
#include "core/refusal.h"

namespace qelmara {

namespace cfg {
struct KejuSponsor;
}

// The sponsorships bought for the examinees on their way to the exam. Each examinee takes the plans in the order of
// their ids, one at a time, and each raises the chance to pass until the exam is sat.
class KejuSponsorship {
 public:
  static constexpr char UsedUpTip[] = "已达到最大资助次数";

  // The plans of the table, none bought yet.
  static KejuSponsorship Offered();

  bool hasPlans() const { return !plans_.empty(); }
  // The plan the examinee would buy next; null when none is left.
  const cfg::KejuSponsor* NextPlan(RoleId roleId) const;
  // Charges the next plan's price and adds its chance.
  bool Sponsor(RoleId roleId);
  // The chance in percent that the examinee's sponsorships add.
  int Bonus(RoleId roleId) const;
  const OrderedMap<RoleId, int>& bonusByRole() const { return bonus_; }

 private:
  // With no plans at all it refuses without a word.
  Refusal SponsorRefusal(RoleId roleId) const;

  std::vector<const cfg::KejuSponsor*> plans_;
  OrderedMap<RoleId, int> bought_;
  OrderedMap<RoleId, int> bonus_;
};

}  // namespace qelmara
