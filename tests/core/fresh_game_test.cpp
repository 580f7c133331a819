#include <gmock/gmock.h>

#include "base/game_reset.h"
#include "base/routines/frame_clock.h"
#include "base/routines/routine.h"
#include "config/tables/tb_item.h"
#include "core/singleton.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

class Ledger : public Singleton<Ledger> {
 public:
  int copper = 0;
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
  Ledger& last = Ledger::Instance();
  last.copper = 500;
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

  EXPECT_NE(&Ledger::Instance(), &last);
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
