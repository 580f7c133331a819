/*
 * Checks the rites at both ends of a life: gifts, a new name and the fortune pick for a newborn,
 * and burial for the dead. The fixture sets up a player clan with one baby, a table row for the
 * currency item and a recorder of the tips shown. Tests send commands through RoleProtocol, then
 * read the outcome from the role, the item count, the clan or the recorded tips. A refusal shows
 * as a tip, a false result or state left as it was.
 */
#include <gmock/gmock.h>

#include "config/tables/tb_fortune_pick.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

constexpr int kYuanbao = GlobalDefines::item_元宝_ID;

class CeremonyTest : public testing::Test {
 protected:
  CeremonyTest() { SetRows<cfg::TbItem>({{.Id = kYuanbao, .Name = "元宝", .Type = cfg::ItemType::货币}}); }

  RoleBasic& AddUnburied() {
    RoleBasic& role = AddClanMember(clan);
    role.SetDeath();
    // The entry is made by hand, because the burial is expected to take it out of this list again.
    JoyfulNewsManager::Instance().deathList().push_back(role.id());
    return role;
  }

  // Members are initialised in the order declared, so clan has to stay above baby, whose
  // initialiser uses it.
  Family& clan = MakePlayerClan();
  RoleBasic& baby = AddClanMember(clan, {.age = 0});
  ItemManager& items = ItemManager::Instance();
  NotifyRecorder notify;
};

TEST_F(CeremonyTest, TwinsShareARiteAndEachHasOneLock) {
  RoleBasic& twin = AddClanMember(clan, {.age = 0});
  // No role has the id 12345; the commands must pass over it and still serve both twins.
  const std::vector<RoleId> babies = {baby.id(), 12345, twin.id()};
  const int lifespan = baby.lifespan();

  RoleProtocol::ExecuteBirthDaSan(babies, cfg::AttrType::射, false);
  RoleProtocol::GiveLongevityLock(std::vector{baby.id()});
  // One twin still lacks a lock, so the list is not refused. The next call must then skip baby,
  // who was given one just before: both end at lifespan + 5, and baby does not reach + 10.
  EXPECT_FALSE(RoleProtocol::LongevityLockRefusal(babies));
  RoleProtocol::GiveLongevityLock(babies);
  EXPECT_EQ(RoleProtocol::LongevityLockRefusal(babies), "已赠送长命锁");

  for (const RoleBasic* each : {&baby, &twin}) {
    EXPECT_EQ(each->BaseProperty().archery(), 1);
    EXPECT_EQ(each->daSanCount(), 1);
    EXPECT_EQ(each->lifespan(), lifespan + 5);
  }
}

TEST_F(CeremonyTest, OnlyOurNewbornsTakeANewName) {
  const RoleId foreign = AddClanMember(MakeRivalClan(), {.age = 0}).id();
  const RoleId toddler = AddClanMember(clan, {.age = 1}).id();
  // The first name is one ordinary and one full-width space, so nothing is left after trimming.
  // The second is one character over the limit of four.
  const std::tuple<RoleId, std::string, std::string> refusals[] = {
      {baby.id(), " 　", "需要输入至少1个字符哦"},
      {baby.id(), "一二三四五", "只能小于等于4个字符"},
      {12345, "安", "未找到该婴孩"},
      {foreign, "安", "仅能为本家族子女改名"},
      {toddler, "安", "仅能对0岁的婴孩改名"},
  };
  for (const auto& [id, name, tip] : refusals) {
    EXPECT_FALSE(RoleProtocol::TryRenameBaby(id, name));
    EXPECT_EQ(notify.lastTip(), tip);
  }

  // An older override must give way to the new name, or fullName would go on returning it.
  baby.MainInfo().mutable_identity()->set_override_full_name("旧名");
  // Without the outer spaces this is exactly four characters, the longest name accepted, and the
  // surname is put in front of it.
  EXPECT_TRUE(RoleProtocol::TryRenameBaby(baby.id(), " 长乐未央 "));
  EXPECT_EQ(baby.fullName(), "李长乐未央");
}

