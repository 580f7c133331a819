#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/ids.h"
#include "base/ordered.h"
#include "config/enums/attr_type.h"

namespace qelmara {

class Family;
class RoleBasic;

// The butler staffs the family's seats by talent: every free adult is taken off the seats that may be reassigned,
// then each seat, the weightiest first, goes to the member best in its art. Who is left goes into social training.
// A greedy pass; no search over combinations is made. The butler raises the servants' wages only out of half of what
// the year's ledger has left over: a household that balanced before the pass still balances after it.
class DutyOptimalAssign {
 public:
  struct AssignSlot {
    int AuthorityWeight = 0;
    // Collection order; breaks ties between equal weights.
    int SortKey = 0;
    // None or All: no preference.
    cfg::AttrType AttrType = cfg::AttrType::None;
    std::optional<bool> RequireMale;
    bool ExcludeServant = false;
    // What a servant would draw a year in the seat.
    int ServantWage = 0;
    // Whether the seat's work is there to be done; asked as it is dealt, since a heavier seat dealt before it (the
    // caravan's leader) may open it. None: always.
    std::function<bool()> HasWork;
    std::function<bool(RoleId)> Appoint;
  };

  struct Result {
    int appointed = 0;
    int socialTrain = 0;
    bool changed = false;
    // Seats left empty only because the servant who could take one would draw more than the year spares.
    int leftForWages = 0;
  };

  static Result Run();
  // Of the player's family; 0 without one.
  static int CountUnfilledSeats();
  // The player's family when none is given.
  static bool HasLivingButler(const Family* family = nullptr);

  // ---- Steps of Run
  using DutySnapshot = std::vector<std::pair<RoleId, std::string>>;

 private:
  // In this order; each seat's sort key is its place in the list.
  static std::vector<AssignSlot> CollectSlots(Family& family);

  static int CountUnfilled(Family& family);
  static DutySnapshot SnapshotDuties(const Family& family);
  static std::string DutySignature(const RoleBasic& role);
  static bool DutySnapshotsEqual(const DutySnapshot& a, const DutySnapshot& b);
  static std::vector<RoleBasic*> CollectPool(const Family& family);
  static void ClearAutoDuties(const std::vector<RoleBasic*>& pool);
  static void CollectOfficeSlots(Family& family, std::vector<AssignSlot>& slots);
  static void CollectResearcherSlots(Family& family, std::vector<AssignSlot>& slots);
  static void CollectStewardSlots(Family& family, std::vector<AssignSlot>& slots);
  static void CollectTeacherSlots(Family& family, std::vector<AssignSlot>& slots);
  static void CollectInternalPostSlots(Family& family, std::vector<AssignSlot>& slots);
  // The wage each servant of the pool drew before the pass, and what the year's ledger leaves for raising them.
  struct ServantPay {
    OrderedMap<RoleId, int> before;
    int room = 0;
    // What seating the member would add to the wages; 0 for one of the clan.
    int RaiseFor(RoleId roleId, const AssignSlot& slot) const;
  };
  static ServantPay CollectServantPay(const std::vector<RoleBasic*>& pool);
  static int FindBestIndex(const std::vector<RoleBasic*>& pool, const AssignSlot& slot, const ServantPay& pay);
  static bool IsLivingLockedRole(RoleId roleId);
  static bool TryAppointSteward(BuildUnitId buildUnitId, RoleId roleId);
};

}  // namespace qelmara
