/*
 * Runs the family rites of blessing, birth, first pick, crowning and funeral on a player clan
 * built from the loaded tables, and checks what each one costs and leaves behind. The batch tests
 * queue members in the news manager's lists or put them in the needed state, call a one-click
 * action, then read the outcome from the roles, the item store and the last tip. The managers are
 * singletons shared by fixture, protocols and helpers, so a change made through one shows through
 * the others. Paid rites need yuanbao in store before the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/ranges.h"

#include "config/tables/tb_capping_ceremony_bounds.h"
#include "config/tables/tb_capping_ceremony_main.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/ceremonies/birth_da_san_utils.h"
#include "gameplay/lineage/ceremonies/conception_bless_utils.h"
#include "gameplay/lineage/ceremonies/crown_gift_manager.h"
#include "gameplay/lineage/ceremonies/crown_gift_protocol.h"
#include "gameplay/lineage/ceremonies/funeral_tombstone_utils.h"
#include "gameplay/lineage/ceremonies/joyful_news_one_click_protocol.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/yearly/birth/role_conception_component.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "gameplay/roles/role_utils.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using namespace GlobalDefines;
using OneClick = JoyfulNewsOneClickProtocol;

// Ids of the school traits that a youth holds before his crown, and that a rewind must give back.
constexpr int kRitesSchool = 6001;
constexpr int kOfficialSchool = 6007;

class CeremoniesTest : public testing::Test {
 protected:
  // Costs and limits come from the loaded tables, except where a test puts its own rows in place
  // with SetRows. No member can be added before clan is set here.
  void SetUp() override {
    LoadRealTables();
    GameTurnManager::Instance().SetTurn(1);
    clan = &MakePlayerClan();
  }

  // The family in the spec is overwritten, so a caller's own value for it has no effect; the other
  // fields pass through.
  RoleBasic& Member(PersonSpec spec = {}) {
    spec.family = clan->familyId();
    return AddPerson(spec);
  }

  int yuanbao() const { return items.GetCount(item_元宝_ID); }

  NotifyRecorder notices;
  ItemManager& items = ItemManager::Instance();
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  Family* clan = nullptr;
};

TEST_F(CeremoniesTest, PaidBlessingsChargeOnceAndACycleDropsItsExcess) {
  RoleList mothers;
  for (int i = 0; i < 4; ++i) {
    mothers.push_back(&Member({.male = false}));
    RoleConceptionComponent::ApplyConception(*mothers.back(), clan->leaderId(), ConceptionBond::Primary);
  }
  // Close enough to the end of the cycle that the first of the four blessings completes it.
  news.conceptionBlessState().set_progress(995);
  // Four blessings cost 8, so 7 is one short: the whole batch is refused and all four mothers
  // still wait.
  items.AddItem(item_元宝_ID, 7);
  EXPECT_FALSE(OneClick::TryBlessAll(true));
  EXPECT_EQ(news.GetJoyfulConceptionRedDotCount(), 4);

  items.AddItem(item_元宝_ID, 9);
  EXPECT_TRUE(OneClick::TryBlessAll(true));
  EXPECT_EQ(notices.lastTip(), "祈福圆满，此胎降生时将获随机血脉");
  // Nobody is left to bless, so the call fails although 8 yuanbao remain, and 7 + 9 - 8 stays at
  // 8.
  EXPECT_FALSE(OneClick::TryBlessAll(true));
  EXPECT_EQ(yuanbao(), 8);
  // The first blessing ends the cycle and what it overshoots is dropped; the other three add 10
  // each from zero. Carrying the excess over would give more than 30.
  EXPECT_EQ(ConceptionBlessUtils::Progress(), 30);
  // Sequence numbers count from one, so the record at index 3 holds 4.
  EXPECT_EQ(ConceptionBlessUtils::RecordList()[3].sequence_index(), 4);
  EXPECT_TRUE(mothers[0]->bloodlineRewardPending() && !mothers[1]->bloodlineRewardPending());
}

TEST_F(CeremoniesTest, TwinsShareTheirRitesAndAnEnhancedYearAddsThree) {
  // Each twin gets a birth entry of his own under the same mother id, while the rites are
  // performed on both ids together.
  const RoleList twins = {&Member({.age = 0}), &Member({.age = 0})};
  for (const RoleBasic* baby : twins) {
    auto& birth = news.birthDataList().emplace_back();
    birth.set_mother_id(clan->leaderId());
    birth.set_son_id(baby->id());
  }
  EXPECT_TRUE(OneClick::TryDaSanAll());
  EXPECT_FALSE(news.NeedShowJoyfulBirthRedDot());
  // After three rites the title is already that of the fourth.
  EXPECT_EQ(BirthDaSanUtils::GetStageTitle(IdsOf(twins)), "四打顺顺当当");
  // A rite past the year's limit is refused, as the birth screen says.
  EXPECT_EQ(RoleProtocol::BirthDaSanRefusal(IdsOf(twins)), "打聪次数已用尽");
  EXPECT_EQ(RoleProtocol::ExecuteBirthDaSan(IdsOf(twins), cfg::AttrType::礼, false), cfg::AttrType::None);
  EXPECT_EQ(notices.lastTip(), "打聪次数已用尽");
  EXPECT_EQ(twins[0]->daSanCount(), 3);

  items.AddItem(item_元宝_ID, 10);
  EXPECT_TRUE(RoleProtocol::TryEnhanceBirthDaSan());
  EXPECT_FALSE(RoleProtocol::TryEnhanceBirthDaSan());
  // The enhanced year opens three more rites, which bring each count from 3 to 6.
  EXPECT_TRUE(OneClick::TryDaSanAll());
  EXPECT_EQ(twins[1]->daSanCount(), 6);
  // Comparing the serialized bytes covers the whole base property, so a rite that gave the twins
  // different gains would fail here.
  EXPECT_EQ(twins[0]->BaseProperty().SerializeAsString(), twins[1]->BaseProperty().SerializeAsString());
  EXPECT_EQ(BirthDaSanUtils::GetStageTitle(IdsOf(twins)), "");
}

TEST_F(CeremoniesTest, ARowAndAColumnFixThePickAndClashingLocksFreeIt) {
  RoleBasic &steered = Member({.age = 1}), &muddled = Member({.age = 1});
  // Locks 2 and 6 together settle on pick 6. Locks 1 and 2 clash, so the muddled child's pick is
  // not fixed and only the tip's count of 2 covers him.
  for (const int lock : {2, 6}) steered.AddPickLock(lock);
  for (const int lock : {1, 2}) muddled.AddPickLock(lock);
  news.fortunePickList() = {steered.id(), muddled.id()};
  EXPECT_TRUE(OneClick::TryFortunePickAll());
  EXPECT_EQ(steered.fortunePickId(), 6);
  EXPECT_EQ(notices.lastTip(), "已为2人完成抓周");
}

TEST_F(CeremoniesTest, AbleGuestsAssureTheBestCrownAndARewindRestoresTheSchool) {
  // A single tier with a huge weight outweighs the ordinary odds, so a guest with 50 in the art
  // makes level 5 the expected result.
  SetRows<cfg::TbCappingCeremonyBounds>({{.Id = 1, .AttrMinVal = 50, .AddWeight = 99999}});
  CrownGiftManager::Instance().UnlockCappingCeremony(1);
  RoleBasic& sage = Member();
  sage.ModifyAttr(cfg::AttrType::礼, 50);

  for (const int school : {kRitesSchool, kOfficialSchool}) {
    RoleBasic& youth = Member({.age = 15, .traits = {school}});
    news.crownGiftList() = {youth.id()};
    ASSERT_TRUE(OneClick::TryCrownGiftAll());
    EXPECT_EQ(RoleUtils::GetRoleEducationTrait(youth.id())->Level, 5);

    EXPECT_FALSE(CrownGiftProtocol::RewindCrown(youth.id()));
    // Exactly one rewind's cost is added, so the purse is empty again when the second school's
    // turn expects a refusal.
    items.AddItem(item_元宝_ID, 赐冠回溯消耗.Count);
    EXPECT_TRUE(CrownGiftProtocol::RewindCrown(youth.id()));
    EXPECT_TRUE(youth.HasTrait(school) && news.NeedShowJoyfulCrownGiftRedDot());
  }
}

// The highest tier that the art reaches counts; below the lowest there is none.
TEST_F(CeremoniesTest, AGuestReachesTheHighestTierBelowHisArt) {
  struct Case {
    std::vector<int> minimums;
    int art;
    int tierId;
  };
  // An art of 75 passes 60 but not 80, giving tier 2; 59 stays in tier 1. A minimum is inclusive,
  // so 80 gives tier 3, and 5 under a lowest minimum of 10 gives none, written as 0.
  for (const Case& c :
       {Case{{0, 60, 80}, 75, 2}, Case{{0, 60, 80}, 59, 1}, Case{{0, 60, 80}, 80, 3}, Case{{10, 60}, 5, 0}}) {
    std::vector<cfg::CappingCeremonyBounds> rows;
    for (const int minimum : c.minimums) rows.push_back({.Id = CountOf(rows) + 1, .AttrMinVal = minimum});
    SetRows<cfg::TbCappingCeremonyBounds>(rows);
    RoleBasic& guest = Member();
    // Adds only the difference, so the art lands exactly on the case's value whatever the new
    // guest started with.
    guest.ModifyAttr(cfg::AttrType::书, c.art - guest.GetAttr(cfg::AttrType::书));

    const auto* tier = CrownGiftManager::Instance().GetCeremonyBoundsCfgByAttr(guest.id(), cfg::AttrType::书);
    EXPECT_EQ(tier != nullptr ? tier->Id : 0, c.tierId) << c.art;
  }
}

TEST_F(CeremoniesTest, ASeatNeedsInfluenceAndIsPaidForOnce) {
  SetRows<cfg::TbCappingCeremonyMain>({{.Id = 2, .UnlockConsume = {item_元宝_ID, 3}, .NeedInfluence = 5}});
  items.AddItem(item_元宝_ID, 10);
  // The yuanbao would suffice, so influence alone causes this refusal, and nothing is charged.
  EXPECT_FALSE(CrownGiftProtocol::UnlockCappingCeremony(2));
  EXPECT_EQ(yuanbao(), 10);
  EXPECT_EQ(notices.lastTip(), "该正宾席位需要家族威望 5 解锁");

  clan->ModifyInfluence(5);
  CrownGiftProtocol::UnlockCappingCeremony(2);
  // The repeated unlock must take nothing: 10 - 3 leaves 7, where a second charge would leave 4.
  CrownGiftProtocol::UnlockCappingCeremony(2);
  EXPECT_EQ(yuanbao(), 7);
  EXPECT_TRUE(CrownGiftManager::Instance().IsCappingCeremonyUnlock(2));
}

TEST_F(CeremoniesTest, GrandFuneralsChargeOnceAndRaiseInfluence) {
  for (int i = 0; i < 3; ++i) RoleManager::Instance().roleDeathComponent().KillRole(&Member(), 0, true, true);
  items.AddItem(item_元宝_ID, 20);
  EXPECT_TRUE(OneClick::TryFuneralAll(风光大葬));
  // The three dead are already buried, so the repeat fails and charges nothing: 6 yuanbao in all,
  // 20 down to 14.
  EXPECT_FALSE(OneClick::TryFuneralAll(风光大葬));
  EXPECT_EQ(yuanbao(), 14);
  EXPECT_EQ(clan->influence(), 15);
  EXPECT_EQ(FuneralTombstoneUtils::RecordList().size(), 3);
}

}  // namespace

}  // namespace qelmara