TEST_F(CeremonyTest, APickLockChargesOnlyForAKnownChild) {
  items.AddItem(kYuanbao, 3);
  RoleProtocol::LockFortunePickLock(12345, 1);
  RoleProtocol::LockFortunePickLock(baby.id(), 2);
  RoleProtocol::LockFortunePickLock(baby.id(), 3);

  // A lock takes 2: the unknown child costs nothing, pick 2 brings 3 down to 1, and that 1 does
  // not buy the next lock.
  EXPECT_EQ(items.GetCount(kYuanbao), 1);
  ASSERT_EQ(baby.fortunePickIdList().size(), 1u);
  EXPECT_EQ(baby.fortunePickIdList()[0], 2);

  // A lock the child holds is not sold again, a row's or a column's.
  items.AddItem(kYuanbao, 3);
  RoleProtocol::LockFortunePickLock(baby.id(), 2);
  EXPECT_EQ(notify.lastTip(), "该行已被锁定");
  RoleProtocol::LockFortunePickLock(baby.id(), 5);
  RoleProtocol::LockFortunePickLock(baby.id(), 5);
  EXPECT_EQ(notify.lastTip(), "该列已被锁定");
  // The 1 left over and the 3 added make 4. The first lock 5 takes 2, and the two repeats take
  // nothing.
  EXPECT_EQ(items.GetCount(kYuanbao), 2);
}

TEST_F(CeremonyTest, TheFortunePickGoesByWeightAndGrantsItsTrait) {
  SetRows<cfg::TbTrait>({{.Id = 70}});
  SetRows<cfg::TbFortunePick>({{.Id = 1, .Weight = 0}, {.Id = 2, .AddTrait = 70, .Weight = 3}});

  // Pick 1 weighs 0 and 99 has no row, so nothing can be drawn and the id stays 0. Adding pick 2
  // below makes it the sole candidate with weight, so the result is certain without a seed.
  RoleProtocol::RandomFortunePick(baby.id(), std::vector{1, 99});
  EXPECT_EQ(baby.fortunePickId(), 0);
  RoleProtocol::RandomFortunePick(baby.id(), std::vector{1, 99, 2});
  EXPECT_EQ(baby.fortunePickId(), 2);
  EXPECT_TRUE(baby.HasTrait(70));
}

TEST_F(CeremonyTest, AGrandFuneralBuysInfluence) {
  RoleBasic& elder = AddUnburied();
  const int influence = clan.influence();
  // No yuanbao has been added yet, so the grand funeral is refused and the elder stays unburied.
  RoleProtocol::Funeral(elder.id(), GlobalDefines::风光大葬);
  EXPECT_FALSE(elder.IsFuneralComplete());

  items.AddItem(kYuanbao, 2);
  RoleProtocol::Funeral(elder.id(), GlobalDefines::风光大葬);
  EXPECT_EQ(elder.funeralLevel(), GlobalDefines::风光大葬);
  EXPECT_EQ(items.GetCount(kYuanbao), 0);
  EXPECT_EQ(clan.influence(), influence + 5);
  EXPECT_EQ(notify.lastTip(), "已风光大葬，家族威望+5");
}

TEST_F(CeremonyTest, OnlyTheDeadAreBuriedAndOnlyOnce) {
  const RoleId elder = AddUnburied().id();
  RoleProtocol::Funeral(baby.id(), GlobalDefines::葬入族祠);
  RoleProtocol::Funeral(elder, 3);
  RoleProtocol::Funeral(elder, GlobalDefines::葬入族祠);
  RoleProtocol::Funeral(elder, GlobalDefines::风光大葬);

  // The living baby and the level 3 are turned away without a tip, so just two calls speak: the
  // burial and the attempt to repeat it.
  EXPECT_THAT(notify.tips, testing::ElementsAre("已葬入族祠", "该角色已办理后事"));
  EXPECT_TRUE(JoyfulNewsManager::Instance().deathList().empty());
}

}  // namespace
}  // namespace qelmara
