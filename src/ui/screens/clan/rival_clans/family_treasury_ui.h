#pragma once

#include <cstdint>
#include <vector>

#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class Family;
struct FamilyTreasuryBuyBoxView;
struct FamilyTreasuryReturnBoxView;

struct FamilyTreasuryUIParam {
  std::int64_t familyId = 0;
};

// A rival clan's inner treasury: the player picks items off its shelf and redeems them with the clan's grace. The
// picks live only here.
class FamilyTreasuryUI : public UIScreen<FamilyTreasuryUI> {
 public:
 private:
  // Cheapest first, then by id.
  static void SortAvailableByGraceCost(std::vector<int>& itemIds);

  void OnInit() override;
  void OnShow() override;
  void RebuildAvailableFromShelf(const Family& clan);
  void RefreshContent();
  template <typename Box>
  void RenderItemBox(Box& box, int itemId);
  bool IsPicked(int availableIndex) const;
  // Picks the item on that row of the shelf, or puts it back when it is picked.
  void OnSelectClick(int index);
  void OnReturnClick(int index);
  void OnRedeemClick();
  void OnRedeemed();

  FamilyId familyId_ = 0;
  std::vector<int> availableItemIds_;
  std::vector<int> selectedItemIds_;
  // The shelf row of each picked item, in picking order.
  std::vector<int> pickedFrom_;
};

}  // namespace qelmara
