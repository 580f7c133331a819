#pragma once

#include <string>

#include "base/ids.h"

namespace qelmara {

enum class OfficialType;

// The commands on court offices. Each publishes its CourtEvent only when it happened.
class CourtProtocol {
 public:
  static void AddOfficial(RoleId roleId, OfficialType type, int rank);
  static bool SetOfficialRank(RoleId roleId, int rank);
  // Pays the donation and hands back the flattery line it earns.
  static bool DonateTask(RoleId roleId, int donateId, std::string& flatterText);
};

}  // namespace qelmara
