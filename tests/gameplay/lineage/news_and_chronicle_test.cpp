#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "config/tables/tb_family_level.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_joyful_brief.h"
#include "config/tables/tb_matchmaking_main.h"
#include "config/tables/tb_role_chronicle_body.h"
#include "config/tables/tb_role_chronicle_study_tour.h"
#include "config/tables/tb_role_flag.h"
#include "config/tables/tb_short_span_death.h"
#include "config/tables/tb_tb_industry_order.h"
#include "core/global_defines.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/families/npc_clans/family_npc_interact.h"
#include "gameplay/families/queries/family_clan_land_gate.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/chronicle/role_chronicle_archive.h"
#include "gameplay/lineage/chronicle/role_chronicle_data.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/chronicle/role_chronicle_utils.h"
#include "gameplay/lineage/news/joyful_brief_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/yearly/birth/role_conception_component.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_link.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/save/main.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"
#include "support/worlds/test_map.h"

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

// The three longevity pills and the flags that each leaves on whoever takes it.
void SetLongevityPills() {
  SetRows<cfg::TbItem>(
      {{.Id = 50026, .Name = "续命散"}, {.Id = 50027, .Name = "延寿丹"}, {.Id = 50028, .Name = "不老丸"}});
  SetRows<cfg::TbRoleFlag>({{.Id = 39}, {.Id = 40}, {.Id = 41}});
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
  news.CollectLifespanWarnBriefs({&elder, &elder, &AddPerson({.age = 69})});
  news.TryAddBrief(BriefType::寿尽预警, {});
  news.TryAddRoamingMerchantBrief();
  news.TryAddRoamingMerchantBrief();
  ASSERT_EQ(news.briefEntryList().size(), 2);
  EXPECT_EQ(news.briefEntryList()[0].role_id(), elder.id());
  EXPECT_TRUE(news.HasPendingJoyfulNewsPopup());
  news.MarkBriefUiOpened();
  EXPECT_FALSE(news.HasPendingJoyfulNewsPopup());
}

// Every member in the last year has a line of his own, so that each can be reached from the news, and each line names
// only the longevity pills that its member may still take: each of them works once in a life.
TEST(NewsBriefTest, EachMemberInTheLastYearIsToldWithThePillsLeftToHim) {
  SetLongevityPills();
  SetRows<cfg::TbJoyfulBrief>({{1, BriefType::寿尽预警, 0, "{role_name}：服{pill_names}"},
                               {2, BriefType::寿尽预警, 2, "{role_name}亦：{pill_names}"},
                               {3, BriefType::寿尽预警, 3, "{role_name}无药"},
                               {4, BriefType::寿尽预警, 6, "{role_name}（{role_age}岁）亦生来福薄：{pill_names}"}});
  Family& clan = MakePlayerClan();
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  RoleBasic& fed = AddPerson({.age = 69, .family = clan.familyId()});
  RoleProtocol::ApplyRoleFlag(fed.id(), GlobalDefines::角色Flag_丹药_延寿_小);
  RoleBasic& spent = AddPerson({.age = 69, .family = clan.familyId()});
  for (const int flag : {GlobalDefines::角色Flag_丹药_延寿_小, GlobalDefines::角色Flag_丹药_延寿_中,
                         GlobalDefines::角色Flag_丹药_延寿_高}) {
    RoleProtocol::ApplyRoleFlag(spent.id(), flag);
  }
  RoleBasic& head = *RoleManager::Instance().GetRole(clan.leaderId());
  head.SetLifespan(head.yearAge() + 1);
  RoleBasic& sound = AddPerson({.age = 50, .family = clan.familyId()});
  // One whose span ends young is told that he was born to it, and at what age, which tells namesakes apart.
  RoleBasic& frail = AddPerson({.age = 33, .family = clan.familyId(), .lifespan = 34});

  news.CollectLifespanWarnBriefs({&spent, &fed, &sound, &frail, &head});
  std::vector<std::string> lines;
  for (const auto& entry : news.briefEntryList()) lines.push_back(JoyfulBriefUtils::FormatEntry(entry));
  // The head comes first, whatever his place among the living.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       FormatRoleLink(head.id()) + "：服续命散、延寿丹、不老丸", FormatRoleLink(spent.id()) + "无药",
                       FormatRoleLink(fed.id()) + "亦：延寿丹、不老丸",
                       FormatRoleLink(frail.id()) + "（33岁）亦生来福薄：续命散、延寿丹、不老丸"}));
}

