#pragma once

#include <optional>
#include <vector>

#include "base/ids.h"
#include "base/ordered.h"
#include "config/records/item_price.h"
#include "core/refusal.h"

namespace qelmara {

// The commands of the examination.
class KejuProtocol {
 public:
  // The quota of the player family's level; 0 without one.
  static int ExamineeLimit();
  // Why one more cannot be picked when `count` are picked already.
  static Refusal PickRefusal(int count);
  // Why these cannot be sent; the selection screen asks it before it closes.
  static Refusal SendRefusal(const std::vector<RoleId>& roleIds, bool isCivil);
  // Why the examination cannot start with these; the readiness screen asks it before it closes.
  static Refusal StartRefusal(const std::vector<RoleId>& roleIds, bool isCivil);
  // What the road to the examination costs for this many examinees.
  static cfg::ItemPrice TravelFee(int examineeCount);
  // Pays the travel fee for the examinees still able to go and opens the readiness screen.
  static bool OpenKejuReadyAfterPayTravelFee(const std::vector<RoleId>& roleIds, bool isCivil);
  // Keeps, in order, the living who are not of the servant house.
  static std::vector<RoleId> FilterAliveExamRoles(const std::vector<RoleId>& roleIds);
  // The chance the readiness screen shows and the examination rolls against: base plus bonus, within 0 to 100.
  static int ListingChance(bool isCivil, RoleId roleId, int bonus);
  // Rolls each examinee against base plus bonus; those who pass enter office at the ninth rank.
  static bool ExecuteExam(const std::vector<RoleId>& roleIds, bool isCivil,
                          const OrderedMap<RoleId, int>* bonusByRole = nullptr);
};

}  // namespace qelmara
