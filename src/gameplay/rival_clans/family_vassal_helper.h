#pragma once

#include <vector>

namespace qelmara {

class Family;

// The rules of vassal clans.
class FamilyVassalHelper {
 public:
  static int SettleAnnualTributeToPlayer();
  static bool IsVassalOfPlayer(const Family* family);
  static std::vector<Family*> CollectPlayerVassals();
  static int GetAnnualTributeCopper(const Family* vassal);
};

}  // namespace qelmara
