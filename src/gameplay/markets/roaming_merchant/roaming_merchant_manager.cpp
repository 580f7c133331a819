/*
 * Decides once a turn whether the merchant is here, and keeps that answer, his shelves and the
 * turn of the last sale in one saved message. Starting a game, starting a turn and recovering
 * after a load all go through the same decision, then stock or empty the shelves to match. Sales
 * and opened screens are recorded as turn numbers, so they lapse by themselves when the turn moves
 * on.
 */
#include "gameplay/markets/roaming_merchant/roaming_merchant_manager.h"

#include "base/diagnostics/log.h"
#include "core/event_manager.h"
#include "core/preferences.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_component.h"
#include "messages/save/main.h"

namespace qelmara {

// Const readers may come before any load, so the message is made on first use; that is why the
// pointer is mutable.
msg::RoamingMerchantModule& RoamingMerchantManager::Module() const {
  if (!module_) module_ = std::make_unique<msg::RoamingMerchantModule>();
  return *module_;
}

bool RoamingMerchantManager::CanSellThisTurn() const {
  return IsPresent() && Module().last_sell_turn() != CurrentTurn();
}

bool RoamingMerchantManager::CanShowVisitTip() const { return RoamingMerchantComponent::CanShowSellTip(); }

bool RoamingMerchantManager::NeedShowSoldUIRedDot() const {
  return IsPresent() && Module().sold_ui_opened_turn() != CurrentTurn();
}

void RoamingMerchantManager::MarkSoldUIOpenedThisTurn() {
  // Returning early keeps the event to one per turn, however often the screen is opened.
  if (Module().sold_ui_opened_turn() == CurrentTurn()) return;
  Module().set_sold_ui_opened_turn(CurrentTurn());
  Publish(RoamingMerchantEvent{RoamingMerchantEvent::EventType::SoldUIOpened});
}

void RoamingMerchantManager::SetVisitClicked() {
  Preferences::Instance().SetInt(RoamingMerchantComponent::ClickedKey(CurrentTurn()), 1);
  Publish(RoamingMerchantEvent{RoamingMerchantEvent::EventType::VisitClicked});
}

void RoamingMerchantManager::ResolveVisitForCurrentTurn() {
  msg::RoamingMerchantModule& module = Module();
  const int turn = CurrentTurn();
  if (turn < 1) {
    module.set_is_present(false);
    module.set_visit_roll_turn(turn);
    return;
  }
  // Needed for more than saving work. A visit in turn 5 sets the last visit to 5, and a second
  // roll in turn 5 would see zero years gone by and send him away.
  if (turn == module.visit_roll_turn()) return;
  const bool present = RoamingMerchantComponent::RollPresence(module.last_visit_turn(), turn);
  module.set_is_present(present);
  module.set_visit_roll_turn(turn);
  if (present) module.set_last_visit_turn(turn);
}

void RoamingMerchantManager::GameInit() {
  ResolveVisitForCurrentTurn();
  // Shelves that already hold slots are left alone, because restocking would wipe their sold
  // marks.
  if (IsPresent() && CopperSlots().empty() && YuanbaoSlots().empty())
    RoamingMerchantComponent::RefreshBuyShop(&Module());
}

void RoamingMerchantManager::GameTurnStart() {
  ResolveVisitForCurrentTurn();
  if (IsPresent()) {
    RoamingMerchantComponent::RefreshBuyShop(&Module());
    JoyfulNewsManager::Instance().TryAddRoamingMerchantBrief();
  } else {
    Module().clear_copper_slots();
    Module().clear_yuanbao_slots();
  }
  // Published whether he came or not, so listeners also learn that he has left.
  Publish(RoamingMerchantEvent{RoamingMerchantEvent::EventType::PresenceChanged});
}

void RoamingMerchantManager::Load(msg::GameMainData& data) {
  if (data.has_roaming_merchant_module()) {
    module_ = std::make_unique<msg::RoamingMerchantModule>(data.roaming_merchant_module());
  } else {
    LogError("[RoamingMerchantManager] Load 失败：RoamingMerchantModule 为 null");
    module_ = std::make_unique<msg::RoamingMerchantModule>();
    // Creates the absent section in the loaded data too, so it exists there from now on.
    data.mutable_roaming_merchant_module();
  }
}

void RoamingMerchantManager::RecoverAfterLoad() {
  ResolveVisitForCurrentTurn();
  if (!IsPresent()) {
    Module().clear_copper_slots();
    Module().clear_yuanbao_slots();
  } else if (CopperSlots().empty() && YuanbaoSlots().empty()) {
    RoamingMerchantComponent::RefreshBuyShop(&Module());
  }
}

void RoamingMerchantManager::Save(msg::GameMainData& data) {
  // With no message made yet, the section in the data is left as it was.
  if (module_) *data.mutable_roaming_merchant_module() = *module_;
}

}  // namespace qelmara
