/*
 * Holds one betrothal offer while its screen is open and redraws the money, gifts, bonuses and
 * odds as the player edits it. A derived screen calls InitOffer once, ShowOffer on each show and
 * CloseOffer on close, and supplies RefreshAll for its own layout. The shared state is offer_,
 * which is empty outside a valid showing. Sliders and the item picker write into it and then
 * refresh; Propose hands a copy of it to Commit. The refresh methods dereference offer_ without a
 * check, so they must run only while it is set.
 */
#pragma once

#include <fmt/format.h>

#include <optional>
#include <vector>

#include "base/rounding.h"
#include "config/enums/item_type.h"
#include "core/notify/notify_manager.h"
#include "gameplay/items/queries/item_select_query.h"
#include "gameplay/marriage/proposal/betrothal_offer.h"
#include "ui/framework/ui_screen.h"
#include "ui/screens/estate_economy/items/item_box.h"
#include "ui/screens/estate_economy/items/item_select_ui.h"
#include "ui/screens/estate_economy/summary/summary_main_ui.h"

namespace qelmara {

// What the proposal and the concubine offer share: the money sliders, the gift slots, the points and the roll. The
// rules are the offer's; this only shows them.
template <typename Self>
class BetrothalOfferScreen : public UIScreen<Self> {
 protected:
  static constexpr float kProgressSeconds = 3;

  void InitOffer() {
    auto& view = this->uiView();
    view.btnpClose.OnClick([this] { this->Close(); });
    view.slider铜币聘礼.SetWholeNumbers(true);
    view.slider元宝聘礼.SetWholeNumbers(true);
    view.slider成功率.SetRange(0, BetrothalOffer::MaxSuccessPoints);
    view.slider成功率.SetInteractable(false);
    // Slider values are floats, so they are rounded to whole coins before they reach the offer.
    // The guard drops a change that arrives while no offer is held.
    view.slider铜币聘礼.OnValueChanged([this](float value) {
      if (!offer_) return;
      offer_->SetCopper(RoundToInt(value));
      RefreshMoney();
    });
    view.slider元宝聘礼.OnValueChanged([this](float value) {
      if (!offer_) return;
      offer_->SetYuanbao(RoundToInt(value));
      RefreshMoney();
    });
  }

  // False when the offer cannot be made, and the screen has closed.
  bool ShowOffer(BetrothalOffer offer) {
    // The offer is stored before it is validated; a refused one is cleared again before Close, so
    // nothing can act on it. On false the caller must stop at once, as offer_ is empty.
    offer_ = std::move(offer);
    if (!offer_->IsValid()) {
      offer_.reset();
      this->Close();
      return false;
    }
    auto& view = this->uiView();
    view.slider铜币聘礼.SetRange(0, static_cast<float>(offer_->copperMax()));
    view.slider元宝聘礼.SetRange(0, static_cast<float>(offer_->yuanbaoMax()));
    // Both sliders start from zero without raising their change handlers, which would redraw the
    // texts before the derived screen has done its first full refresh.
    view.slider铜币聘礼.SetValueWithoutNotify(0);
    view.slider元宝聘礼.SetValueWithoutNotify(0);
    return true;
  }

  void CloseOffer() {
    offer_.reset();
    this->uiView().slider铜币聘礼.SetValueWithoutNotify(0);
    this->uiView().slider元宝聘礼.SetValueWithoutNotify(0);
  }

  // Money affects the bonus lines and the success points as well as its own texts, so the three
  // are redrawn together. The gift slots are left alone, since a slider move does not change them.
  void RefreshMoney() {
    RefreshBetrothalText();
    RefreshBonusList();
    RefreshSuccessRate();
  }

  void RefreshBetrothalText() {
    auto& view = this->uiView();
    view.textp铜币聘礼.SetText(offer_->copper());
    view.textp元宝聘礼.SetText(offer_->yuanbao());
    view.textp纳征加点.SetText(BetrothalOffer::FormatBonusValue(offer_->CalcNazhengBonus()));
  }

