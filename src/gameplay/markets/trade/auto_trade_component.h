#pragma once

#include <string>
#include <vector>

#include "base/ids.h"
#include "messages/economy/butler.h"

namespace qelmara {

// The rules of the butler's trade caravan, and its goods shelf. The shelf only reserves goods still in the bags; it
// is not saved. Capacity and safety come from the household posts and are read afresh at every use.
class AutoTradeComponent {
 public:
  static constexpr int TravelYears = 3;
  static constexpr int BaseSafetyFreePieces = 1;
  static constexpr int BaseSafetyPenaltyBpPerExtra = 500;

  enum class TripPhase { NoLeader = 0, Idle = 1, InTransit = 2, Arrived = 3 };

  struct FillCandidate {
    int templateId = 0;
    int remain = 0;
    // The best unit sale price over all trade areas.
    int value = 0;
  };

  using Cargo = std::vector<msg::AutoTradeCargoItem>;

  // One item template id per slot, 0 for an empty one.
  const std::vector<int>& ShelfSlots() const { return shelfSlots_; }

  // ---- The posts
  static int GetFreightCapacity();
  static int GetSafetyRateBp(int cargoPieces);
  // Of the trip, by its pieces at departure; of the shelf without one.
  int GetSafetyRateBp(const msg::AutoTradeTrip* trip) const;
  static RoleId GetTradeLeaderRoleId();
  static bool HasTradeLeader() { return GetTradeLeaderRoleId() != 0; }
  static TripPhase GetPhase(const msg::AutoTradeTrip* trip);

  // ---- The shelf
  int CountFilledShelf() const;
  void SyncShelfCapacity();
  void ClearShelf();
  int CountShelfReserved(int templateId) const;
  bool TrySetShelfSlot(int index, int templateId);
  // Later slots move up; an empty slot is appended.
  bool TryClearShelfSlot(int index);
  int AutoFillShelf();
  // Lets go of the slots of goods the bags no longer hold, the last first, as goods handed over for an order; how many.
  int ReleaseUnheldShelfSlots();
  Cargo BuildCargoFromShelf() const;

  static Cargo CargoOf(const msg::AutoTradeTrip& trip);
  static int CountCargoPieces(const Cargo& cargo);
  static int CalcCargoIncome(const Cargo& cargo, int areaId);
  // Among equal incomes the first area wins.
  static bool TryPickBestMarket(const Cargo& cargo, int& areaId, int& income);
  static std::string GetAreaName(int areaId);

  // ---- Texts
  static std::string FormatPreviewText(int areaId, int income);
  static std::string FormatTransitText(const msg::AutoTradeTrip* trip);
  static std::string FormatArrivedText(const msg::AutoTradeTrip* trip);

  // ---- The road
  static std::vector<int> ExpandCargoToSlots(const Cargo& cargo);
  static int RollHazardDropCount();
  static int RemoveRandomCargoPieces(msg::AutoTradeTrip* trip, int want);

 private:
  std::vector<FillCandidate> BuildFillCandidates() const;
  static int GetBonusSafetyRateBp();
  static int CalcBaseSafetyRateBp(int cargoPieces);
  // ---- Markets
  static int EvalBestUnitSellPrice(int templateId);
  static int EvalUnitSellAtArea(int templateId, int areaId);
  std::vector<int> shelfSlots_;
};

}  // namespace qelmara
