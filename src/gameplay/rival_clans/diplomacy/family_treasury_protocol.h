#pragma once

#include <functional>
#include <span>

#include "base/ids.h"
#include "config/enums/item_type.h"

namespace qelmara {

class Family;
class FamilyNpcInteract;

// Each rival clan's inner treasury: a shelf of items drawn from a weighted pool every ten years, which the player
// redeems with the clan's grace.
class FamilyTreasuryProtocol {
 public:
  static constexpr int RefreshIntervalYears = 10;

  // Opens the bags on one bag type, for the offer to make room.
  static void SetOpenInventory(std::function<void(cfg::ItemType)> open);

  static void EnsureAllRefreshed();
  // A year below 1 means the current turn.
  static void EnsureRefreshed(Family* clan, int year);
  static int GetGraceCost(int itemId);
  static int SumGraceCost(std::span<const int> itemIds);
  static bool TryRedeem(FamilyId familyId, std::span<const int> itemIds, std::function<void()> onSuccess);
  // A rival clan whose shelf holds the item now and whose grace toward us is at least minGrace, or 0: the news sends
  // the player there. Only a clan whose land touches ours when the player must raise the grace first, since an envoy
  // goes to no other.
  static FamilyId FindClanHolding(int itemId, int minGrace, bool landNearbyOnly = false);

 private:
  static bool NeedsRefresh(int lastRefreshYear, int currentYear);
  static void RerollSlots(Family* clan, int year);
  // 0 when nothing can be drawn.
  static int RollPoolItemId();
  static bool CanRemoveAllFromShelf(const FamilyNpcInteract& npc, std::span<const int> itemIds);
  static bool TryRemoveFromShelf(FamilyNpcInteract& npc, std::span<const int> itemIds);
};

}  // namespace qelmara
