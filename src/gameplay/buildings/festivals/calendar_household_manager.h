#pragma once

#include <memory>
#include "core/hooks.h"
#include "core/singleton.h"
#include "gameplay/items/item_counts.h"
#include "messages/fwd.h"

namespace qelmara {

namespace cfg {
struct CalendarFestival;
}

class Family;

// The household demand changed: a festival was drawn or acknowledged, or the shrine's offering moved.
struct CalendarHouseholdChangedEvent {};

// The year's festival and what it adds to the household's demand. A festival counts only once the player has
// acknowledged it, and its demand is fixed at that moment.
class CalendarHouseholdManager : public Singleton<CalendarHouseholdManager>,
                                 public IGameInit,
                                 public IGameTurn,
                                 public ISave {
 public:
  CalendarHouseholdManager();
  ~CalendarHouseholdManager();

  void GameInit() override { TryDrawForCurrentTurn(); }
  void GameTurnStart() override { TryDrawForCurrentTurn(); }
  void GameTurnEnd() override {}
  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;

  void TryDrawForCurrentTurn();
  // 0 when no festival fits the turn.
  static int RollFestivalId(int turn);

  const msg::CalendarYearState& yearState() const { return *yearState_; }
  int CurrentFestivalId() const;
  bool HasPendingAcknowledge() const;
  bool HasAcknowledgedExtraDemand() const;
  // Null without a festival or its row.
  const cfg::CalendarFestival* GetCurrentFestivalConfig() const;
  // With the preview flag, an unacknowledged festival shows what it would ask today.
  ItemCounts GetExtraDemandMap(bool preview) const;
  ItemCounts GetPlayerTotalHouseholdDemand(const Family* family) const;
  bool TryAcknowledge();

  static int GetMemberCount();
  static ItemCounts ComputeExtraDemandMap(const cfg::CalendarFestival* festival, int memberCount);

 private:
  void PublishChanged() const;

  std::unique_ptr<msg::CalendarYearState> yearState_;
};

}  // namespace qelmara
