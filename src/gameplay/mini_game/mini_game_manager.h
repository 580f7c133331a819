#pragma once

#include <cstdint>
#include "core/hooks.h"
#include "core/singleton.h"
#include "messages/economy/mini_game.h"

namespace qelmara {

namespace MiniGameDefines {
// The begging game's row of the mini-game table.
inline constexpr int 乞讨_GAME_ID = 1;
}  // namespace MiniGameDefines

// The begging game's best result, and the market that offers a game this year.
class MiniGameManager : public Singleton<MiniGameManager>, public ISave, public IGameTurn {
 public:
  static int GetBegGameScore(int copper, int yuanbao);

  // Keeps the better game: the higher score, or at an equal score the more yuanbao.
  void TrySaveBegGameScore(int copper, int yuanbao);
  bool MarketHasActiveBegMiniGame(std::int64_t buildUnitId) const;
  void ClearTriggerMarketId() { triggerMarketId_ = 0; }
  // A begging chance has arisen at this market for the rest of the year.
  void SetTriggerMarketId(std::int32_t marketUnitId) { triggerMarketId_ = marketUnitId; }
  // One year in this many, the player's home market offers a game.
  static constexpr int kBegChanceYears = 2;

  std::int32_t triggerMarketId() const { return triggerMarketId_; }
  const msg::BegMiniGame& begMiniGame() const { return begMiniGame_; }

  void GameTurnEnd() override { ClearTriggerMarketId(); }
  // Then grants the new year's chance.
  void GameTurnStart() override;
  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;

 private:
  // Grants this year's chance at the home market, by a stream of the world and the year.
  void TryGrantYearlyBegChance();
  std::int32_t triggerMarketId_ = 0;
  msg::BegMiniGame begMiniGame_;
};

// The player's commands of the mini-games.
class MiniGameProtocol {
 public:
  static constexpr int BegLifeBonusCopper = 100;

  // The copper added for the lives a begging game ended with.
  static int BegLifeBonus(int livesLeft);
  // Closes a begging game: keeps the best, pays what was caught and the bonus for the lives left, and uses up the
  // market's chance. Once for each game; the result screen calls it on its first showing.
  static void SettleBegGame(int copper, int yuanbao, int livesLeft);

 private:
  // The market's chance is used up.
  static void ClearBegMiniGameMarketTrigger();
};

}  // namespace qelmara
