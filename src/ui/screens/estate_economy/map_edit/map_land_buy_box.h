#pragma once

#include "base/cell.h"
#include "base/ids.h"
#include "views/map_land_buy_box_view.h"

namespace qelmara {

// The price of one cell that the family can buy. Its button asks before it buys.
class MapLandBuyBox : public MapLandBuyBoxView {
 public:
  using MapLandBuyBoxView::MapLandBuyBoxView;

  void OnInit() override;

  FamilyId familyId = 0;
  Cell buyPos;

 private:
  void BuyLane() const;
};

}  // namespace qelmara
