/*
 * Checks the dealings between the player's clan and two rivals that run on grace: an envoy
 * stationed with a clan, goods redeemed from its treasury shelf, and interactions paid for in
 * grace. The fixture sets up the map and the clans, and each test drives the protocol classes and
 * then reads both the clan's state and the last tip the recorder caught. Refusals are told apart
 * by the text of that tip, so the order in which a request is checked matters. The final test
 * leaves the fixture and goes over the real config tables instead.
 */
#include <gmock/gmock.h>

#include "config/tables/tb_family_grace_interact.h"
#include "config/tables/tb_family_treasury_pool.h"
#include "config/tables/tb_item.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/rival_clans/diplomacy/family_clan_interact_cond_util.h"
#include "gameplay/rival_clans/diplomacy/family_clan_interact_handlers.h"
#include "gameplay/rival_clans/diplomacy/family_envoy_protocol.h"
#include "gameplay/rival_clans/diplomacy/family_treasury_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "messages/family.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_tables.h"
#include "support/worlds/test_map.h"

namespace qelmara {
namespace {

// The post that makes a member eligible as envoy; setting the post to 0 takes that away.
constexpr int kEnvoyPost = 5;

class EnvoyTreasuryTest : public testing::Test {
 protected:
  // The map comes first because it yields the player's clan. The rivals sit on separate single
  // cells, so both can be named as an envoy's destination.
  void SetUp() override {
    player_ = &test_map::SetUp();
    rival_ = &MakeRivalClan({.surname = "王", .cells = {{1, 4}}});
    other_ = &MakeRivalClan({.surname = "赵", .cells = {{1, 1}}});
  }

