/*
 * Keeps the begging game's record and decides each year whether the home market offers a game. The
 * market id is the shared state: zero means no offer, a turn's start may set it, and settling a
 * game or ending the turn clears it. Both the record and the offer are saved, so an open offer
 * survives a reload.
 */
#include "gameplay/mini_game/mini_game_manager.h"

#include "base/rounding.h"
#include "config/tables/tb_trade_area.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/markets/trade/trade_component.h"
#include "messages/save/main.h"

namespace qelmara {

int MiniGameManager::GetBegGameScore(int copper, int yuanbao) {
  // The sum is made in 64 bits and clamped to int at the end. For example, 50 copper and 3 yuanbao
  // score 350.
  return SaturateToInt(std::int64_t{copper} + std::int64_t{yuanbao} * 100);
}

void MiniGameManager::TrySaveBegGameScore(int copper, int yuanbao) {
  const int score = GetBegGameScore(copper, yuanbao);
  const int best = GetBegGameScore(begMiniGame_.history_tongbi_max(), begMiniGame_.history_yuanbao_max());
  // A record of 100 copper and 1 yuanbao scores 200; a game with 2 yuanbao alone also scores 200
  // and replaces it. A full tie keeps the old record.
  if (score < best || (score == best && yuanbao <= begMiniGame_.history_yuanbao_max())) return;
  begMiniGame_.set_history_tongbi_max(copper);
  begMiniGame_.set_history_yuanbao_max(yuanbao);
}

bool MiniGameManager::MarketHasActiveBegMiniGame(std::int64_t buildUnitId) const {
  // The zero test keeps a building id of 0 from matching when there is no offer.
  return triggerMarketId_ != 0 && triggerMarketId_ == buildUnitId;
}

void MiniGameManager::GameTurnStart() {
  // Cleared first because the grant can return early without setting anything.
  ClearTriggerMarketId();
  TryGrantYearlyBegChance();
}

void MiniGameManager::TryGrantYearlyBegChance() {
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return;
  const cfg::TradeArea* area = TradeComponent::GetTradeAreaByPos(family->centerPos());
  if (area == nullptr) return;
  const BuildBasic* market = BuildManager::Instance().GetBuild(area->MarketId);
  if (market == nullptr || !market->IsConstructionComplete()) return;
  // The draw comes from a stream derived for this turn, apart from the shared one.
  RngScope stream = GameRng::Derive(RngChannel::讨讨乐, CurrentTurn());
  if (stream.Next(0, kBegChanceYears) == 0) SetTriggerMarketId(static_cast<std::int32_t>(area->MarketId));
}

void MiniGameManager::Load(msg::GameMainData& data) {
  const msg::MiniGameModule& module = data.mini_game_module();
  begMiniGame_ = module.beg_game();
  triggerMarketId_ = module.trigger_market_id();
}

void MiniGameManager::Save(msg::GameMainData& data) {
  msg::MiniGameModule& module = *data.mutable_mini_game_module();
  *module.mutable_beg_game() = begMiniGame_;
  module.set_trigger_market_id(triggerMarketId_);
}

// Three lives give 300 copper; a product too large for int is clamped.
int MiniGameProtocol::BegLifeBonus(int livesLeft) { return SaturatingMultiply(livesLeft, BegLifeBonusCopper); }

void MiniGameProtocol::SettleBegGame(int copper, int yuanbao, int livesLeft) {
  // The record counts only what was caught, without the bonus for lives.
  MiniGameManager::Instance().TrySaveBegGameScore(copper, yuanbao);
  const auto pay = [](int itemId, int count) {
    if (count == 0) return;
    ItemProtocol::AddItem(itemId, count);
    ShowTips("获得" + cfg::ItemPrice{itemId, count}.GetText());
  };
  pay(GlobalDefines::item_元宝_ID, yuanbao);
  // Bonus and catch are paid as one sum: 250 copper with 3 lives pays 550.
  pay(GlobalDefines::item_铜币_ID, SaturatingAdd(copper, BegLifeBonus(livesLeft)));
  ClearBegMiniGameMarketTrigger();
  PlayRewardSound();
}

void MiniGameProtocol::ClearBegMiniGameMarketTrigger() {
  MiniGameManager& manager = MiniGameManager::Instance();
  if (manager.triggerMarketId() != 0) manager.ClearTriggerMarketId();
}

}  // namespace qelmara