  void RefreshItems() {
    auto& view = this->uiView();
    const std::vector<ItemUnitId>& gifts = offer_->gifts();
    // Slots past the end of the gift list are emptied and turned into add slots: with one gift,
    // index 0 shows it and index 1 onwards offer to add. Filled and empty slots open the same
    // picker. The gifts reference is used only while filling; the click handler captures just the
    // screen.
    view.goItemBox.Fill(BetrothalOffer::ItemSlotLimit, [this, &gifts](ItemBox& slot, int index) {
      if (index < static_cast<int>(gifts.size())) {
        slot.ForceRefresh(gifts[index]);
      } else {
        slot.ForceRefresh(0);
        slot.SetAdd();
      }
      slot.SetBtnClickEvent([this] { OnItemSlotClick(); });
    });
  }

  void RefreshBonusList() {
    this->uiView().goProposeMarriageBonusBox.Fill(
        offer_->CalcBonusBreakdown(), [](auto& line, const BetrothalOffer::BonusLine& bonus) {
          line.textp加成原因.SetText(bonus.label);
          line.textp加成数值.SetText(BetrothalOffer::FormatBonusValue(bonus.value));
        });
  }

  void RefreshSuccessRate() {
    const int shown = offer_->CalcShownSuccessPoints();
    auto& view = this->uiView();
    view.textp成功率.SetText(
        fmt::format("<color=#a94333>{}</color><size=30>/{}", shown, BetrothalOffer::MaxSuccessPoints));
    // Set without notifying because this slider is a display, not an input; it shows the same
    // number as the text beside it.
    view.slider成功率.SetValueWithoutNotify(static_cast<float>(shown));
    view.textp成算说明.SetText(BetrothalOffer::FormatChanceLine(shown));
  }

  void OnItemSlotClick() {
    if (!offer_) return;
    // With nothing to pick, the player is offered the market instead of an empty picker.
    if (!ItemSelectQuery::HasSelectableGoods(cfg::ItemType::珍品, cfg::ItemSubType::None)) {
      NotifyManager::Instance().Notify("提示", "暂无珍品，是否前往市场购买？", [] {
        UIManager::Instance().Show<SummaryMainUI>({.uiDefines = UIDefines::SummaryMarketUI});
      });
      return;
    }
    // The picker receives the current gifts and the slot limit. Its result replaces the whole gift
    // list, and the offer may have been dropped by the time it arrives, hence the check in the
    // callback.
    UIManager::Instance().Show<ItemSelectUI>({.itemType = cfg::ItemType::珍品,
                                              .selectUidList = offer_->gifts(),
                                              .selectLimit = BetrothalOffer::ItemSlotLimit,
                                              .onClose = [this](const std::vector<ItemUnitId>& picked) {
                                                if (!offer_) return;
                                                offer_->SetGifts(picked);
                                                RefreshAll();
                                              }});
  }

  // Asks, waits out the progress, and rolls. The offer's checks run again at each step.
  void Propose(const std::string& question, const std::string& progressTitle) {
    // The caller must have checked that offer_ is set, since this first test dereferences it. The
    // later callbacks test it again because the screen can close while the question or the
    // progress is up.
    if (!offer_->CheckBetrothalEnough()) return;
    NotifyManager::Instance().Notify("提示", question, [this, progressTitle] {
      if (!offer_ || !offer_->CheckBetrothalEnough()) return;
      NotifyManager::Instance().ShowProgress(progressTitle, kProgressSeconds, [this] {
        if (!offer_) return;
        // Close leads to CloseOffer, which empties offer_, so the offer is copied out first and
        // committed from the local copy.
        BetrothalOffer offer = *offer_;
        this->Close();
        offer.Commit();
      });
    });
  }

  virtual void RefreshAll() = 0;

  std::optional<BetrothalOffer> offer_;
};

}  // namespace qelmara
