#include <gtest/gtest.h>

#include "config/tables/tb_joyful_brief.h"
#include "config/tables/tb_role_chronicle_body.h"
#include "config/tables/tb_role_chronicle_study_tour.h"
#include "core/global_defines.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/chronicle/role_chronicle_data.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/news/joyful_brief_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_link.h"
#include "messages/main.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using BriefType = cfg::JoyfulBriefType;

std::string Render(BriefType type, int variant, const std::string& extra) {
  msg::JoyfulBriefEntry entry;
  entry.set_type(static_cast<int>(type));
  entry.set_variant(variant);
  entry.set_extra_name(extra);
  return JoyfulBriefUtils::FormatEntry(entry);
}

TEST(NewsBriefTest, PayloadsFillTheRowsOrTheBuiltInTexts) {
  SetRows<cfg::TbJoyfulBrief>({{1, BriefType::邻族移花接木, 0, "未遂"},
                               {2, BriefType::商运途中遇险, 0, "{area_name}失{lost_count}"},
                               {3, BriefType::仆家丧事, 0, "丧{count}人"}});
  EXPECT_EQ(Render(BriefType::邻族移花接木, 1, ""), "未遂");
  // Only a built-in text reads a missing count as 0.
  EXPECT_EQ(Render(BriefType::仆家丧事, 0, ""), "丧人");
  EXPECT_EQ(Render(BriefType::仆家成年, 0, ""), "仆家成年：今年有0名仆家子弟成年，可任杂役、应差。");
  // A name in the payload is shown as it was written.
  EXPECT_EQ(Render(BriefType::仆家散伙, 0, "{area_name}堂"), "{area_name}堂再也难忍家族的苛待，举族离去。");
  EXPECT_EQ(Render(BriefType::邻族移花接木, 2, "东北|稻田"), "移花接木，夺走本族东北邻地，「稻田」随地易主。");
  EXPECT_EQ(Render(BriefType::商运途中遇险, 0, "甲|乙|3"), "甲|乙失3");
  EXPECT_EQ(Render(BriefType::年兽浩劫, 0, "12|3"),
            "年兽降世，天下大乱。本次浩劫共死去 12 人；本家死去 3 人，外家与仆家共计死去 0 人。");
  EXPECT_EQ(Render(BriefType::寿尽预警, 0, ""), "");
}

TEST(NewsBriefTest, RepeatsAndLinesAboutNothingAreRefused) {
  const FamilyId mine = MakePlayerClan().familyId();
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  RoleBasic& elder = AddPerson({.age = 69, .family = mine});
  news.CollectLifespanWarnBriefs({&elder, &elder, &AddPerson({.age = 69}), &AddPerson({.age = 69, .family = mine})});
  news.TryAddBrief(BriefType::寿尽预警, {});
  news.TryAddRoamingMerchantBrief();
  news.TryAddRoamingMerchantBrief();
  EXPECT_EQ(news.briefEntryList().size(), 3);
  EXPECT_TRUE(news.HasPendingJoyfulNewsPopup());
  news.MarkBriefUiOpened();
  EXPECT_FALSE(news.HasPendingJoyfulNewsPopup());
}

// A wound that can kill is told once a year for each member who bears it, with what eases it.
TEST(NewsBriefTest, AWoundThatGoesOnIsToldForEachMemberWhoBearsIt) {
  SetRows<cfg::TbJoyfulBrief>({{1, BriefType::伤重待医, 0, "{role_name}伤重，可寻医问药"}});
  const FamilyId mine = MakePlayerClan().familyId();
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  RoleBasic& wounded = AddPerson({.family = mine, .traits = {GlobalDefines::特质_身受重伤}});
  news.CollectSeriousInjuryBriefs(
      {&wounded, &wounded, &AddPerson({.family = mine}), &AddPerson({.traits = {GlobalDefines::特质_身受重伤}})});
  ASSERT_EQ(news.briefEntryList().size(), 1);
  EXPECT_EQ(news.briefEntryList()[0].role_id(), wounded.id());
}

TEST(NewsBriefTest, WithoutAPlayersFamilyNobodyIsOneOfIt) {
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  news.CollectLifespanWarnBriefs({&AddPerson({.age = 69})});
  EXPECT_TRUE(news.briefEntryList().empty());
}

TEST(NewsBriefTest, TheBriefAndItsCountsBelongToTheSlot) {
  const FamilyId mine = MakePlayerClan().familyId();
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  const auto marryOutAServant = [&] {
    news.NotifyPrimaryMarriageForServantBrief(&AddPerson(), &AddPerson(), mine, 0, true, false);
  };
  marryOutAServant();
  marryOutAServant();
  news.deathList() = {5};
  msg::GameMainData slot, otherSlot;
  news.Save(slot);

  news.Load(otherSlot);
  marryOutAServant();
  EXPECT_EQ(news.briefEntryList()[0].extra_name(), "1");

  news.Load(slot);
  EXPECT_TRUE(news.NeedShowJoyfulBriefRedDot());
  EXPECT_EQ(news.deathList(), std::vector<RoleId>{5});
  marryOutAServant();
  ASSERT_EQ(news.briefEntryList().size(), 1);
  EXPECT_EQ(JoyfulBriefUtils::FormatEntry(news.briefEntryList()[0]), "仆家婚事：今年有3人结婚后离开本族。");
}

TEST(ChronicleTest, LinesFallBackToVariantZeroAndATourShowsItsChanges) {
  SetRows<cfg::TbRoleChronicleBody>({{1, cfg::RoleChronicleType::好友, 0, "{role_name}识{target_name}"}});
  SetRows<cfg::TbRoleChronicleStudyTour>({{.Id = 1, .Content = "遇雨"}});
  const RoleBasic &role = AddPerson(), &other = AddPerson();
  msg::SixArtsValues change;
  change.set_rites(2);
  change.set_math(-1);
  RoleChronicleService::PushRelation(role.id(), other.id(), cfg::RoleChronicleType::好友, 1);
  RoleChronicleService::PushStudyTour(role.id(), {}, 1, cfg::HistorySubType::小机遇, &change);
  RoleChronicleService::PushBirth(role.id());
  RoleChronicleService::PushBirth(role.id());

  std::vector<std::string> lines;
  for (const RoleChronicleData& line : role.chronicleDatas()) lines.push_back(line.desc());
  EXPECT_EQ(lines,
            (std::vector<std::string>{"20岁：李安识" + FormatRoleLink(other.id()), "20岁：游历时遇雨(礼+2,数-1)", ""}));
}

}  // namespace

}  // namespace qelmara
