#pragma once

#include <unordered_set>
#include <vector>

#include "base/ids.h"
#include "config/records/item_price.h"
#include "gameplay/roles/queries/role_list_query.h"

namespace qelmara {

namespace cfg {
struct Trait;
}
class RoleBasic;

// Holds one ceremony for everyone who awaits it. A batch is paid for once, before it starts, and each command is true
// when it held at least one ceremony.
class JoyfulNewsOneClickProtocol {
 public:
  static constexpr int MinCountExclusive = 3;

  static bool CanShowOneClick(int operableCount) { return operableCount > MinCountExclusive; }

  // Those of each pending list for whom the ceremony can still be held.
  static std::vector<RoleId> CollectBlessableRoleIds();
  static std::vector<RoleId> CollectDaSanBabyIds();
  static std::vector<RoleId> CollectFortunePickRoleIds();
  static std::vector<RoleId> CollectCrownGiftRoleIds();
  static std::vector<RoleId> CollectUnburiedRoleIds();

  static cfg::ItemPrice GetPerfectBlessCost(int roleCount);
  static bool TryBlessAll(bool isYuanbao);

  static bool TryDaSanAll();

  static bool TryFortunePickAll();

  static bool TryValidateCrownGiftOneClick();
  // The living adults of the family, the ablest in the art that the school trait asks for first.
  static RoleListQueryParam BuildGuestQueryParam(const cfg::Trait* schoolTrait, std::unordered_set<RoleId> excludedIds);
  // The ablest adults, one for each seat up to the first locked one.
  static std::vector<RoleId> BuildOptimalGuestIds(RoleId crownRoleId, const cfg::Trait* schoolTrait);
  static bool TryCrownGiftAll();

  static cfg::ItemPrice GetGrandFuneralCost(int roleCount);
  static bool TryFuneralAll(int funeralLevel);

 private:
  static std::vector<int> BuildAllFortunePickIds();
  // The picks that all of the infant's locks allow, ascending.
  static std::vector<int> BuildUnlockedFortunePickIds(const RoleBasic& role);
  static bool HasFamilyAdultGuest();
};

}  // namespace qelmara
