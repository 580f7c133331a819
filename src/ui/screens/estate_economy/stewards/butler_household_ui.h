#pragma once

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "gameplay/markets/trade/auto_trade_component.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class HouseholdCaravanGoodsBoxView;

struct ButlerHouseholdUIParam {};

// The household page of the steward's office: the duty seats, the refugees at the gate and the trade caravan.
class ButlerHouseholdUI : public UIScreen<ButlerHouseholdUI> {
 public:
  std::optional<Rect> TryGetRecruitRefugeeButtonRect() const;

 private:
  void RefreshContent();

  void RefreshRefugeeButton();

  void OnInit() override;
  void OnShow() override { RefreshContent(); }
  void RefreshDutyInfo();
  void RefreshLeaderAndStats();
  void RefreshIdleGoods();
  static constexpr int kShelfRowsInView = 2;
  bool ShowFirstOrderPiece();
  int LowestStartRow(int columns) const;
  void KeepLoadedInView();
  bool IsForAnOrder(int templateId) const;
  void RefreshPreview();
  static std::string LoadedText(AutoTradeComponent::Cargo cargo);
  void RefreshTransitGoods(bool inTransit);
  void RenderGoodsBox(HouseholdCaravanGoodsBoxView& box, int index);
  void OnFillSlotClick();
  void OnAutoFill();
  void OnDepart();
  // The departure's own question, with the market and the estimate.
  void ConfirmDepart();
  void OnClaim();
  void OnReassignDuties();
  // What the player must do himself about the steward's seat, which the pass leaves alone; empty while one serves.
  static std::string StewardSeatNote();
  // What the pass left empty for the wages, which a player pressing for every seat would not guess; empty for none.
  static std::string WageNote(int seats);
  void OnRecruitRefugees();
  void OnLeaderClick();

  std::vector<int> goodsDisplayIds_;
  int goodsDangerFromIndex_ = INT_MAX;
  std::vector<int> goodsForOrders_;
  bool goodsCanFill_ = false;
  // The reseating empties every seat before it fills them again: a refresh between would trim the caravan's shelf to
  // the freight of the few seats still held, and the loaded goods would fall off it.
  bool reseating_ = false;
};

}  // namespace qelmara