// A great house has dozens warned a year: those after the first read as one line that counts them and names the pills
// that most of them may take, each member named with his own only where they are not those, and says that some are
// noted otherwise only where one is; any other line breaks it.
TEST(NewsBriefTest, TheWarnedAfterTheFirstReadAsOneLine) {
  SetLongevityPills();
  SetRows<cfg::TbJoyfulBrief>({{1, BriefType::寿尽预警, 0, "{role_name}：服{pill_names}"},
                               {2, BriefType::寿尽预警, 2, "{role_name}亦：{pill_names}"},
                               {3, BriefType::寿尽预警, 3, "{role_name}无药"},
                               {4, BriefType::寿尽预警, 6, "{role_name}亦福薄：{pill_names}"},
                               {5, BriefType::寿尽预警, 17, "另有{count}位"},
                               {6, BriefType::寿尽预警, 12, "，服{pill_names}，除外："},
                               {12, BriefType::寿尽预警, 18, "，服{pill_names}："},
                               {7, BriefType::寿尽预警, 13, "{role_name}（{role_age}）"},
                               {8, BriefType::寿尽预警, 14, "{role_name}（{role_age}，{pill_names}）"},
                               {9, BriefType::寿尽预警, 15, "{role_name}（{role_age}，福薄）"},
                               {10, BriefType::寿尽预警, 16, "{role_name}（{role_age}，福薄，{pill_names}）"},
                               {11, BriefType::游商前来, 0, "游商来了"}});
  Family& clan = MakePlayerClan();
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  // The first has taken the weakest pill, most of the others have not.
  RoleBasic& head = *RoleManager::Instance().GetRole(clan.leaderId());
  head.SetLifespan(head.yearAge() + 1);
  RoleProtocol::ApplyRoleFlag(head.id(), GlobalDefines::角色Flag_丹药_延寿_小);
  RoleBasic& fed = AddPerson({.age = 68, .family = clan.familyId(), .lifespan = 69});
  RoleProtocol::ApplyRoleFlag(fed.id(), GlobalDefines::角色Flag_丹药_延寿_小);
  RoleBasic& plain = AddPerson({.age = 69, .family = clan.familyId()});
  RoleBasic& frail = AddPerson({.age = 33, .family = clan.familyId(), .lifespan = 34});
  RoleBasic& spent = AddPerson({.age = 69, .family = clan.familyId()});
  for (const int flag : {GlobalDefines::角色Flag_丹药_延寿_小, GlobalDefines::角色Flag_丹药_延寿_中,
                         GlobalDefines::角色Flag_丹药_延寿_高}) {
    RoleProtocol::ApplyRoleFlag(spent.id(), flag);
  }
  RoleBasic& last = AddPerson({.age = 69, .family = clan.familyId()});
  news.CollectLifespanWarnBriefs({&fed, &plain, &frail, &spent, &last, &head});
  news.TryAddRoamingMerchantBrief();
  const auto& entries = news.briefEntryList();
  ASSERT_EQ(entries.size(), 7);
  const auto link = [](const RoleBasic& role) { return FormatRoleLink(role.id()); };
  EXPECT_EQ(JoyfulBriefUtils::FormatList({entries.begin(), entries.end()}),
            (std::vector<std::string>{
                link(head) + "：服延寿丹、不老丸",
                "另有3位，服续命散、延寿丹、不老丸，除外：" + link(fed) + "（68，延寿丹、不老丸）、" + link(plain) +
                    "（69）、" + link(frail) + "（33，福薄）。",
                link(spent) + "无药", "另有1位，服续命散、延寿丹、不老丸：" + link(last) + "（69）。", "游商来了"}));
}

