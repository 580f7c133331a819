#pragma once

namespace qelmara {

// The rules of vassal clans.
class FamilyVassalHelper {
 public:
  static int SettleAnnualTributeToPlayer();
};

}  // namespace qelmara