  NotifyRecorder screen_;
  Family* player_ = nullptr;
  Family* rival_ = nullptr;
  Family* other_ = nullptr;
};

// The link between envoy and clan is exclusive: stationing him with the second clan must clear the
// first one's role id and put its strategy back to Grace. Without that reset, the next envoy sent
// there would inherit Infiltration.
TEST_F(EnvoyTreasuryTest, AnEnvoyWorksOnOneClanAtATimeAndLeavesWithHisPost) {
  RoleBasic& envoy = AddClanMember(*player_);
  EXPECT_FALSE(FamilyEnvoyProtocol::Station(rival_->familyId(), envoy.id()));
  EXPECT_EQ(screen_.lastTip(), "须先任命为使者");
  envoy.SetInternalPost(kEnvoyPost);
  envoy.BaseProperty().set_rites(15);
  envoy.BaseProperty().set_art(15);
  ASSERT_TRUE(FamilyEnvoyProtocol::Station(rival_->familyId(), envoy.id()));
  ASSERT_TRUE(FamilyEnvoyProtocol::SetStrategy(rival_->familyId(), EnvoyStrategy::Infiltration));
  ASSERT_TRUE(FamilyEnvoyProtocol::Station(other_->familyId(), envoy.id()));
  EXPECT_EQ(rival_->Npc()->EnvoyRoleId(), 0) << "moved, not copied";
  EXPECT_EQ(rival_->Npc()->EnvoyStrategy(), EnvoyStrategy::Grace);
  EXPECT_EQ(FamilyEnvoyProtocol::FindStationedFamily(envoy.id()), other_);

  // Read while he still holds the post and before the tick. The expected grace is built from this
  // value, so the test does not depend on how the yearly gain is worked out.
  const int delta = FamilyEnvoyProtocol::GetYearlyDelta(&envoy);
  const int before = other_->grace();
  FamilyEnvoyProtocol::ApplyAnnualTick();
  EXPECT_EQ(other_->grace(), before + delta);
  EXPECT_FALSE(FamilyEnvoyProtocol::SetStrategy(rival_->familyId(), EnvoyStrategy::Grace));
  EXPECT_EQ(screen_.lastTip(), "请先安排使者");

  // He loses the post but is still recorded at the clan. The tick has to notice this before it
  // applies the yearly gain, and then clear the role id.
  envoy.SetInternalPost(0);
  FamilyEnvoyProtocol::ApplyAnnualTick();
  EXPECT_EQ(other_->grace(), before + delta) << "no effect in the year he leaves";
  EXPECT_EQ(other_->Npc()->EnvoyRoleId(), 0);
}

TEST_F(EnvoyTreasuryTest, TheShelfIsRerolledEveryTenYearsAndRedeemedWithGrace) {
  // With 40011 at weight 0, every slot drawn holds 40001, so the requests below always name
  // something that is on the shelf.
  SetRows<cfg::TbFamilyTreasuryPool>({{40001, 1}, {40011, 0}});
  FamilyTreasuryProtocol::EnsureRefreshed(rival_, 5);
  // A reference to the live field, not a copy: the later size checks see the shelf as it stands
  // after each call.
  const auto& slots = rival_->Npc()->Proto().treasury_slots();
  ASSERT_FALSE(slots.empty());
  EXPECT_EQ(slots[0].item_id(), 40001) << "a weight of 0 is never drawn";
  EXPECT_EQ(FamilyTreasuryProtocol::GetGraceCost(40011), 90);
  EXPECT_EQ(FamilyTreasuryProtocol::GetGraceCost(40001), 0) << "priced under a thousand";

  // Year 6 lies well within the ten years counted from 5, so the shelf stays the same throughout
  // the redeeming.
  GameTurnManager::Instance().SetTurn(6);
  const int count = static_cast<int>(slots.size());
  rival_->Npc()->SetGrace(-1);
  const std::vector<int> one{40001};
  FamilyTreasuryProtocol::TryRedeem(rival_->familyId(), one, {});
  EXPECT_EQ(screen_.lastTip(), "恩义不足") << "negative grace buys nothing, not even what costs none";
  rival_->Npc()->SetGrace(0);
  // One more copy than the shelf has slots, so the request cannot be met by what is there. Grace
  // is 0 by now, which covers a cost of 0, and so the grace check no longer answers first.
  const std::vector<int> tooMany(static_cast<std::size_t>(count) + 1, 40001);
  FamilyTreasuryProtocol::TryRedeem(rival_->familyId(), tooMany, {});
  EXPECT_EQ(screen_.lastTip(), "内库货架已变化，请重新选择");
  bool done = false;
  // Grace and stock are in order this time, which leaves room in the bags as the only obstacle.
  // The callback runs only when the redeeming succeeds, so done must stay false here.
  FamilyTreasuryProtocol::TryRedeem(rival_->familyId(), one, [&done] { done = true; });
  // The bags are full: nothing changes, and the way to make room is offered.
  ASSERT_TRUE(screen_.notify.has_value());
  EXPECT_EQ(screen_.notify->content, "珍品仓库格子不足");
  EXPECT_EQ(screen_.notify->btnParamList.back().text, "前往解锁");
  EXPECT_EQ(static_cast<int>(slots.size()), count);
  EXPECT_FALSE(done);

  // Unlocking once for the item's own type is enough for the same request to go through; one slot
  // leaves the shelf and one item arrives.
  ItemManager::Instance().IncrementBagUnlockCount(cfg::ItemType::珍品);
  FamilyTreasuryProtocol::TryRedeem(rival_->familyId(), one, [&done] { done = true; });
  EXPECT_EQ(screen_.lastTip(), "兑换成功");
  EXPECT_TRUE(done);
  EXPECT_EQ(static_cast<int>(slots.size()), count - 1);
  EXPECT_EQ(ItemManager::Instance().GetCount(40001), 1);

  // Nothing can be drawn from this pool, so a reroll empties the shelf. That makes it visible
  // exactly when one happens: 14 - 5 = 9 keeps the slots, 15 - 5 = 10 clears them.
  SetRows<cfg::TbFamilyTreasuryPool>({{40001, 0}});
  FamilyTreasuryProtocol::EnsureRefreshed(rival_, 14);
  EXPECT_EQ(static_cast<int>(slots.size()), count - 1) << "nine years on, the shelf stays";
  FamilyTreasuryProtocol::EnsureRefreshed(rival_, 15);
  EXPECT_TRUE(slots.empty());
  EXPECT_EQ(rival_->Npc()->TreasuryRefreshYear(), 15);
}

TEST_F(EnvoyTreasuryTest, GraceInteractionsSpendTheirCostAndSayWhyNot) {
  const auto& grace = FamilyManager::Instance().graceInteractActions();
  const auto* harmony = grace.GetHandler(FamilyClanInteractCondUtil::GraceInteractHarmonyBoostId);
  ASSERT_NE(harmony, nullptr);
  SetRows<cfg::TbFamilyGraceInteract>({{.Id = 6, .Name = "调解", .ConsumeGrace = 3},
                                       {.Id = 7, .Name = "规劝", .ConsumeGrace = 3},
                                       {.Id = 5, .Name = "进言", .ConsumeGrace = 0}});
  // Grace may be negative. The refusal names the cost of 3, not the 8 that are lacking.
  rival_->Npc()->SetGrace(-5);
  EXPECT_EQ(FamilyClanInteractCondUtil::InteractRefusal(rival_, {}, 0, 3, harmony), "恩义不足（需消耗3）");

  rival_->Npc()->SetGrace(10);
  // Harmony already stands at its ceiling, so the +10 changes nothing, yet the 3 grace are still
  // spent (10 to 7) and the tip still announces the full +10.
  rival_->Npc()->Proto().set_harmony(100);
  ASSERT_TRUE(grace.TryExecute(6, rival_->familyId()));
  EXPECT_EQ(screen_.lastTip(), "调解成功，和谐 +10");
  EXPECT_EQ(rival_->grace(), 7);
  EXPECT_EQ(rival_->harmony(), 100);
  rival_->Npc()->Proto().set_decadence(30);
  ASSERT_TRUE(grace.TryExecute(7, rival_->familyId()));
  EXPECT_EQ(screen_.lastTip(), "规劝成功，奢靡 -10");
  EXPECT_EQ(rival_->decadence(), 20);

  // An id with neither a row nor a handler gets a tip and a false result.
  EXPECT_FALSE(grace.TryExecute(99, rival_->familyId()));
  EXPECT_EQ(screen_.lastTip(), "该行为尚未实装");
}

// A treasure priced under a thousand costs no grace, so the shelves stock none: nothing is free for the taking.
TEST(TreasuryContent, EveryItemAShelfCanHoldCostsGrace) {
  // Swaps the made-up rows for the game's own tables, so a failure here points at the content and
  // not at the protocol.
  LoadRealTables();
  for (const auto& row : Table<cfg::TbFamilyTreasuryPool>().DataList()) {
    // Rows of weight 0 are never drawn, so their price does not matter.
    if (row.Weight <= 0) continue;
    // Must come before the price check, whose message reads the item's name through this pointer.
    // It also ends the test at the first pool row that has no item.
    ASSERT_NE(Table<cfg::TbItem>().GetOrDefault(row.Id), nullptr) << row.Id;
    EXPECT_GT(FamilyTreasuryProtocol::GetGraceCost(row.Id), 0) << Table<cfg::TbItem>().GetOrDefault(row.Id)->Name;
  }
}

}  // namespace
}  // namespace qelmara
