/*
 * Checks what the player may spend yuanbao on for roles: the yearly refill of action points and
 * extra concubine slots. A refill takes two steps, as CheckMyApEnough only raises an offer and
 * pressing its button pays for it, so the tests change the state in between. Slots are bought at
 * once, in order, at prices from a table. Each purchase is checked both by its effect and by the
 * yuanbao left.
 */
#include <gtest/gtest.h>

#include "config/tables/tb_concubine_main.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_item.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "support/recorders/notify_recorder.h"
#include "support/recorders/role_event_log.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

constexpr int kYuanbao = GlobalDefines::item_元宝_ID;

// A player with ten yuanbao.
class RolePurchaseTest : public testing::Test {
 protected:
  RolePurchaseTest() {
    SetRows<cfg::TbItem>({{.Id = kYuanbao, .Name = "元宝", .Type = cfg::ItemType::货币}});
    // The clan itself grants two concubine places at this level.
    SetRows<cfg::TbFamilyLevel>({{.Id = 1, .MaxConcubineCount = 2}});
    // Turn 1 and not 0, because a resetApTurnIndex of 0 has to mean that no refill was taken this
    // year.
    GameTurnManager::Instance().SetTurn(1);
    clan = &MakePlayerClan();
    ItemManager::Instance().AddItem(kYuanbao, 10);
  }

  static int yuanbao() { return ItemManager::Instance().GetCount(kYuanbao); }

  RoleManager& roles = RoleManager::Instance();
  Family* clan = nullptr;
  // Members are built before the constructor body runs, so both recorders are in place while the
  // clan is being made.
  NotifyRecorder notify;
  RoleEventLog log;
};

TEST_F(RolePurchaseTest, ActionPointsStayInRangeAndRefillOnlyUnderALivingLeader) {
  roles.GameInit();
  // Points stay within 0 and 5: the 3 added here end at 5, and taking 9 from 5 stops at 0 instead
  // of -4.
  RoleProtocol::ModifyAP(3);
  EXPECT_EQ(roles.ap(), 5);
  RoleProtocol::ModifyAP(-9);
  EXPECT_EQ(roles.ap(), 0);
  EXPECT_EQ(log.Count(RoleEvent::EventType::APChange), 2);

  // A long lifespan, so that the leader is still alive when the year start refills the points.
  LeaderOf(*clan).SetLifespan(90);
  roles.GameTurnStart();
  EXPECT_EQ(roles.ap(), 5);

  // Starting from 1 tells a skipped refill apart from both a refill to 5 and a reset to 0.
  SetActionPoints(1);
  LeaderOf(*clan).SetDeath();
  roles.GameTurnStart();
  EXPECT_EQ(roles.ap(), 1);
}

TEST_F(RolePurchaseTest, TheRefillIsOfferedOnceAYearAndOnlyWhenItWouldHelp) {
  // Even full points are only 5, so a refill could not cover 6 and none is offered.
  EXPECT_FALSE(RoleProtocol::CheckMyApEnough(6));
  EXPECT_FALSE(notify.notify);
  EXPECT_EQ(notify.lastTip(), "行动力不足");

  // False even though an offer is raised: the action does not go on by itself, and the caller has
  // to ask again after the refill.
  EXPECT_FALSE(RoleProtocol::CheckMyApEnough(2));
  notify.Press("确定");
  EXPECT_TRUE(RoleProtocol::CheckMyApEnough(5));
  // The refill costs 2 yuanbao, and CheckMyApEnough itself spends no points.
  EXPECT_EQ(yuanbao(), 8);

  SetActionPoints(0);
  EXPECT_FALSE(RoleProtocol::CheckMyApEnough(2));
  EXPECT_FALSE(notify.notify);

  GameTurnManager::Instance().SetTurn(2);
  EXPECT_FALSE(RoleProtocol::CheckMyApEnough(2));
  EXPECT_TRUE(notify.notify);
}

TEST_F(RolePurchaseTest, AnOfferLeftOpenWhileTheYearsRefillWasUsedTakesNothing) {
  EXPECT_FALSE(RoleProtocol::CheckMyApEnough(2));
  // Marks this year's refill as taken while the offer is still open, so the button has to check
  // again when pressed.
  roles.SetResetApTurnIndex(1);
  notify.Press("确定");
  EXPECT_EQ(notify.lastTip(), "今年已重置过行动力");
  EXPECT_EQ(roles.ap(), 0);
  EXPECT_EQ(yuanbao(), 10);
}

TEST_F(RolePurchaseTest, ARefillThatCannotBePaidDoesNotUseUpTheYearsOffer) {
  // Leaves 1 yuanbao, one short of the price of 2.
  ItemManager::Instance().TryRemoveItem(kYuanbao, 9);
  RoleProtocol::CheckMyApEnough(1);
  notify.Press("确定");
  EXPECT_EQ(roles.ap(), 0);
  EXPECT_EQ(roles.resetApTurnIndex(), 0);
  EXPECT_EQ(yuanbao(), 1);
}

TEST_F(RolePurchaseTest, ConcubineSlotsAreBoughtInOrderAboveThoseTheClanGrants) {
  SetRows<cfg::TbConcubineMain>(
      {{.Id = 1, .Price = {kYuanbao, 1}}, {.Id = 2, .Price = {kYuanbao, 20}}, {.Id = 3, .Price = {kYuanbao, 4}}});
  const RoleBasic& cousin = AddPerson({.family = clan->familyId()});
  // Slots count from 0 and table rows from 1, so slot 1 is priced by row 2. It is refused here
  // because slot 0 is still locked.
  EXPECT_FALSE(RoleProtocol::TryUnlockConcubineSlot(cousin.id(), 1));
  EXPECT_EQ(notify.lastTip(), "请先解锁前一个侧室栏位");
  EXPECT_TRUE(RoleProtocol::TryUnlockConcubineSlot(cousin.id(), 0));
  EXPECT_FALSE(RoleProtocol::TryUnlockConcubineSlot(cousin.id(), 0));
  // The order is right now, but row 2 asks for 20 yuanbao and only 9 are left.
  EXPECT_FALSE(RoleProtocol::TryUnlockConcubineSlot(cousin.id(), 1));
  EXPECT_EQ(cousin.GetUnlockedConcubineSlotCount(), 1);
  EXPECT_EQ(yuanbao(), 9);

  const RoleBasic& heir = AddPerson({.family = clan->familyId(), .father = clan->leaderId()});
  // For a child of the leader the clan's two places count as unlocked, so slot 2 is next at once.
  // Row 3 takes 4 yuanbao, 9 - 4 = 5, and the count becomes 3.
  EXPECT_TRUE(RoleProtocol::TryUnlockConcubineSlot(heir.id(), 2));
  EXPECT_EQ(heir.GetUnlockedConcubineSlotCount(), 3);
  EXPECT_FALSE(RoleProtocol::TryUnlockConcubineSlot(heir.id(), 3));
  EXPECT_EQ(notify.lastTip(), "未找到侧室解锁配置");
  EXPECT_EQ(yuanbao(), 5);
  // Only the two purchases that went through are announced, one for each person.
  EXPECT_EQ(log.Count(RoleEvent::EventType::ConcubineSlotUnlocked), 2);
}

}  // namespace

}  // namespace qelmara