// The merchant comes every few years and the warned die at the year's end: his line names the longevity pills on
// either shelf, unsold, that one of the year's warned may still take, and is the plain line when there are none.
TEST(NewsBriefTest, TheMerchantsLineNamesThePillsOnHisShelvesThatTheWarnedMayTake) {
  SetLongevityPills();
  SetRows<cfg::TbJoyfulBrief>(
      {{1, BriefType::游商前来, 0, "游商来了"}, {2, BriefType::游商前来, 1, "游商来了，有{pill_names}"}});
  Family& clan = MakePlayerClan();
  msg::RoamingMerchantModule& merchant = RoamingMerchantManager::Instance().Module();
  const auto shelve = [](auto* shelf, int itemId, bool sold) {
    msg::RoamingMerchantShopSlot* place = shelf->Add();
    place->set_item_id(itemId);
    place->set_sold(sold);
  };
  shelve(merchant.mutable_copper_slots(), 50026, false);
  shelve(merchant.mutable_copper_slots(), 50028, true);
  shelve(merchant.mutable_yuanbao_slots(), 50027, false);
  shelve(merchant.mutable_yuanbao_slots(), 50026, false);
  const auto told = [] {
    JoyfulNewsManager& news = JoyfulNewsManager::Instance();
    news.BeginNewYearBrief();
    news.TryAddRoamingMerchantBrief();
    return news.briefEntryList().empty() ? std::string() : JoyfulBriefUtils::FormatEntry(news.briefEntryList()[0]);
  };
  // Nobody is warned: the plain line.
  RoleBasic& elder = AddPerson({.age = 68, .family = clan.familyId(), .lifespan = 75});
  EXPECT_EQ(told(), "游商来了");
  // Warned, with every pill left: both shelves' pills, each once, the sold 不老丸 left out.
  elder.SetLifespan(69);
  EXPECT_EQ(told(), "游商来了，有续命散、延寿丹");
  // One who has taken both may take neither.
  RoleProtocol::ApplyRoleFlag(elder.id(), GlobalDefines::角色Flag_丹药_延寿_小);
  RoleProtocol::ApplyRoleFlag(elder.id(), GlobalDefines::角色Flag_丹药_延寿_中);
  EXPECT_EQ(told(), "游商来了");
  // Another clan's warned are not the player's concern.
  AddPerson({.age = 60, .lifespan = 61});
  EXPECT_EQ(told(), "游商来了");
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

// Rest is paid by the year until the member is called home: a healed member still at rest is told so.
// The servants' line counts every one of them who died, as it always has, and names the first few with their age and
// how each died; a line saved with the count alone still reads.
TEST(NewsBriefTest, TheServantsWhoDiedAreNamedWithTheirAgeAndCause) {
  SetRows<cfg::TbRoleChronicleBody>({{1, cfg::RoleChronicleType::离世, 0, "寿终。"},
                                     {2, cfg::RoleChronicleType::离世, 2, "伤重不治。"},
                                     {3, cfg::RoleChronicleType::离世, 5, "死于风寒。"}});
  Family& clan = MakePlayerClan();
  const int servants = AddBranch(clan, "米", {60, 30, 28, 25, 22}, true);
  std::vector<RoleBasic*> household;
  for (RoleBasic* role : RoleManager::Instance().GetAliveRolesOfFamily(clan.familyId())) {
    if (role->factionId() == servants) household.push_back(role);
  }
  ASSERT_EQ(household.size(), 5);
  RoleDeathComponent& deaths = RoleManager::Instance().roleDeathComponent();
  deaths.KillRole(household[0], GlobalDefines::角色编年史_离世_寿尽, true, false);
  deaths.KillRole(&AddClanMember(clan, {.age = 50}), GlobalDefines::角色编年史_离世_伤病, true, false);
  deaths.KillRole(household[1], GlobalDefines::角色编年史_离世_伤病, true, false);
  deaths.KillRole(household[2], GlobalDefines::角色编年史_离世_风寒, false, false);
  deaths.KillRole(household[3], GlobalDefines::角色编年史_离世_风寒, true, false);

  const auto& news = JoyfulNewsManager::Instance().briefEntryList();
  ASSERT_EQ(news.size(), 1);
  const auto named = [](const RoleBasic* role, const char* cause) {
    return fmt::format("{}享年{}岁，{}", FormatRoleLink(role->id()), role->yearAge(), cause);
  };
  EXPECT_EQ(JoyfulBriefUtils::FormatEntry(news[0]),
            "仆家丧事：今年有4人辞世，已就地薄葬。" + named(household[0], "寿终。") +
                named(household[1], "伤重不治。") + named(household[2], "已然辞世。") + "另有1人。");
  EXPECT_EQ(JoyfulBriefUtils::SplitCountPayload(news[0].extra_name()).count, 4);
  EXPECT_EQ(Render(BriefType::仆家丧事, 0, "2"), "仆家丧事：今年有2人辞世，已就地薄葬。");
}

// A span that runs out young was born to the dead, and the words of death say so as the year's warning did; a young
// death by any other cause, or one whose span had years left, keeps its own words.
TEST(NewsBriefTest, ADeathAtTheEndOfAShortSpanSaysItWasBornToIt) {
  SetRows<cfg::TbRoleChronicleBody>({{1, cfg::RoleChronicleType::离世, 0, "尘缘已尽，溘然长逝。"},
                                     {2, cfg::RoleChronicleType::离世, 2, "伤重不治。"}});
  Family& clan = MakePlayerClan();
  struct Case {
    int age;
    int lifespan;
    int cause;
    const char* told;
  };
  const Case cases[] = {
      {39, 39, GlobalDefines::角色编年史_离世_寿尽, "生来福薄，年纪尚轻便尘缘已尽，溘然长逝。"},
      {65, 65, GlobalDefines::角色编年史_离世_寿尽, "尘缘已尽，溘然长逝。"},
      {39, 39, GlobalDefines::角色编年史_离世_伤病, "伤重不治。"},
      {39, 72, GlobalDefines::角色编年史_离世_寿尽, "尘缘已尽，溘然长逝。"},
  };
  SetRows<cfg::TbShortSpanDeath>({});
  for (const Case& c : cases) {
    RoleBasic& dead = AddClanMember(clan, {.age = c.age});
    dead.SetLifespan(c.lifespan);
    RoleManager::Instance().roleDeathComponent().KillRole(&dead, c.cause, true, false);
    RoleChronicleArchive::Seal(dead.MainInfo());
    EXPECT_EQ(RoleChronicleUtils::DescribeDeath(dead), c.told) << c.age << " of " << c.lifespan;
  }
}

// Several who die young in one year are not all told in one sentence: each is told in words that fit their sex and
// age, the same words wherever the death is shown.
TEST(NewsBriefTest, AShortSpanEndIsToldInWordsThatFitTheDead) {
  SetRows<cfg::TbRoleChronicleBody>({{1, cfg::RoleChronicleType::离世, 0, "尘缘已尽，溘然长逝。"}});
  SetRows<cfg::TbShortSpanDeath>({{1, cfg::GenderType::None, 0, 49, "凡"},
                                  {2, cfg::GenderType::Male, 0, 39, "男少"},
                                  {3, cfg::GenderType::Female, 0, 39, "女少"},
                                  {4, cfg::GenderType::None, 40, 49, "半百"}});
  Family& clan = MakePlayerClan();
  struct Case {
    bool male;
    int age;
    std::set<std::string> fitting;
  };
  const Case cases[] = {
      {true, 33, {"凡", "男少"}},
      {false, 33, {"凡", "女少"}},
      {true, 45, {"凡", "半百"}},
      {false, 47, {"凡", "半百"}},
  };
  for (const Case& c : cases) {
    std::set<std::string> told;
    for (int i = 0; i < 8; ++i) {
      RoleBasic& dead = AddClanMember(clan, {.age = c.age, .isMale = c.male});
      dead.SetLifespan(c.age);
      RoleManager::Instance().roleDeathComponent().KillRole(&dead, GlobalDefines::角色编年史_离世_寿尽, true, false);
      const std::string first = RoleChronicleUtils::DescribeDeath(dead);
      RoleChronicleArchive::Seal(dead.MainInfo());
      EXPECT_EQ(RoleChronicleUtils::DescribeDeath(dead), first);
      told.insert(first);
    }
    EXPECT_EQ(told, c.fitting) << (c.male ? "a man of " : "a woman of ") << c.age;
  }
}

TEST(NewsBriefTest, AHealedMemberStillAtRestIsToldApart) {
  Family& clan = MakePlayerClan();
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  RoleBasic& resting = AddClanMember(clan);
  resting.SetHomeRestDuty();
  RoleBasic& home = AddClanMember(clan);
  news.TryAddInjuryRecoveryBrief(resting.id(), GlobalDefines::特质_身有疤痕);
  news.TryAddInjuryRecoveryBrief(home.id(), GlobalDefines::特质_身有疤痕);
  std::vector<std::pair<RoleId, int>> told;
  for (const auto& entry : news.briefEntryList()) told.emplace_back(entry.role_id(), entry.variant());
  EXPECT_EQ(told, (std::vector<std::pair<RoleId, int>>{{resting.id(), 1}, {home.id(), 0}}));
}

// What eases a wound differs for a child, who cannot be sent to rest, and the head's death ends the clan while no one
// of the main line comes after him: each is its own line.
TEST(NewsBriefTest, AWoundIsToldApartForAChildAndForAHeadWithNoOneAfterHim) {
  Family& clan = MakePlayerClan();
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  const int wound = GlobalDefines::特质_身受重伤;
  RoleBasic& head = LeaderOf(clan);
  head.AddTrait(wound);
  RoleBasic& wife = AddClanMember(clan, {.isMale = false, .mainLine = false});
  wife.AddTrait(wound);
  const auto variants = [&](const RoleList& roles) {
    news.BeginNewYearBrief();
    news.CollectSeriousInjuryBriefs(roles);
    std::vector<std::pair<RoleId, int>> told;
    for (const auto& entry : news.briefEntryList()) told.emplace_back(entry.role_id(), entry.variant());
    return told;
  };
  using Told = std::vector<std::pair<RoleId, int>>;
  EXPECT_EQ(variants({&head, &wife}), (Told{{head.id(), 2}, {wife.id(), 0}}));

  RoleBasic& son = AddClanMember(clan, {.age = 6, .parent = &head});
  son.AddTrait(wound);
  EXPECT_EQ(variants({&head, &wife, &son}), (Told{{head.id(), 0}, {wife.id(), 0}, {son.id(), 1}}));

  // The father dead, the boy heads the clan with no one of the line after him.
  head.SetDeath();
  clan.Core().SetLeaderId(son.id());
  EXPECT_EQ(variants({&head, &wife, &son}), (Told{{wife.id(), 0}, {son.id(), 3}}));
}

// A chill kills now and then while it lasts: the news names each member who may still die of it, the grown with
// home rest as the cure and children apart, since they cannot be sent to rest.
TEST(NewsBriefTest, AChillIsToldForEachMemberWhomHomeRestWouldSave) {
  const FamilyId mine = MakePlayerClan().familyId();
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  const int chill = GlobalDefines::特质_偶然风寒;
  RoleBasic& grown = AddPerson({.family = mine, .traits = {chill}});
  RoleBasic& child = AddPerson({.age = 6, .family = mine, .traits = {chill}});
  RoleBasic& resting = AddPerson({.family = mine, .traits = {chill}});
  resting.SetHomeRestDuty();
  RoleBasic& wounded = AddPerson({.family = mine, .traits = {chill, GlobalDefines::特质_身受重伤}});
  news.CollectColdChillBriefs(
      {&grown, &grown, &child, &resting, &wounded, &AddPerson({.family = mine}), &AddPerson({.traits = {chill}})});
  ASSERT_EQ(news.briefEntryList().size(), 2);
  EXPECT_EQ(news.briefEntryList()[0].role_id(), grown.id());
  EXPECT_EQ(news.briefEntryList()[0].variant(), 0);
  EXPECT_EQ(news.briefEntryList()[1].role_id(), child.id());
  EXPECT_EQ(news.briefEntryList()[1].variant(), 1);
}

// The Nian's bar is seen only in the shrine: its last years and the full bar, which strikes at the next year's start,
// are told in the news with the bar's count.
TEST(NewsBriefTest, TheNianBarsLastYearsAreToldAndTheFullBarApart) {
  MakePlayerClan();
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  struct Case {
    int progress;
    int variant;  // -1 for no line.
  };
  for (const auto& [progress, variant] : {Case{0, -1}, Case{94, -1}, Case{95, 0}, Case{99, 0}, Case{100, 1}}) {
    FamilyEnshrineProtocol::GmSetNianProgress(progress);
    news.BeginNewYearBrief();
    news.CollectNianWarningBrief();
    news.CollectNianWarningBrief();
    if (variant < 0) {
      EXPECT_TRUE(news.briefEntryList().empty()) << progress;
      continue;
    }
    ASSERT_EQ(news.briefEntryList().size(), 1) << progress;
    EXPECT_EQ(news.briefEntryList()[0].variant(), variant) << progress;
    EXPECT_EQ(news.briefEntryList()[0].extra_name(), std::to_string(progress));
  }
}

// Births thin out from the tuned share of the household that the level keeps (three fifths) and stop when it is full:
// the news says so, and whether a higher level would make room.
TEST(NewsBriefTest, AMainHouseNearlyFullOrFullIsToldWhatWouldMakeRoom) {
  SetRows<cfg::TbFamilyLevel>(
      {{.Id = 1, .Name = "布衣", .PlayerHouseholdCap = 8}, {.Id = 2, .Name = "寒门", .PlayerHouseholdCap = 12}});
  Family& clan = MakePlayerClan();
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  struct Case {
    int level;
    int living;   // The leader included.
    int variant;  // -1 for no line.
  };
  for (const auto& [level, living, variant] :
       {Case{1, 4, -1}, Case{1, 5, 0}, Case{2, 7, -1}, Case{1, 8, 1}, Case{2, 8, 2}, Case{2, 12, 3}}) {
    clan.SetFamilyLevelId(level);
    while (clan.GetAliveRoleCount() < living) AddClanMember(clan);
    news.BeginNewYearBrief();
    news.CollectHouseholdFullBrief();
    news.CollectHouseholdFullBrief();
    if (variant < 0) {
      EXPECT_TRUE(news.briefEntryList().empty()) << level << " " << living;
      continue;
    }
    ASSERT_EQ(news.briefEntryList().size(), 1) << level << " " << living;
    EXPECT_EQ(news.briefEntryList()[0].variant(), variant) << level << " " << living;
    EXPECT_TRUE(
        news.briefEntryList()[0].extra_name().starts_with(std::to_string(living) + "|" + (level == 1 ? "8|" : "12|")))
        << news.briefEntryList()[0].extra_name();
  }
}

// A crowded house bears few and holds its numbers by the spouses its weddings bring in: it is told who could wed and
// how many matchmakings its standing gives a year, which a player who wed no one never learned.
TEST(NewsBriefTest, ACrowdedHouseIsToldWhoCouldWedAndHowOften) {
  SetRows<cfg::TbFamilyLevel>({{.Id = 1, .Name = "布衣", .PlayerHouseholdCap = 10}});
  SetRows<cfg::TbMatchmakingMain>({{.Influence = 60, .LimitTimes = 1}, {.Influence = 250, .LimitTimes = 3}});
  Family& clan = MakePlayerClan();
  clan.SetFamilyLevelId(1);
  clan.ModifyInfluence(100);
  // The unwed head of forty, a young couple, a wife past thirty, a man of twenty and a widow past bearing.
  RoleBasic& young = AddClanMember(clan, {.age = 20});
  Wed(young, AddClanMember(clan, {.age = 18, .isMale = false}));
  Wed(AddClanMember(clan, {.age = 35}), AddClanMember(clan, {.age = 33, .isMale = false}));
  AddClanMember(clan, {.age = 20});
  AddClanMember(clan, {.age = 50, .isMale = false});
  ASSERT_EQ(clan.GetAliveRoleCount(), 7);
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  news.BeginNewYearBrief();
  news.CollectHouseholdFullBrief();
  ASSERT_EQ(news.briefEntryList().size(), 1);
  EXPECT_EQ(news.briefEntryList()[0].extra_name(),
            fmt::format("7|10|{}|1|2|3", RoleConceptionComponent::PlayerMainHouseFill().birthPercent));
}

// A great house with room to spare shrinks when few of its couples can bear, as after a generation born while it was
// full: the news tells it so only when the year's likely births fall short of what holds a house of its size.
TEST(NewsBriefTest, AHouseWithRoomButFewWhoCanBearIsToldWhoCould) {
  SetRows<cfg::TbFamilyLevel>({{.Id = 1, .Name = "布衣", .PlayerHouseholdCap = 1000}});
  SetRows<cfg::TbMatchmakingMain>({{.Influence = 60, .LimitTimes = 1}, {.Influence = 250, .LimitTimes = 2}});
  Family& clan = MakePlayerClan();
  clan.SetFamilyLevelId(1);
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  const int house = GlobalDefines::本家添丁稀少人丁下限;
  // A wife past thirty with a husband past forty-five, and a young man unwed besides the unwed head.
  RoleBasic& husband = AddClanMember(clan, {.age = 50});
  RoleBasic& wife = AddClanMember(clan, {.age = 40, .isMale = false});
  Wed(husband, wife);
  AddClanMember(clan, {.age = 20});
  while (clan.GetAliveRoleCount() < house - 1) AddClanMember(clan, {.age = 60});

  const auto line = [&news] {
    news.BeginNewYearBrief();
    news.CollectHouseholdFullBrief();
    return news.briefEntryList().empty()
               ? std::string("none")
               : fmt::format("{}:{}", news.briefEntryList()[0].variant(), news.briefEntryList()[0].extra_name());
  };
  EXPECT_EQ(line(), "none") << "a house too small to be told";
  AddClanMember(clan, {.age = 60});
  EXPECT_EQ(line(), fmt::format("4:{}|1000|100|0|2|1", house));

  // Three young couples, each likely to bear about one year in two, hold a house of this size...
  std::vector<RoleBasic*> elders;
  for (int i = 0; i < 3; ++i) {
    RoleBasic& young = AddClanMember(clan, {.age = 20});
    RoleBasic& bride = AddClanMember(clan, {.age = 18, .isMale = false});
    Wed(young, bride);
    elders.push_back(&AddClanMember(clan, {.age = 60}));
  }
  EXPECT_NEAR(RoleConceptionComponent::PlayerMainHouseLikelyBirths(), 3.0f * 49 / 101 + 2.0f / 101, 0.01f);
  EXPECT_EQ(line(), "none");
  // ...but not in a year when more spans end than they are likely to bear.
  for (RoleBasic* elder : elders) elder->SetLifespan(elder->yearAge() + 1);
  EXPECT_EQ(line(), fmt::format("4:{}|1000|100|3|2|1", house + 9));
}

TEST(NewsBriefTest, AMainHouseIsToldItsRoom) {
  // A house not yet full is told its room, since "nearly full" read as wrong while it shrank.
  SetRows<cfg::TbJoyfulBrief>(
      {{1, BriefType::人丁将满, 0, "本家{count}口（宅第可容{cap}口），添丁渐少，眼下只及宽裕时的{share}。"}});
  EXPECT_EQ(Render(BriefType::人丁将满, 0, "282|360|28"),
            "本家282口（宅第可容360口），添丁渐少，眼下只及宽裕时的约三成。");
  EXPECT_EQ(Render(BriefType::人丁将满, 0, "262|300|4"),
            "本家262口（宅第可容300口），添丁渐少，眼下只及宽裕时的不足一成。");
  EXPECT_EQ(Render(BriefType::人丁将满, 0, "282|360"), "本家282口（宅第可容360口），添丁渐少。")
      << "a line saved before the share was kept";
  EXPECT_EQ(Render(BriefType::人丁将满, 0, "8"), "本家8口，添丁渐少。") << "a line saved before the room was kept";
  SetRows<cfg::TbJoyfulBrief>(
      {{1, BriefType::人丁将满, 4, "本家{count}口（宅第可容{cap}口），少妇{young}位，未婚{unwed}位。"}});
  EXPECT_EQ(Render(BriefType::人丁将满, 4, "204|600|100|4|12"), "本家204口（宅第可容600口），少妇4位，未婚12位。");
  // A count of none is said in words, since "共0位" reads as a slip; the rest of the line stands.
  SetRows<cfg::TbJoyfulBrief>({{1, BriefType::人丁将满, 4,
                                "已婚妇人中，正当十六至二十九岁的共{young}位；"
                                "族中十六至四十四岁而无配偶的还有{unwed}位，为他们早定婚事；余者服药。"}});
  for (const auto& [counts, told] : std::vector<std::pair<std::string, std::string>>{
           {"204|600|100|4|12",
            "已婚妇人中，正当十六至二十九岁的共4位；族中十六至四十四岁而无配偶的还有12位，为他们早定婚事；余者服药。"},
           {"204|600|100|0|12",
            "已婚妇人中，竟无一位正当十六至二十九岁；族中十六至四十四岁而无配偶的还有12位，为他们早定婚事；余者服药。"},
           {"204|600|100|4|0", "已婚妇人中，正当十六至二十九岁的共4位；族中十六至四十四岁者俱已婚配；余者服药。"},
           {"204|600|100|0|0", "已婚妇人中，竟无一位正当十六至二十九岁；族中十六至四十四岁者俱已婚配；余者服药。"},
           {"204|600|100|10|20",
            "已婚妇人中，正当十六至二十九岁的共10位；族中十六至四十四岁而无配偶的还有20位，为他们早定婚事；余者服药。"},
       }) {
    EXPECT_EQ(Render(BriefType::人丁将满, 4, counts), told) << counts;
  }
  // The matchmakings are told when the line carries them and the house may match at all; a line saved with fewer
  // counts drops the sentences it cannot fill rather than show a placeholder.
  SetRows<cfg::TbJoyfulBrief>({{1, BriefType::人丁将满, 0,
                                "本家{count}口。每说成一门亲，便为本家娶进一位媳妇或招进一位女婿；每年可说媒{times}次"
                                "（「更多」里的「说媒」，选「托媒新缘」），宜年年用足。"
                                "族中十六至四十四岁而无配偶的还有{unwed}位，为他们早定婚事。余者服药。"}});
  const std::string matchmaking =
      "每说成一门亲，便为本家娶进一位媳妇或招进一位女婿；每年可说媒5次（「更多」里的「说媒」，选「托媒新缘」），"
      "宜年年用足。";
  for (const auto& [counts, told] : std::vector<std::pair<std::string, std::string>>{
           {"555|700|20|40|26|5",
            "本家555口。" + matchmaking + "族中十六至四十四岁而无配偶的还有26位，为他们早定婚事。余者服药。"},
           {"555|700|20|40|0|5", "本家555口。" + matchmaking + "族中十六至四十四岁者俱已婚配。余者服药。"},
           {"555|700|20|40|26|0", "本家555口。族中十六至四十四岁而无配偶的还有26位，为他们早定婚事。余者服药。"},
           {"555|700|20|40|26", "本家555口。族中十六至四十四岁而无配偶的还有26位，为他们早定婚事。余者服药。"},
           {"555|700|20", "本家555口。余者服药。"},
       }) {
    EXPECT_EQ(Render(BriefType::人丁将满, 0, counts), told) << counts;
  }
}

// The share told is the one the year's conceptions are drawn with: all of it while roomy, two fifths at three fifths
// full, none when full.
TEST(NewsBriefTest, TheShareOfBirthsToldIsTheOneDrawn) {
  SetRows<cfg::TbFamilyLevel>({{.Id = 1, .Name = "布衣", .PlayerHouseholdCap = 10}});
  Family& clan = MakePlayerClan();
  clan.SetFamilyLevelId(1);
  for (const auto& [living, percent] : {std::pair{5, 100}, std::pair{6, 40}, std::pair{8, 20}, std::pair{10, 0}}) {
    while (clan.GetAliveRoleCount() < living) AddClanMember(clan);
    EXPECT_EQ(RoleConceptionComponent::PlayerMainHouseFill().birthPercent, percent) << living;
  }
}

// The cure is on few shelves and the merchant comes now and then, so the news of a poisoning names a clan whose
// treasury holds it now, or says that none does; a shelf is paid from with grace, so one out of reach is told so.
TEST(NewsBriefTest, APoisoningNamesATreasuryThatHoldsTheCure) {
  SetRows<cfg::TbItem>({{.Id = GlobalDefines::item_解毒丹_ID, .Name = "解毒丹", .Price = {1, 1500}}});
  const FamilyId mine = MakePlayerClan().familyId();
  Family& rival = MakeRivalClan();
  ASSERT_NE(rival.Npc(), nullptr);
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  const RoleId victim = AddPerson({.family = mine}).id();
  news.TryAddPoisonedBrief(victim);
  ASSERT_EQ(news.briefEntryList().size(), 1);
  EXPECT_EQ(news.briefEntryList()[0].variant(), 2) << "no shelf holds it";

  rival.Npc()->Proto().add_treasury_slots()->set_item_id(GlobalDefines::item_解毒丹_ID);
  for (const auto& [grace, variant] : {std::pair{0, 3}, std::pair{10, 1}}) {
    FamilyProtocol::ModifyGrace(rival.familyId(), grace - rival.grace());
    news.BeginNewYearBrief();
    news.TryAddPoisonedBrief(victim);
    ASSERT_EQ(news.briefEntryList().size(), 1);
    EXPECT_EQ(news.briefEntryList()[0].variant(), variant) << "grace " << grace << " of the 10 the cure costs";
    EXPECT_EQ(news.briefEntryList()[0].family_id(), rival.familyId());
  }
}

// A rich house that meets no merchant for years is told where a pill is to be had this year: a neighbour's treasury
// that the grace held can pay from, else an open order that pays one, else a treasury out of the grace's reach whose
// clan borders ours, since the grace is raised by an envoy and an envoy goes to no other.
TEST(NewsBriefTest, AWarningNamesWhereAPillIsToBeHadThisYear) {
  Family& player = test_map::SetUp();
  SetRows<cfg::TbItem>({{.Id = GlobalDefines::item_续命散_ID,
                         .Name = "续命散",
                         .Type = cfg::ItemType::方药,
                         .MaxLimit = 1,
                         .Price = {1, 1500}},
                        {.Id = GlobalDefines::item_延寿丹_ID,
                         .Name = "延寿丹",
                         .Type = cfg::ItemType::方药,
                         .MaxLimit = 1,
                         .Price = {1, 5000}},
                        {.Id = GlobalDefines::item_不老丸_ID,
                         .Name = "不老丸",
                         .Type = cfg::ItemType::方药,
                         .MaxLimit = 1,
                         .Price = {1, 18000}}});
  SetRows<cfg::TbTbIndustryOrder>({{.Id = 1,
                                    .Name = "名医诊金",
                                    .IssuerType = cfg::OrderIssuerType::世家,
                                    .DeadlineTurns = 3,
                                    .RewardItems = {{GlobalDefines::item_续命散_ID, 1}}}});
  SetRows<cfg::TbRoleFlag>({{.Id = 39}, {.Id = 40}, {.Id = 41}});
  const FamilyId mine = player.familyId();
  Family& far = MakeRivalClan({.surname = "曹", .cells = {{0, 0}}});
  Family& rival = MakeRivalClan({.surname = "王", .cells = {test_map::kPlot}});
  ASSERT_NE(rival.Npc(), nullptr);
  ASSERT_TRUE(FamilyClanLandGate::IsLandNearbyToMyFamily(rival.familyId()));
  ASSERT_FALSE(FamilyClanLandGate::IsLandNearbyToMyFamily(far.familyId()));
  RoleBasic& warned = AddPerson({.age = 59, .family = mine, .lifespan = 60});
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  IndustryOrderManager& orders = IndustryOrderManager::Instance();
  const auto sourceLine = [&] {
    news.BeginNewYearBrief();
    news.CollectLifespanWarnBriefs({&warned});
    const auto& lines = news.briefEntryList();
    if (lines.size() < 2) return std::string("none");
    return fmt::format("{}:{}:{}", lines[1].variant(), lines[1].family_id() == rival.familyId() ? "rival" : "-",
                       lines[1].extra_name());
  };
  EXPECT_EQ(sourceLine(), "none") << "nothing anywhere";

  far.Npc()->Proto().add_treasury_slots()->set_item_id(GlobalDefines::item_延寿丹_ID);
  FamilyProtocol::ModifyGrace(far.familyId(), -far.grace());
  EXPECT_EQ(sourceLine(), "none") << "a shelf out of the grace's reach, of a clan no envoy goes to";
  rival.Npc()->Proto().add_treasury_slots()->set_item_id(GlobalDefines::item_延寿丹_ID);
  FamilyProtocol::ModifyGrace(rival.familyId(), -rival.grace());
  EXPECT_EQ(sourceLine(), "11:rival:延寿丹") << "a shelf the grace cannot pay from";
  orders.AddOrder(*Table<cfg::TbTbIndustryOrder>().GetOrDefault(1), rival.familyId());
  EXPECT_EQ(sourceLine(), "9:rival:名医诊金") << "an order comes before a shelf out of reach";
  FamilyProtocol::ModifyGrace(rival.familyId(), 50);
  EXPECT_EQ(sourceLine(), "8:rival:延寿丹") << "a shelf in reach comes first";

  // A pill of his in the store serves him, so no line sends the player to pay grace for it; one pill serves one.
  ItemManager::Instance().IncrementBagUnlockCount(cfg::ItemType::方药);
  ItemManager::Instance().AddItem(GlobalDefines::item_不老丸_ID, 1);
  EXPECT_EQ(sourceLine(), "none") << "his pill is in the store";
  RoleBasic& second = AddPerson({.age = 69, .family = mine, .lifespan = 70});
  news.BeginNewYearBrief();
  news.CollectLifespanWarnBriefs({&warned, &second});
  const auto& both = news.briefEntryList();
  ASSERT_FALSE(both.empty());
  EXPECT_EQ(both[both.size() - 1].variant(), 8) << "the store's one pill serves one of the two";
  ItemManager::Instance().TryRemoveItem(GlobalDefines::item_不老丸_ID, 1);

  // One who has taken every pill is told nothing of where to find one.
  for (int strength = 0; strength < 3; ++strength)
    RoleProtocol::ApplyRoleFlag(warned.id(), GlobalDefines::角色Flag_丹药_延寿_小 + strength);
  EXPECT_EQ(sourceLine(), "none");
}

// The year's orders are drawn after its warnings are told: one that pays the pill is told as its source once drawn,
// in place of a shelf out of the grace's reach, while a shelf the grace can pay from keeps its line.
TEST(NewsBriefTest, AnOrderDrawnAfterTheWarningsIsToldAsThePillsSource) {
  Family& player = test_map::SetUp();
  SetRows<cfg::TbItem>({{.Id = GlobalDefines::item_续命散_ID,
                         .Name = "续命散",
                         .Type = cfg::ItemType::方药,
                         .MaxLimit = 1,
                         .Price = {1, 1500}}});
  SetRows<cfg::TbTbIndustryOrder>({{.Id = 1,
                                    .Name = "名医诊金",
                                    .IssuerType = cfg::OrderIssuerType::世家,
                                    .DeadlineTurns = 3,
                                    .RewardItems = {{GlobalDefines::item_续命散_ID, 1}}},
                                   {.Id = 2,
                                    .Name = "采办名米",
                                    .IssuerType = cfg::OrderIssuerType::朝廷,
                                    .DeadlineTurns = 3,
                                    .RewardItems = {{GlobalDefines::item_铜币_ID, 800}}}});
  SetRows<cfg::TbRoleFlag>({{.Id = 39}, {.Id = 40}, {.Id = 41}});
  Family& rival = MakeRivalClan({.surname = "王", .cells = {test_map::kPlot}});
  ASSERT_NE(rival.Npc(), nullptr);
  RoleBasic& warned = AddPerson({.age = 59, .family = player.familyId(), .lifespan = 60});
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  IndustryOrderManager& orders = IndustryOrderManager::Instance();
  struct Case {
    bool shelf;
    int grace;
    int order;
    std::string before, after;
  };
  const std::vector<Case> cases = {
      {false, 0, 1, "none", "9:王:名医诊金"},  // nothing was on offer when the warnings were told
      {true, 0, 2, "11:王", "11:王"},          // an order paying no pill changes nothing
      {true, 0, 1, "11:王", "9:王:名医诊金"},  // the shelf out of reach gives way to the order
      {true, 10, 1, "8:王", "8:王"},           // a shelf in reach keeps its line
  };
  for (const auto& [shelf, grace, order, before, after] : cases) {
    SCOPED_TRACE(before + " " + std::to_string(order));
    rival.Npc()->Proto().clear_treasury_slots();
    if (shelf) rival.Npc()->Proto().add_treasury_slots()->set_item_id(GlobalDefines::item_续命散_ID);
    FamilyProtocol::ModifyGrace(rival.familyId(), grace - rival.grace());
    if (const auto* active = orders.ActiveOrders()) {
      for (const auto& open : std::vector(active->begin(), active->end())) orders.RemoveOrder(open.instance_id());
    }
    news.BeginNewYearBrief();
    news.CollectLifespanWarnBriefs({&warned});
    const auto sourceLine = [&news] {
      const auto& lines = news.briefEntryList();
      if (lines.size() < 2) return std::string("none");
      const std::string order = lines[1].variant() == 9 ? ":" + lines[1].extra_name() : "";
      return fmt::format("{}:{}{}", lines[1].variant(), lines[1].family_id() != 0 ? "王" : "-", order);
    };
    EXPECT_EQ(sourceLine(), before);
    orders.AddOrder(*Table<cfg::TbTbIndustryOrder>().GetOrDefault(order), order == 1 ? rival.familyId() : 0);
    news.TryAddCourtInfluenceBrief(10);  // the year's later news
    news.CollectOrderPillSourceBrief();
    EXPECT_EQ(sourceLine(), after) << "read beside the warning";
    EXPECT_EQ(news.briefEntryList().size(), 3) << "one line names a source";
  }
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

msg::RoleChronicleEntry Line(int turn, int age, int type, int variant = 0) {
  msg::RoleChronicleEntry line;
  line.set_turn_index(turn);
  line.set_recorded_age(age);
  line.set_type(type);
  line.set_variant(variant);
  return line;
}

// Each form a line can take, and numbers a damaged slot can hold.
std::vector<msg::RoleChronicleEntry> EveryKindOfLine() {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  std::vector<msg::RoleChronicleEntry> lines = {Line(300, 0, 1),     Line(312, 12, 10, 1),     Line(305, 60, 16, 61503),
                                                Line(kMax, kMin, 3), Line(kMin, kMax, 27, -4), Line(0, 0, 0)};
  lines[1].mutable_relation()->set_target_id(1);
  lines[1].mutable_relation()->set_op(1);
  lines[2].mutable_story()->set_template_id(61503);
  auto& value = *lines[2].mutable_story()->add_values();
  value.set_key("place");
  value.mutable_value()->set_i32(7);
  // Present though empty, which is not the same as absent.
  lines[3].mutable_death();
  lines[4].mutable_relation()->set_target_id(std::numeric_limits<std::int64_t>::min());
  lines[5].mutable_study_tour()->mutable_attr_delta()->set_math(-1);
  // A later build's fields, on a line and inside a relation.
  lines[0].GetReflection()->MutableUnknownFields(&lines[0])->AddVarint(90, 5);
  msg::RoleChronicleEntry relation = Line(320, 20, 11);
  relation.mutable_relation()->set_target_id(9);
  relation.mutable_relation()->GetReflection()->MutableUnknownFields(relation.mutable_relation())->AddVarint(9, 1);
  lines.push_back(relation);
  return lines;
}

std::vector<std::string> Wire(const std::vector<msg::RoleChronicleEntry>& lines) {
  std::vector<std::string> bytes;
  for (const msg::RoleChronicleEntry& line : lines) bytes.push_back(line.SerializeAsString());
  return bytes;
}

TEST(ChronicleArchiveTest, EveryLineComesBackExactlyAfterThoseSealedBefore) {
  const std::vector<msg::RoleChronicleEntry> lines = EveryKindOfLine();
  msg::RoleInfo info;
  info.set_id(std::numeric_limits<std::int64_t>::max());
  for (std::size_t i = 0; i < 3; ++i) *info.add_chronicle_list() = lines[i];
  RoleChronicleArchive::Seal(info);
  EXPECT_TRUE(info.chronicle_list().empty());
  for (std::size_t i = 3; i < lines.size(); ++i) *info.add_chronicle_list() = lines[i];
  EXPECT_EQ(Wire(RoleChronicleArchive::Lines(info)), Wire(lines));

  RoleChronicleArchive::Seal(info);
  const std::string sealed = info.sealed_chronicle();
  RoleChronicleArchive::Seal(info);
  EXPECT_EQ(info.sealed_chronicle(), sealed);
  EXPECT_EQ(Wire(RoleChronicleArchive::Lines(info)), Wire(lines));

  RoleChronicleArchive::Unseal(info);
  EXPECT_TRUE(info.sealed_chronicle().empty());
  EXPECT_EQ(Wire({info.chronicle_list().begin(), info.chronicle_list().end()}), Wire(lines));
}

TEST(ChronicleArchiveTest, ASealIsFarSmallerThanItsLinesAndADamagedOneReadsWhatItCan) {
  msg::RoleInfo info;
  info.set_id(5000);
  for (int year = 300; year < 340; ++year) {
    msg::RoleChronicleEntry& line = *info.add_chronicle_list() = Line(year, year - 280, 10, 1);
    line.mutable_relation()->set_target_id(5000 + year % 7);
  }
  const std::size_t listed = info.ByteSizeLong();
  RoleChronicleArchive::Seal(info);
  EXPECT_LT(info.ByteSizeLong() * 2, listed);

  for (const std::size_t cut : {std::size_t{1}, info.sealed_chronicle().size() / 2}) {
    msg::RoleInfo damaged = info;
    damaged.set_sealed_chronicle(info.sealed_chronicle().substr(0, cut));
    EXPECT_NO_THROW(RoleChronicleArchive::Lines(damaged));
  }
  msg::RoleChronicleArchive columns;
  columns.add_turn_step(7);
  columns.add_type_and_form(2);
  const std::vector<msg::RoleChronicleEntry> read = RoleChronicleArchive::Decode(columns.SerializeAsString(), 1);
  ASSERT_EQ(read.size(), 1);
  EXPECT_EQ(read[0].turn_index(), 7);
  EXPECT_EQ(read[0].type(), 0);
}

TEST(ChronicleArchiveTest, ADeadPersonsLineAfterTheSaveJoinsTheSealAndShowsLast) {
  SetRows<cfg::TbRoleChronicleBody>({{1, cfg::RoleChronicleType::好友, 0, "{role_name}识{target_name}"},
                                     {2, cfg::RoleChronicleType::仇敌, 0, "{role_name}恶{target_name}"}});
  RoleBasic &role = AddPerson(), &other = AddPerson();
  RoleChronicleService::PushRelation(role.id(), other.id(), cfg::RoleChronicleType::好友, 0);
  role.SetDeath();
  msg::GameMainData data;
  RoleManager::Instance().Save(data);
  ASSERT_FALSE(role.MainInfo().sealed_chronicle().empty());
  RoleChronicleService::PushRelation(role.id(), other.id(), cfg::RoleChronicleType::仇敌, 0);

  EXPECT_TRUE(role.MainInfo().chronicle_list().empty());
  std::vector<std::string> lines;
  for (const RoleChronicleData& line : role.chronicleDatas()) lines.push_back(line.desc());
  const std::string link = FormatRoleLink(other.id());
  EXPECT_EQ(lines, (std::vector<std::string>{"20岁：李安识" + link, "20岁：李安恶" + link}));
}

}  // namespace

}  // namespace qelmara
