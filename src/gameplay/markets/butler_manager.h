#pragma once

#include <vector>

#include "base/ids.h"
#include "core/singleton.h"
#include "messages/butler.h"

namespace qelmara {

// The butler's office: petitions, training rosters and the caravan.
class ButlerManager : public Singleton<ButlerManager> {
 public:
  std::vector<RoleId> socialTrainRoleIds() const;
  std::vector<RoleId> homeRestRoleIds() const;
  int GetHomeRestTotalAnnualCost() const;
  std::vector<msg::ButlerRequest> requests() const;
  std::vector<msg::FocusTrainEntry> focusTrainEntries() const;
  bool HasOuterMarriageBless(RoleId roleId) const;
  // A petition to read that is not done yet.
  bool HasUnreadPetitions() const;
  // The caravan is on its way with more than it can carry.
  bool HasOverloadedAutoTradeInTransit() const;
  // What the butler's red dots ask.
  bool NeedShowRequestRedDot() const;
  bool NeedShowAppointTradeLeaderRedDot() const;
  bool NeedShowVacantDutyRedDot() const;
  bool NeedShowAutoTradeDepartRedDot() const;
  bool NeedShowAutoTradeClaimRedDot() const;
};

}  // namespace qelmara
