#pragma once

#include <utility>
#include <vector>

#include "base/signal.h"
#include "core/hooks.h"
#include "core/singleton.h"
#include "core/turn/game_turn_event.h"

namespace qelmara {

// Owns the year and advances it.
class GameTurnManager : public Singleton<GameTurnManager>, public ISave {
 public:
  // What a year's advance needs from the layers above. An empty step is skipped.
  struct Host {
    Action playTurnAnimation;
    Action beginNewYearBrief;
    Action saveCurrentSlot;
  };

  // The yearly managers, in the order they run.
  void Init(std::vector<IGameTurn*> gameTurnList) { gameTurnList_ = std::move(gameTurnList); }
  Host& host() { return host_; }

  int currentTurn() const { return currentTurn_; }
  void SetTurn(int turn);

  // Runs a whole year and saves it. What a step throws reaches the caller, and nothing is saved then.
  void NextTurn();
  bool isAdvancing() const { return isAdvancing_; }

  void Save(msg::GameMainData& data) override;
  void Load(msg::GameMainData& data) override;

 private:
  void RunYear();

  std::vector<IGameTurn*> gameTurnList_;
  Host host_;
  int currentTurn_ = 0;
  bool isAdvancing_ = false;
};

inline int CurrentTurn() { return GameTurnManager::Instance().currentTurn(); }

}  // namespace qelmara
