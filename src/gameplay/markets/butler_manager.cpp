/*
 * Answers questions about the butler's office with fixed values: each query calls Unbuilt with a
 * feature label, then returns an empty list, zero or false. No state is read or kept, so calls may
 * come in any order.
 */
#include "gameplay/markets/butler_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

std::vector<RoleId> ButlerManager::socialTrainRoleIds() const {
  Unbuilt("social training");
  return {};
}

std::vector<RoleId> ButlerManager::homeRestRoleIds() const {
  Unbuilt("home rest");
  return {};
}

// Zero agrees with the empty list from homeRestRoleIds.
int ButlerManager::GetHomeRestTotalAnnualCost() const {
  Unbuilt("home rest");
  return 0;
}

std::vector<msg::FocusTrainEntry> ButlerManager::focusTrainEntries() const {
  Unbuilt("focus training");
  return {};
}

std::vector<msg::ButlerRequest> ButlerManager::requests() const {
  Unbuilt("petitions");
  return {};
}

// The role is unnamed because the answer does not depend on it.
bool ButlerManager::HasOuterMarriageBless(RoleId) const {
  Unbuilt("petitions");
  return false;
}

bool ButlerManager::HasUnreadPetitions() const {
  Unbuilt("petitions");
  return false;
}

bool ButlerManager::HasOverloadedAutoTradeInTransit() const {
  Unbuilt("caravans");
  return false;
}

// Answers on its own, without consulting requests or HasUnreadPetitions.
bool ButlerManager::NeedShowRequestRedDot() const {
  Unbuilt("petitions");
  return false;
}

bool ButlerManager::NeedShowAppointTradeLeaderRedDot() const {
  Unbuilt("caravans");
  return false;
}

bool ButlerManager::NeedShowVacantDutyRedDot() const {
  Unbuilt("butler duties");
  return false;
}

bool ButlerManager::NeedShowAutoTradeDepartRedDot() const {
  Unbuilt("caravans");
  return false;
}

bool ButlerManager::NeedShowAutoTradeClaimRedDot() const {
  Unbuilt("caravans");
  return false;
}

}  // namespace qelmara
