#pragma once

#include <optional>
#include <vector>

#include "base/ids.h"
#include "base/ordered.h"

namespace qelmara {

// The commands of the examination.
class KejuProtocol {
 public:
  // Pays the travel fee for the examinees still able to go and opens the readiness screen.
  static bool OpenKejuReadyAfterPayTravelFee(const std::vector<RoleId>& roleIds, bool isCivil);
  // Keeps, in order, the living who are not of the servant house.
  static std::vector<RoleId> FilterAliveExamRoles(const std::vector<RoleId>& roleIds);
  // Rolls each examinee against base plus bonus; those who pass enter office at the ninth rank.
  static bool ExecuteExam(const std::vector<RoleId>& roleIds, bool isCivil,
                          const OrderedMap<RoleId, int>* bonusByRole = nullptr);
};

}  // namespace qelmara
