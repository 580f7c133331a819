#pragma once

#include <google/protobuf/repeated_ptr_field.h>
#include "core/hooks.h"
#include "core/singleton.h"
#include "messages/economy/roaming_merchant.h"

namespace qelmara {

struct RoamingMerchantEvent {
  enum class EventType { VisitClicked = 0, PresenceChanged = 1, SoldUIOpened = 2 };

  EventType eventType = EventType::VisitClicked;
};

using RoamingMerchantShelf = google::protobuf::RepeatedPtrField<msg::RoamingMerchantShopSlot>;

// The merchant who visits in some years: whether he is here, his two shelves, and the year's one sale.
class RoamingMerchantManager : public Singleton<RoamingMerchantManager>,
                               public ISave,
                               public IGameTurn,
                               public IGameInit {
 public:
  bool IsPresent() const { return Module().is_present(); }
  // Here, and nothing sold to him or broken off this year.
  bool CanSellThisTurn() const;
  const RoamingMerchantShelf& CopperSlots() const { return Module().copper_slots(); }
  const RoamingMerchantShelf& YuanbaoSlots() const { return Module().yuanbao_slots(); }
  int LastSellTurn() const { return Module().last_sell_turn(); }
  bool CanShowVisitTip() const;
  // Here this year, and its sell screen not opened yet.
  bool NeedShowSoldUIRedDot() const;
  void MarkSoldUIOpenedThisTurn();
  void SetVisitClicked();

  // Made empty when there is none.
  msg::RoamingMerchantModule& Module() const;

  void GameInit() override;
  void GameTurnStart() override;
  void GameTurnEnd() override {}
  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;
  // Decides the loaded year, which needs that save's turn, so it runs once every section has loaded.
  void RecoverAfterLoad();

 private:
  void ResolveVisitForCurrentTurn();

  mutable std::unique_ptr<msg::RoamingMerchantModule> module_;
};

}  // namespace qelmara
