#pragma once

#include <span>

#include "base/ids.h"
#include "core/refusal.h"

namespace qelmara {

namespace cfg {
struct Trait;
}

// The commands of the coming-of-age ceremony.
class CrownGiftProtocol {
 public:
  static constexpr char NoGuestTip[] = "需要至少1位正宾才能开始赐冠哦";

  // Turns the school trait into an education trait. Able guests raise the floor of the roll for its quality.
  static void GiftCrown(RoleId roleId, std::span<const RoleId> guestIds);
  // Why a seat cannot be bought now; a seat already held or not in the table refuses without a word.
  static Refusal UnlockSeatRefusal(int seatId);
  static bool UnlockCappingCeremony(int seatId);
  // Undoes a crowning, for a price. Without `cachedSchoolTrait` the trait to restore is derived.
  static bool RewindCrown(RoleId roleId, const cfg::Trait* cachedSchoolTrait = nullptr);
};

}  // namespace qelmara
