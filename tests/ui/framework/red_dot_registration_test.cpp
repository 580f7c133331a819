/*
 * Checks how red dot counts follow game events, both with the game's own rules and with rules that
 * a test adds. A leaf takes its new count as soon as its event is published, while its parents are
 * summed in the next frame; so leaves are read at once and parents after Step(). The fixture
 * starts a world and steps once to let the counts settle. Parents are compared with a count taken
 * beforehand, since other leaves may already light them.
 */
#include "config/config_table.h"
#include "config/tables/tb_tb_industry_order.h"
#include "core/event_manager.h"
#include "core/turn/turn_presentation_batch.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/marriage/marry_event.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/court/affair_module.h"
#include "support/recorders/log_capture.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "ui/framework/red_dot/red_dot_define.h"
#include "ui/framework/red_dot/red_dot_manager.h"

namespace qelmara {
namespace {

class RedDotRegistrationTest : public ScreenTest {
 protected:
  RedDotRegistrationTest() {
    Launch();
    StartNewWorld();
    Step();
  }

  // Follows the pointer unchecked, so the id has to be one that the tree holds.
  static int CountOf(int id) { return RedDotManager::Instance().GetDot(id)->count(); }
};

TEST_F(RedDotRegistrationTest, TheFamilyWorkDotFollowsTheReminderAndGoesOutWithTheLastPoint) {
  using namespace RedDotDefine;
  // The dot goes out with the last point, so the test needs at least one to begin with.
  ASSERT_GT(RoleManager::Instance().ap(), 0);
  EXPECT_EQ(CountOf(MAIN_WORK), 0);
  const int menu = CountOf(MAIN_MORE);

  FamilyManager::Instance().ActivateFamilyWorkRedDot();
  EXPECT_EQ(CountOf(MAIN_WORK), 1);
  EXPECT_EQ(CountOf(MAIN_MORE), menu) << "parents follow once a frame";
  Step();
  EXPECT_EQ(CountOf(MAIN_MORE), menu + 1);

  // Takes away exactly what is left. The leaf drops at once, its parent after the next step.
  RoleProtocol::ModifyAP(-RoleManager::Instance().ap());
  EXPECT_EQ(CountOf(MAIN_WORK), 0);
  EXPECT_FALSE(FamilyManager::Instance().NeedShowFamilyWorkRedDot());
  Step();
  EXPECT_EQ(CountOf(MAIN_MORE), menu);
}

// The rules here listen to an event that reaches the tree but counts neither leaf in the game.
TEST_F(RedDotRegistrationTest, AParentIsSummedOnceAFrameAndALeafHasOneRuleForAnEvent) {
  using namespace RedDotDefine;
  auto& dots = RedDotManager::Instance();
  // The rules capture these by reference, so values changed later are what the next event reads.
  int births = 2;
  int deaths = 1;
  dots.AddEventListener<FamilyOfficeChangedEvent>(JOYFUL_BIRTH_NEWS, [&](const auto&, int& count) { count = births; });
  dots.AddEventListener<FamilyOfficeChangedEvent>(JOYFUL_DEATH, [&](const auto&, int& count) { count = deaths; });
  {
    const LogCapture log;
    dots.AddEventListener<FamilyOfficeChangedEvent>(JOYFUL_DEATH, [](const auto&, int& count) { count = 100; });
    EXPECT_TRUE(log.Has(fmt::format("红点(id:{})已监听该事件", JOYFUL_DEATH)));
  }
  dots.GetDot(JOYFUL_BIRTH_NEWS)->BuildState(0);
  dots.GetDot(JOYFUL_DEATH)->BuildState(0);
  Step();
  std::vector<int> seen;
  // Binding reports the current count at once. That is the single entry found below, even though
  // two events have been published by then.
  const auto binding = dots.BindViewChange([&](int count) { seen.push_back(count); }, JOYFUL_NEWS_MAJOR);
  Publish(FamilyOfficeChangedEvent{});
  births = 3;
  deaths = -1;
  Publish(FamilyOfficeChangedEvent{});
  ASSERT_EQ(seen.size(), 1u);
  Step();
  // The rise of 4 is 3 births plus 1 for the deaths, whose leaf stays at 1 though its rule last
  // gave -1. The refused rule's 100 would show here, and so would a separate sum for the first
  // event.
  EXPECT_THAT(seen, testing::ElementsAre(seen[0], seen[0] + 4));
}

// The tutorial leaves the player at the market with the court's rice bought: the dots on 更多 and 事务 lead back.
TEST_F(RedDotRegistrationTest, GoodsThatFillAnOpenOrderLightTheWayToTheAffairs) {
  using namespace RedDotDefine;
  constexpr int kCourtOrder = 1;  // 采办名米: one 胭脂米
  constexpr int kRouge = 30001;
  IndustryOrderManager& orders = IndustryOrderManager::Instance();
  std::vector<int> existing;
  // The ids are copied first, so that no order is removed while the active orders are being
  // walked.
  for (const auto& order : *orders.ActiveOrders()) existing.push_back(order.instance_id());
  for (const int id : existing) orders.RemoveOrder(id);
  // With the other orders gone, this is the only one that the rice can fill, which makes the
  // expected rise exactly 1.
  orders.AddOrder(*Table<cfg::TbTbIndustryOrder>().GetOrDefault(kCourtOrder), 0);
  Step();
  ASSERT_EQ(CountOf(AFFAIR_COMMISSION), 0);
  const int affairs = CountOf(AFFAIR_MAIN);
  const int menu = CountOf(MAIN_MORE);

  ItemProtocol::AddItem(kRouge, 1);
  EXPECT_EQ(CountOf(AFFAIR_COMMISSION), 1);
  Step();
  EXPECT_EQ(CountOf(AFFAIR_MAIN), affairs + 1);
  EXPECT_EQ(CountOf(MAIN_MORE), menu + 1);
}

TEST_F(RedDotRegistrationTest, ANewGameBringsEveryDotToItsOwnState) {
  using namespace RedDotDefine;
  FamilyManager::Instance().ActivateFamilyWorkRedDot();
  ASSERT_EQ(CountOf(MAIN_WORK), 1);
  StartNewWorld({.seed = 2});
  // No step comes before this: the leaf has to be right as soon as the new world is made.
  EXPECT_EQ(CountOf(MAIN_WORK), 0);
}

TEST_F(RedDotRegistrationTest, AFilterThatDoesNotMatchLeavesTheLeafAlone) {
  using namespace RedDotDefine;
  RedDotPoint& marry = *RedDotManager::Instance().GetDot(MARRY_COUNT);
  // The 7 is a marker set by hand. It survives an event that the rule's filter rejects and is
  // replaced when the rule counts.
  marry.BuildState(7);
  Publish(MarryEvent{.eventType = MarryEvent::EventType::FetchBrideOptionSelected});
  EXPECT_EQ(marry.count(), 7);
  Publish(MarryEvent{.eventType = MarryEvent::EventType::StartMatch});
  EXPECT_NE(marry.count(), 7);
}

TEST_F(RedDotRegistrationTest, MemberChangesDuringAYearAreCountedOnceTheYearCloses) {
  using namespace RedDotDefine;
  RedDotPoint& industry = *RedDotManager::Instance().GetDot(FAMILY_INDUSTRY_BUILD);
  industry.BuildState(5);
  {
    // While the batch lives, the three events leave the marker 5 alone. The recount comes when the
    // batch goes out of scope, so the last check stands outside the block.
    const auto batch = TurnPresentationBatch::Begin();
    for (int i = 0; i < 3; ++i) Publish(FamilyMemberChangedEvent{});
    EXPECT_EQ(industry.count(), 5);
  }
  EXPECT_NE(industry.count(), 5);
}

}  // namespace
}  // namespace qelmara
