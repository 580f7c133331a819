#pragma once

#include <optional>
#include "base/ids.h"
#include "core/hooks.h"
#include "core/singleton.h"
#include "messages/economy/trade.h"

namespace qelmara {

// The state of every market, and the round of its seasons.
class TradeManager : public Singleton<TradeManager>, public ISave, public IGameInit, public IGameTurn {
 public:
  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;
  void GameInit() override;
  void GameTurnEnd() override;
  void GameTurnStart() override;

  msg::TradeModule& Module();
  int SeasonStartTurnIndex() const { return module_ ? module_->season_start_turn_index() : 0; }

  // Each may answer null. Goods last only until the next season.
  msg::TradeAreaInfo* GetAreaInfo(int areaId);
  msg::TradeGoodsState* GetGoodsState(int areaId, int itemId);

  // Gives a save that lacked its trade section a first season. Runs once every manager has loaded, since a
  // season needs the turn, the clans and the random stream of that save.
  void RecoverAfterLoad();

 private:
  void RefreshAllSeasons(int turn);
  // Gives each trade area an empty entry when there is no state yet. It starts no season.
  void EnsureModule();

  std::optional<msg::TradeModule> module_;
  bool needsFirstSeason_ = false;
};

}  // namespace qelmara
