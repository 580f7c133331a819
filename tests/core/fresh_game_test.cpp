#include <gmock/gmock.h>

#include <string>

#include "base/game_reset.h"
#include "base/routines/frame_clock.h"
#include "base/routines/routine.h"
#include "config/tables/tb_item.h"
#include "core/event_manager.h"
#include "core/singleton.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

std::string destroyed;

class Ledger : public Singleton<Ledger> {
 public:
  ~Ledger() { destroyed += "ledger "; }
  int copper = 0;
};

// Made after the ledger, and uses it to the last.
class Steward : public Singleton<Steward> {
 public:
  Steward() : ledger_(Ledger::Instance()) {}
  ~Steward() { destroyed += "steward(" + std::to_string(ledger_.copper) + ") "; }

 private:
  Ledger& ledger_;
  Subscription heard_ = Subscribe<int>([](int) {});
};

int timesWorkedOut = 0;

int& WorkedOut() {
  static PerGame<int> value([] { return ++timesWorkedOut; });
  return value.get();
}

bool pending = false;
const ForgetWithGame forgetPending([] { pending = false; });

Routine WaitAFrame(bool& resumed) {
  co_await NextFrame();
  resumed = true;
}

// What one game leaves behind must not reach the next, or a test passes only when it runs first.
TEST(FreshGame, LeavesNothingOfTheLastGameBehind) {
  EventManager::Instance().Init();
  Ledger::Instance().copper = 500;
  Steward::Instance();
  destroyed.clear();
  SetRows<cfg::TbItem>({{.Id = 1, .Name = "铜币"}});
  bool ticked = false;
  const Subscription tick = FrameClock::OnUpdate([&ticked] { ticked = true; });
  FrameClock::Step();
  bool resumed = false;
  StartRoutine(WaitAFrame(resumed));
  const int firstValue = WorkedOut();
  EXPECT_EQ(WorkedOut(), firstValue);
  pending = true;
  ticked = false;

  ForgetGame();

  // The last game's managers are gone, or their world would stay in memory; the latest made first.
  EXPECT_EQ(destroyed, "steward(500) ledger ");
  EXPECT_EQ(Ledger::Instance().copper, 0);
  EXPECT_TRUE(Table<cfg::TbItem>().DataList().empty());
  EXPECT_EQ(FrameClock::frameCount(), 0);
  EXPECT_FALSE(pending);
  EXPECT_EQ(WorkedOut(), firstValue + 1);
  FrameClock::Step();
  EXPECT_FALSE(ticked);
  EXPECT_FALSE(resumed);
}

}  // namespace
}  // namespace qelmara
