/*
 * Checks who may hold a clan office, how the clan's and the person's view of it stay matched, and
 * what bonus the holder yields. Appointments go through FamilyProtocol, which refuses until the
 * office feature is unlocked, so the tests call UnlockOffices first. Bonuses are then read through
 * FamilyOfficeHelper.
 */
#include <gmock/gmock.h>

#include "config/tables/tb_family_office.h"
#include "config/tables/tb_family_office_bonus.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/families/offices/family_office_helper.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using enum cfg::FamilyOfficeType;
constexpr auto kFavor = cfg::FamilyOfficeEffectType::好感增加;

cfg::FamilyOfficeBonus RitesStep(int id, int level, int need, int value) {
  return {.Id = id,
          .Level = level,
          .OfficeType = 礼伯,
          .EffectType = kFavor,
          .EffectDesc = "好感+[value]",
          .NeedMinAttr = need,
          .AddValue = value};
}

class OfficeTest : public testing::Test {
 protected:
  OfficeTest() {
    SetRows<cfg::TbFamilyOffice>({{.Id = 1, .OfficeType = 礼伯, .AttrType = cfg::AttrType::礼},
                                  {.Id = 2, .OfficeType = 乐正, .AttrType = cfg::AttrType::乐}});
    // The strongest step comes first, so taking the first or last row would not pass for taking
    // the best. The second office has no steps at all.
    SetRows<cfg::TbFamilyOfficeBonus>({RitesStep(1, 2, 80, 9), RitesStep(2, 1, 30, 1), RitesStep(3, 2, 60, 5)});
  }

  static void UnlockOffices() { FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::Office); }

  NotifyRecorder screen;
  Family& clan = MakePlayerClan();
  RoleBasic& member = AddClanMember(clan);
};

TEST_F(OfficeTest, RefusalsSayWhy) {
  // Each request gets past the check that stopped the one before it, so the list of tips also
  // fixes the order of the checks.
  EXPECT_FALSE(FamilyProtocol::AppointOffice(礼伯, member.id()));
  UnlockOffices();
  EXPECT_FALSE(FamilyProtocol::AppointOffice(数吏, member.id()));
  EXPECT_FALSE(FamilyProtocol::AppointOffice(礼伯, 999));
  EXPECT_FALSE(FamilyProtocol::AppointOffice(礼伯, MakeRivalClan().leaderId()));
  EXPECT_FALSE(FamilyProtocol::AppointOffice(礼伯, AddClanMember(clan, {.age = 15}).id()));
  EXPECT_THAT(screen.tips, testing::ElementsAre("门第达到寒门后方可分配职司", "无效职司", "角色不存在",
                                                "只能任命本族成员", "未成年不可任职司"));
}

TEST_F(OfficeTest, TheFamilyAndThePersonAgreeOnWhoHoldsWhat) {
  UnlockOffices();
  EXPECT_TRUE(FamilyOfficeHelper::NeedShowFamilyOfficeRedDot());
  ASSERT_TRUE(FamilyProtocol::AppointOffice(礼伯, member.id()));
  // A person holds one office at a time: taking the second vacates the first, which then reads 0.
  ASSERT_TRUE(FamilyProtocol::AppointOffice(乐正, member.id()));
  EXPECT_EQ(clan.GetOfficeRoleId(礼伯), 0);

  ASSERT_TRUE(FamilyProtocol::AppointOffice(乐正, clan.leaderId()));
  EXPECT_FALSE(member.familyOffice());
  EXPECT_TRUE(FamilyProtocol::ClearOffice(乐正));
  EXPECT_FALSE(FamilyProtocol::ClearOffice(乐正));
  EXPECT_FALSE(LeaderOf(clan).familyOffice());

  ASSERT_TRUE(FamilyProtocol::AppointOffice(礼伯, member.id()));
  // Moving to another clan must clear both sides, or the old clan would keep an outsider in
  // office.
  member.SetFamily(MakeRivalClan().familyId());
  EXPECT_EQ(clan.GetOfficeRoleId(礼伯), 0);
  EXPECT_FALSE(member.familyOffice());
}

TEST_F(OfficeTest, TheBonusIsTheBestStepThatALivingHolderReaches) {
  UnlockOffices();
  ASSERT_TRUE(FamilyProtocol::AppointOffice(礼伯, member.id()));
  // Steps do not add up: 85 meets the needs of 30, 60 and 80, yet yields 9 and not 15. At 20 no
  // step is met and the bonus is 0.
  for (const auto& [rites, bonus] : {std::pair{20, 0}, {30, 1}, {70, 5}, {85, 9}}) {
    member.BaseProperty().set_rites(rites);
    EXPECT_EQ(FamilyOfficeHelper::GetEffectAddValue(&clan, kFavor), bonus) << rites;
  }
  member.SetDeath();
  EXPECT_EQ(FamilyOfficeHelper::GetEffectAddValue(&clan, kFavor), 0);
  EXPECT_TRUE(FamilyOfficeHelper::IsOfficeVacant(&clan, 礼伯));

  EXPECT_EQ(FamilyOfficeHelper::FormatEffectText(礼伯, 5), "效果：好感+5");
  // With no bonus row there is no description to fill in, so the bare number is shown.
  EXPECT_EQ(FamilyOfficeHelper::FormatEffectText(乐正, 5), "效果：5");
}

}  // namespace
}  // namespace qelmara
