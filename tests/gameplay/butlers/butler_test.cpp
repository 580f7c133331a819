#include <gmock/gmock.h>

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/ranges.h"
#include "config/tables/tb_butler_petition.h"
#include "config/tables/tb_family_influence.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_focus_train_cost.h"
#include "config/tables/tb_focus_train_slot.h"
#include "config/tables/tb_internal_post.h"
#include "config/tables/tb_internal_post_slot.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_joyful_brief.h"
#include "config/tables/tb_social_train_event.h"
#include "config/tables/tb_social_train_type_weight.h"
#include "core/event_manager.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/butlers/butler_events.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/butlers/focus_train_helper.h"
#include "gameplay/butlers/home_rest_helper.h"
#include "gameplay/butlers/social_train_helper.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/news/joyful_brief_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/marriage/yearly/outer_family_marriage_pass.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/save/main.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_butler.h"
#include "support/test_clans.h"
#include "support/test_graphs.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using cfg::AttrType;
using cfg::ButlerRequestType;
using testing::ElementsAre;

ButlerManager& Office() { return ButlerManager::Instance(); }

// Counts what the office announces.
struct Announcements {
  int requests = 0, social = 0, rest = 0, refugees = 0;
  Subscription a = Subscribe<ButlerRequestChangedEvent>([this](const auto&) { ++requests; });
  Subscription b = Subscribe<ButlerSocialTrainChangedEvent>([this](const auto&) { ++social; });
  Subscription c = Subscribe<ButlerHomeRestChangedEvent>([this](const auto&) { ++rest; });
  Subscription d = Subscribe<ButlerRefugeeTeamChangedEvent>([this](const auto&) { ++refugees; });
};

class ButlerTest : public testing::Test {
 protected:
  ButlerTest() {
    SetRows<cfg::TbFamilyLevel>({{.Id = 1, .Name = "布衣"}, {.Id = 2, .Name = "寒门"}, {.Id = 3, .Name = "庶族"}});
    SetRows<cfg::TbItem>({{.Id = 1, .Name = "铜币", .Type = cfg::ItemType::货币},
                          {.Id = 2, .Name = "元宝", .Type = cfg::ItemType::货币}});
    SetRows<cfg::TbFamilyInfluence>({{.Id = 1, .LevelId = 1, .Influence = 1000}});
    SetRows<cfg::TbSocialTrainEvent>(
        {{.Id = 1, .Weight = 1, .RequestType = ButlerRequestType::历练获金钱, .Variant = 1, .CopperDelta = 50},
         {.Id = 2, .Weight = 1, .RequestType = ButlerRequestType::历练获金钱, .Variant = 2, .CopperDelta = 70},
         {.Id = 3, .Weight = 1, .RequestType = ButlerRequestType::历练失金钱, .Variant = 1, .CopperDelta = 300},
         {.Id = 4, .Weight = 1, .RequestType = ButlerRequestType::历练失声望, .Variant = 1, .CopperDelta = 3},
         {.Id = 5, .Weight = 1, .RequestType = ButlerRequestType::历练获属性, .Variant = 1, .Attr = AttrType::书},
         {.Id = 6, .Weight = 1, .RequestType = ButlerRequestType::历练事件, .Variant = 1}});
    using enum cfg::ButlerPetitionAction;
    SetRows<cfg::TbButlerPetition>({{.Id = 1, .Type = ButlerRequestType::历练获金钱, .Variant = 1, .Action = 阅读},
                                    {.Id = 2, .Type = ButlerRequestType::历练获金钱, .Variant = 2, .Action = 阅读},
                                    {.Id = 3, .Type = ButlerRequestType::历练失金钱, .Variant = 1, .Action = 阅读},
                                    {.Id = 4, .Type = ButlerRequestType::历练失声望, .Variant = 1, .Action = 阅读},
                                    {.Id = 5, .Type = ButlerRequestType::历练获属性, .Variant = 1, .Action = None},
                                    {.Id = 6, .Type = ButlerRequestType::历练事件, .Variant = 1, .Action = 批示}});
    clan.ModifyInfluence(100);
  }

  static void SaveAndLoad() {
    msg::GameMainData data;
    Office().Save(data);
    Office().Load(data);
  }

  // A plain sudden story, one option and its end; `fields` adds its rests, theme and repeat.
  static void LoadPlainStory(int graphId, const std::string& name, const std::string& fields) {
    LoadGraph(R"({"graphId": )" + std::to_string(graphId) + R"(, "graphName": ")" + name +
              R"(", "lifecycle": "Sudden", "triggerMode": "ManualOnly", )" + fields + R"(, "nodes": [
      {"id": "entry", "type": "Entry", "links": {"options": "go"}},
      {"id": "go", "type": "Option", "links": {"output": "end"}},
      {"id": "end", "type": "End"}]})");
  }

  // Members out in the world write only asking letters, of the matters added after.
  static void OnlyAskingLetters() {
    SetRows<cfg::TbSocialTrainTypeWeight>({{.Id = 1, .RequestType = ButlerRequestType::历练事件, .Weight = 1}});
    SetRows<cfg::TbSocialTrainEvent>({});
  }

  // An asking matter `eventId` whose letter, of `variant`, the head answers by starting the story `graphId`.
  static void AddAskingMatter(int eventId, int variant, int graphId) {
    AddRows<cfg::TbSocialTrainEvent>(
        {{.Id = eventId, .Weight = 1, .RequestType = ButlerRequestType::历练事件, .Variant = variant}});
    AddRows<cfg::TbButlerPetition>({{.Id = 700 + variant,
                                     .Type = ButlerRequestType::历练事件,
                                     .Variant = variant,
                                     .Action = cfg::ButlerPetitionAction::批示,
                                     .SuddenGraphId = graphId}});
  }

  // An asking letter of `variant` about the matter `eventId`, put to the head as if from an earlier year's roll.
  static void PutAskingLetter(const RoleBasic& member, int variant, int eventId) {
    msg::ButlerRequest letter;
    letter.set_type(static_cast<int>(ButlerRequestType::历练事件));
    letter.set_variant(variant);
    letter.mutable_social_train()->set_role_id(member.id());
    letter.mutable_social_train()->set_event_id(eventId);
    Office().GetRequestListForProtocol().push_back(letter);
  }

  // Members out in the world write of one matter only: an asking letter whose story, a plain sudden graph, rests
  // `restTurns` once told.
  static void OnlyAskingMatter(int graphId, int restTurns, int variant) {
    LoadPlainStory(graphId, "历练所遇", R"("allowRepeatTrigger": true, "restTurns": )" + std::to_string(restTurns));
    OnlyAskingLetters();
    AddAskingMatter(1, variant, graphId);
  }

  // Thirty years of yearly letters from `member`, sent out in the world, each bring the one outcome `eventId`.
  static void ExpectEveryYearsLetterIs(const RoleBasic& member, int eventId) {
    ASSERT_TRUE(ButlerProtocol::TryAddSocialTrain(member.id(), false));
    for (int year = 0; year < 30; ++year) {
      ButlerProtocol::ClearAllRequests();
      ButlerProtocol::RollAndRegisterSocialTrainPetitions();
      ASSERT_EQ(Office().requestList().size(), 1u);
      EXPECT_EQ(Office().requestList()[0].social_train().event_id(), eventId);
    }
  }

  NotifyRecorder screen;
  Family& clan = MakePlayerClan();
  RoleBasic& son = AddClanMember(clan, {.age = 20});
  RoleBasic& daughter = AddClanMember(clan, {.age = 18, .isMale = false});
};

TEST_F(ButlerTest, ASaveWithoutTheSectionLoadsEmptyAndGetsOne) {
  msg::GameMainData data;
  Office().Load(data);
  EXPECT_TRUE(data.has_butler_module());
  EXPECT_TRUE(Office().requestList().empty());
  EXPECT_TRUE(Office().socialTrainRoleIds().empty());
  EXPECT_FALSE(Office().autoTradeTrip());
  EXPECT_EQ(Office().refugeeTeamCount(), 0);
}

TEST_F(ButlerTest, LoadingDropsZerosRepeatsAndStrangersAndKeepsTheTrip) {
  msg::GameMainData data;
  msg::ButlerModule& module = *data.mutable_butler_module();
  for (const RoleId id : {son.id(), son.id(), RoleId{0}, daughter.id(), RoleId{999}}) {
    module.mutable_social_train()->add_role_ids(id);
  }
  module.mutable_focus_train()->add_entries()->set_role_id(0);
  msg::FocusTrainEntry& kept = *module.mutable_focus_train()->add_entries();
  kept.set_role_id(son.id());
  kept.set_attr(7);
  module.mutable_auto_trade()->mutable_trip()->set_pending_copper(42);
  module.add_request_list()->set_type(2);
  module.set_refugee_team_count(3);
  SetRows<cfg::TbFocusTrainSlot>({{.Id = 1}});

  Office().Load(data);
  EXPECT_THAT(Office().socialTrainRoleIds(), ElementsAre(son.id(), daughter.id()));
  EXPECT_TRUE(son.isSocialTrain());
  ASSERT_EQ(Office().focusTrainEntries().size(), 1u);
  EXPECT_EQ(Office().focusTrainEntries()[0].attr(), static_cast<int>(AttrType::礼));
  EXPECT_EQ(ButlerManager::GetRequestRoleId(&Office().requestList()[0]), 0);

  msg::GameMainData again;
  Office().Save(again);
  EXPECT_EQ(again.butler_module().auto_trade().trip().pending_copper(), 42);
  EXPECT_EQ(again.butler_module().refugee_team_count(), 3);
  EXPECT_THAT(again.butler_module().social_train().role_ids(), ElementsAre(son.id(), daughter.id()));
  EXPECT_TRUE(again.butler_module().has_home_rest());

  Office().SetAutoTradeTripForProtocol(std::nullopt);
  Office().Save(again);
  EXPECT_TRUE(again.butler_module().has_auto_trade());
  EXPECT_FALSE(again.butler_module().auto_trade().has_trip());
}

TEST_F(ButlerTest, ReadingPaysWhatTheReportTells) {
  ItemManager::Instance().AddItem(1, 100);
  FileSocialTrainReport(son.id(), 3);
  EXPECT_TRUE(Office().HasUnreadPetitions());
  ASSERT_TRUE(ButlerProtocol::TryReadRequest(&Office().requestList()[0]));
  EXPECT_EQ(ItemManager::Instance().copper(), -200);
  EXPECT_TRUE(Office().requestList()[0].executed());
  EXPECT_FALSE(ButlerProtocol::TryReadRequest(&Office().requestList()[0]));
  EXPECT_EQ(screen.lastTip(), "已阅读");
  EXPECT_FALSE(Office().HasUnreadPetitions());

  // A copy made by a screen finds the office's own record.
  FileSocialTrainReport(son.id(), 1);
  const msg::ButlerRequest copy = Office().requestList()[1];
  EXPECT_TRUE(ButlerProtocol::TryReadRequest(&copy));
  EXPECT_TRUE(Office().requestList()[1].executed());
  EXPECT_EQ(ItemManager::Instance().copper(), -150);
}

TEST_F(ButlerTest, ReadAllSumsTheMoneyAndPaysItOnce) {
  Announcements heard;
  EXPECT_EQ(ButlerProtocol::ReadAllUnreadRequests().Count, 0);
  EXPECT_EQ(heard.requests, 0);

  for (const int eventId : {1, 2, 4, 6}) FileSocialTrainReport(son.id(), eventId);
  const SocialTrainReadBatchResult result = ButlerProtocol::ReadAllUnreadRequests();
  EXPECT_EQ(result.Count, 3);
  EXPECT_EQ(result.CopperGain, 120);
  EXPECT_EQ(result.PrestigeLost, 3);
  EXPECT_EQ(ItemManager::Instance().copper(), 120);
  EXPECT_EQ(clan.influence(), 97);
  EXPECT_EQ(heard.requests, 1);
  // The event can only be approved, and approving asks for a graph it does not have.
  EXPECT_FALSE(Office().requestList()[3].executed());
  EXPECT_FALSE(ButlerProtocol::TryApproveRequest(&Office().requestList()[3]));
  EXPECT_FALSE(ButlerProtocol::TryApproveRequest(&Office().requestList()[0]));
  EXPECT_TRUE(Office().NeedShowRequestRedDot());
}

TEST_F(ButlerTest, APetitionWithoutActionIsSettledAtTheNewYearAndThenCleared) {
  const int calligraphy = son.GetAttr(AttrType::书);
  FileSocialTrainReport(son.id(), 5);
  FileSocialTrainReport(son.id(), 6);
  ButlerProtocol::SettlePendingNoneActionRequests();
  EXPECT_EQ(son.GetAttr(AttrType::书), calligraphy + 1);
  EXPECT_TRUE(Office().requestList()[0].executed());
  EXPECT_FALSE(Office().requestList()[1].executed());
  EXPECT_EQ(Office().CountUnexecuted(), 1);
  ButlerProtocol::ClearAllRequests();
  EXPECT_TRUE(Office().requestList().empty());
}

TEST_F(ButlerTest, AnOuterBranchAsksBlessingForAMatchThatGoesAheadAtTheNewYear) {
  AddBranch(clan, "赵", {40, 20});
  RoleBasic& bride = *RoleManager::Instance().GetRoleList().back();
  bride.MainInfo().mutable_identity()->set_is_male(false);
  ASSERT_TRUE(OuterFamilyMarriagePass::IsEligibleOuterMatchRole(&bride));
  EXPECT_FALSE(ButlerProtocol::TryRegisterOuterMarriageBless(bride.id(), MarriageForm::None));
  ASSERT_TRUE(ButlerProtocol::TryRegisterOuterMarriageBless(bride.id(), MarriageForm::Uxorilocal));
  EXPECT_FALSE(ButlerProtocol::TryRegisterOuterMarriageBless(bride.id(), MarriageForm::Uxorilocal));
  const msg::ButlerRequest& blessing = Office().requestList()[0];
  EXPECT_EQ(blessing.variant(), 1);
  EXPECT_EQ(blessing.outer_marriage().marriage_form(), static_cast<int>(MarriageForm::Uxorilocal));

  // Married meanwhile: the blessing lapses without a wedding.
  bride.SetAge(70);
  EXPECT_FALSE(ButlerProtocol::TryFulfillOuterMarriageSilent(bride.id()));
  EXPECT_TRUE(Office().requestList().empty());

  // Left unanswered, the match goes ahead at the new year and the news tells of it.
  AddBranch(clan, "钱", {42, 21});
  RoleBasic& groom = *RoleManager::Instance().GetRoleList().back();
  ASSERT_TRUE(ButlerProtocol::TryRegisterOuterMarriageBless(groom.id(), MarriageForm::TakeWife));
  ASSERT_TRUE(ButlerProtocol::TryFulfillOuterMarriageSilent(groom.id()));
  EXPECT_TRUE(Office().requestList()[0].executed());
  EXPECT_FALSE(OuterFamilyMarriagePass::IsEligibleOuterMatchRole(&groom));
  const auto& brief = JoyfulNewsManager::Instance().briefEntryList();
  ASSERT_EQ(brief.size(), 1);
  EXPECT_EQ(brief[0].type(), static_cast<int>(cfg::JoyfulBriefType::外家静默成婚));
  EXPECT_FALSE(ButlerProtocol::TryFulfillOuterMarriageSilent(groom.id()));
}

// The news of a branch's wedding says the steward arranged it, but not when the one wed is the steward.
TEST_F(ButlerTest, TheNewsOfAStewardsOwnWeddingDoesNotSayTheStewardArrangedIt) {
  using cfg::JoyfulBriefType::外家静默成婚;
  SetRows<cfg::TbJoyfulBrief>({{1, 外家静默成婚, 0, "经管家张罗，{role_name}完婚"},
                               {2, 外家静默成婚, 1, "经管家张罗，{role_name}入赘完婚"},
                               {3, 外家静默成婚, 2, "管家{role_name}自办完婚"},
                               {4, 外家静默成婚, 3, "管家{role_name}自办入赘完婚"}});
  SetRows<cfg::TbInternalPost>({{.Id = DomesticStaffDefines::PostId_管家,
                                 .Category = cfg::DomesticStaffCategory::管家,
                                 .Name = "管家",
                                 .AuthorityWeight = 50}});
  SetRows<cfg::TbInternalPostSlot>(
      {{1, DomesticStaffDefines::PostId_管家, 0, 0}, {2, DomesticStaffDefines::PostId_管家, 0, 0}});
  clan.SetFamilyLevelId(1);
  for (const bool steward : {false, true}) {
    for (const MarriageForm form : {MarriageForm::TakeWife, MarriageForm::Uxorilocal}) {
      SCOPED_TRACE(fmt::format("steward {} uxorilocal {}", steward, form == MarriageForm::Uxorilocal));
      JoyfulNewsManager::Instance().BeginNewYearBrief();
      AddBranch(clan, "孙", {40, 20});
      RoleBasic& wed = *RoleManager::Instance().GetRoleList().back();
      if (steward) {
        ASSERT_TRUE(DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_管家, wed.id()));
      }
      ASSERT_TRUE(ButlerProtocol::TryRegisterOuterMarriageBless(wed.id(), form));
      ASSERT_TRUE(ButlerProtocol::TryFulfillOuterMarriageSilent(wed.id()));
      const auto& brief = JoyfulNewsManager::Instance().briefEntryList();
      ASSERT_EQ(brief.size(), 1);
      const std::string text = JoyfulBriefUtils::FormatEntry(brief[0]);
      EXPECT_THAT(text, testing::HasSubstr(wed.fullName()));
      EXPECT_EQ(text.find("经管家张罗") == std::string::npos, steward) << text;
      EXPECT_EQ(text.find("入赘") != std::string::npos, form == MarriageForm::Uxorilocal) << text;
    }
  }
}

TEST_F(ButlerTest, AMembersPetitionsLeaveWithHimAtOnce) {
  Announcements heard;
  FileSocialTrainReport(son.id(), 1);
  FileSocialTrainReport(daughter.id(), 1);
  msg::ButlerRequest blessing;
  blessing.set_type(1);
  blessing.mutable_outer_marriage()->set_role_id(son.id());
  Office().GetRequestListForProtocol().push_back(blessing);
  ButlerProtocol::RemoveRequestsHeldByRole(son.id());
  ASSERT_EQ(Office().requestList().size(), 1u);
  EXPECT_EQ(ButlerManager::GetRequestRoleId(&Office().requestList()[0]), daughter.id());
  EXPECT_EQ(heard.requests, 1);
}

TEST_F(ButlerTest, EachTraineeBringsBackOneReportAYear) {
  SetRows<cfg::TbSocialTrainTypeWeight>({{.Id = 1, .RequestType = ButlerRequestType::历练失金钱, .Weight = 1}});
  ASSERT_TRUE(ButlerProtocol::TryAddSocialTrain(son.id(), false));
  ASSERT_TRUE(ButlerProtocol::TryAddSocialTrain(daughter.id(), false));
  ButlerProtocol::RollAndRegisterSocialTrainPetitions();
  ASSERT_EQ(Office().requestList().size(), 2u);
  EXPECT_EQ(Office().requestList()[1].social_train().role_id(), daughter.id());
  EXPECT_EQ(Office().requestList()[1].social_train().event_id(), 3);

  // Kinds without weight, or without an outcome, bring nothing.
  ButlerProtocol::ClearAllRequests();
  SetRows<cfg::TbSocialTrainTypeWeight>({{.Id = 1, .RequestType = ButlerRequestType::历练失金钱, .Weight = 0},
                                         {.Id = 2, .RequestType = ButlerRequestType::历练获声望, .Weight = 0}});
  EXPECT_EQ(SocialTrainHelper::TryRollEvent(), nullptr);
  SetRows<cfg::TbSocialTrainTypeWeight>({{.Id = 1, .RequestType = ButlerRequestType::历练获声望, .Weight = 5}});
  ButlerProtocol::RollAndRegisterSocialTrainPetitions();
  EXPECT_TRUE(Office().requestList().empty());
}

// A matter for the head's word comes once a year at most and rests the year after: the same letter for several members,
// or every year, read as a copy. Reports to read may repeat.
TEST_F(ButlerTest, AMatterForTheHeadsWordComesOnceAYearAndRestsTheNext) {
  AddRows<cfg::TbSocialTrainEvent>({{.Id = 7, .Weight = 1, .RequestType = ButlerRequestType::历练事件, .Variant = 2}});
  AddRows<cfg::TbButlerPetition>(
      {{.Id = 7, .Type = ButlerRequestType::历练事件, .Variant = 2, .Action = cfg::ButlerPetitionAction::批示}});
  SetRows<cfg::TbSocialTrainTypeWeight>({{.Id = 1, .RequestType = ButlerRequestType::历练事件, .Weight = 1},
                                         {.Id = 2, .RequestType = ButlerRequestType::历练失金钱, .Weight = 1}});
  for (int i = 0; i < 6; ++i)
    ASSERT_TRUE(ButlerProtocol::TryAddSocialTrain(AddClanMember(clan, {.age = 30}).id(), false));
  const auto count = [](int eventId) {
    return std::ranges::count_if(Office().requestList(), [eventId](const msg::ButlerRequest& request) {
      return request.social_train().event_id() == eventId;
    });
  };
  std::vector<int> lastYear;
  std::set<int> seen;
  long repeatedReports = 0;
  for (int year = 0; year < 20; ++year) {
    OuterFamilyMarriagePass::Run();
    std::vector<int> asked;
    for (const int matter : {6, 7}) {
      EXPECT_LE(count(matter), 1) << year;
      if (count(matter) == 0) continue;
      EXPECT_FALSE(Contains(lastYear, matter)) << year;
      asked.push_back(matter);
      seen.insert(matter);
    }
    repeatedReports += std::max(0L, static_cast<long>(count(3)) - 1);
    lastYear = asked;
  }
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_GT(repeatedReports, 0);
}

// Matters whose stories share a theme (two boat stories under other names) come one a year at most, though many
// members are out, and none of the theme comes in the theme's rest after it; a matter of no theme is not held back.
TEST_F(ButlerTest, MattersOfOneThemeComeOneAYearAndRestTogether) {
  constexpr char kBoat[] = R"("restTurns": 1, "theme": "舟船", "themeRestTurns": 3)";
  LoadPlainStory(21294, "渡口", kBoat);
  LoadPlainStory(21295, "江心", kBoat);
  LoadPlainStory(21296, "路遇", R"("restTurns": 1)");
  OnlyAskingLetters();
  for (int variant = 1; variant <= 3; ++variant) AddAskingMatter(variant, variant, 21293 + variant);
  for (int i = 0; i < 6; ++i)
    ASSERT_TRUE(ButlerProtocol::TryAddSocialTrain(AddClanMember(clan, {.age = 30}).id(), false));

  std::vector<int> boatYears;
  int others = 0;
  for (int turn = 10; turn < 30; ++turn) {
    GameTurnManager::Instance().SetTurn(turn);
    OuterFamilyMarriagePass::Run();
    const std::vector<int> asked = SocialTrainHelper::MattersAsked(Office().requestList());
    const auto boats = std::ranges::count_if(asked, [](int id) { return id == 1 || id == 2; });
    EXPECT_LE(boats, 1) << "turn " << turn;
    if (boats > 0) boatYears.push_back(turn);
    others += static_cast<int>(std::ranges::count(asked, 3));
  }
  ASSERT_GE(boatYears.size(), 3u);
  // Asked in one year, rested from the next: three years with none of the theme between two of it.
  for (std::size_t i = 1; i < boatYears.size(); ++i) EXPECT_GE(boatYears[i] - boatYears[i - 1], 4) << boatYears[i];
  EXPECT_GE(others, 9);
}

// The year's letters are written before its stories are rolled: a matter put to the head this year keeps the stories
// of its theme, at the gate as in a letter, from starting in the same year, and still opens at the head's word.
TEST_F(ButlerTest, AMatterPutThisYearKeepsItsThemeFromTheYearsStories) {
  constexpr char kFare[] = R"("allowRepeatTrigger": true, "restTurns": 10, "theme": "济困", "themeRestTurns": 6)";
  LoadPlainStory(21291, "故人", kFare);
  LoadPlainStory(21292, "借宿", kFare);
  OnlyAskingLetters();
  AddAskingMatter(1, 1, 21291);
  ASSERT_TRUE(ButlerProtocol::TryAddSocialTrain(AddClanMember(clan, {.age = 30}).id(), false));
  GameTurnManager::Instance().SetTurn(10);
  ASSERT_TRUE(GameEventManager::Instance().CanActivate(21292));
  OuterFamilyMarriagePass::Run();
  ASSERT_EQ(SocialTrainHelper::MattersAsked(Office().requestList()), std::vector<int>{1});
  EXPECT_FALSE(GameEventManager::Instance().CanActivate(21292));
  EXPECT_TRUE(ButlerProtocol::TryApproveRequest(&Office().requestList()[0]));
  EXPECT_TRUE(Office().requestList()[0].executed());
}

// A letter's story was weighed when the letter was put: a story of its theme told since, or a letter kept from a
// build that put two of one theme in a year, still opens at the head's word.
TEST_F(ButlerTest, ALetterPutToTheHeadOpensThoughItsThemeWasToldSince) {
  constexpr char kName[] = R"("allowRepeatTrigger": true, "restTurns": 10, "theme": "文名", "themeRestTurns": 2)";
  LoadPlainStory(21291, "诗社", kName);
  LoadPlainStory(21292, "代笔", kName);
  OnlyAskingLetters();
  for (int variant = 1; variant <= 2; ++variant) AddAskingMatter(variant, variant, 21290 + variant);
  GameTurnManager::Instance().SetTurn(10);
  PutAskingLetter(son, 1, 1);
  PutAskingLetter(daughter, 2, 2);
  // The theme was told this year after the letters were put.
  ASSERT_NE(GameEventManager::Instance().TryActivate(21291), nullptr);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(ButlerProtocol::TryApproveRequest(&Office().requestList()[i])) << i;
    EXPECT_TRUE(Office().requestList()[i].executed()) << i;
  }
  EXPECT_THAT(screen.tips, testing::Not(testing::Contains("批示未能生效")));
  // A new letter of the theme waits out its rest.
  EXPECT_EQ(SocialTrainHelper::TryRollEvent({}, true, 30, &son), nullptr);
}

// A matter whose story would refuse its member (here, one for a daughter) is not written home about by a son; a letter
// of it kept from before, which the story now refuses, is put away with a word instead of staying for ever.
TEST_F(ButlerTest, AMatterWhoseStoryRefusesTheMemberIsNotWrittenAndAnOldOneLapses) {
  OnlyAskingMatter(21297, 10, 5);
  LoadGraph(R"({"graphId": 21297, "graphName": "闺中", "lifecycle": "Sudden", "triggerMode": "ManualOnly",
    "allowRepeatTrigger": true, "nodes": [
    {"id": "entry", "type": "Entry", "links": {"triggerCheck": "check", "options": "go"}},
    {"id": "check", "type": "TriggerCheck", "links": {"condition": "woman"}},
    {"id": "who", "type": "GetData", "mode": "ReadKey", "key": "RoleId1"},
    {"id": "woman", "type": "RoleCheck", "genderCheck": "Static", "gender": "Female", "showTips": false,
     "links": {"roleId": "who.outputLong"}},
    {"id": "go", "type": "Option", "links": {"output": "end"}},
    {"id": "end", "type": "End"}]})");
  EXPECT_EQ(SocialTrainHelper::TryRollEvent({}, true, 20, &son), nullptr);
  EXPECT_NE(SocialTrainHelper::TryRollEvent({}, true, 18, &daughter), nullptr);

  PutAskingLetter(son, 5, 1);
  EXPECT_FALSE(ButlerProtocol::TryApproveRequest(&Office().requestList()[0]));
  EXPECT_TRUE(Office().requestList()[0].executed());
  EXPECT_THAT(screen.tips, ElementsAre("事过境迁，此事已作罢"));
  EXPECT_FALSE(Office().NeedShowRequestRedDot());
}

// A matter whose story was told lately is not written home about again until the story's rest is over, since the
// story would refuse to start and the letter could not be answered.
TEST_F(ButlerTest, AMatterWhoseStoryRestsIsNotWrittenAbout) {
  OnlyAskingMatter(21299, 8, 9);
  GameTurnManager::Instance().SetTurn(10);
  ASSERT_NE(SocialTrainHelper::TryRollEvent(), nullptr);
  ASSERT_NE(GameEventManager::Instance().TryActivate(21299), nullptr);
  const struct {
    int turn;
    bool written;
  } cases[] = {{10, false}, {17, false}, {18, true}};
  for (const auto& [turn, written] : cases) {
    GameTurnManager::Instance().SetTurn(turn);
    EXPECT_EQ(SocialTrainHelper::TryRollEvent() != nullptr, written) << "in turn " << turn;
  }
}

// A matter left unanswered rests like one answered: a grown clan that let the letters lie met the same ones every
// second year.
TEST_F(ButlerTest, AMatterLeftUnansweredRestsItsStorysRest) {
  OnlyAskingMatter(21298, 10, 6);
  ASSERT_TRUE(ButlerProtocol::TryAddSocialTrain(AddClanMember(clan, {.age = 30}).id(), false));
  std::vector<int> askedIn;
  for (int turn = 10; turn <= 32; ++turn) {
    GameTurnManager::Instance().SetTurn(turn);
    OuterFamilyMarriagePass::Run();
    if (!SocialTrainHelper::MattersAsked(Office().requestList()).empty()) askedIn.push_back(turn);
  }
  // Asked in 10, left; its rest runs from the turn the letter was put away.
  EXPECT_EQ(askedIn, (std::vector<int>{10, 21, 32}));

  // A letter taken away with its writer, who left the clan or died, rests from that day.
  const auto askedInTurn = [](int turn) {
    GameTurnManager::Instance().SetTurn(turn);
    OuterFamilyMarriagePass::Run();
    return !SocialTrainHelper::MattersAsked(Office().requestList()).empty();
  };
  ASSERT_FALSE(askedInTurn(43));
  ASSERT_TRUE(askedInTurn(53));
  ButlerProtocol::RemoveRequestsHeldByRole(Office().requestList()[0].social_train().role_id());
  EXPECT_FALSE(askedInTurn(54));
  EXPECT_TRUE(askedInTurn(63));
}

// The old and those in their last year write home only of how the year went: no academy or gambling den for them.
TEST_F(ButlerTest, TheOldAndTheDyingAreAskedNoMatter) {
  SetRows<cfg::TbSocialTrainTypeWeight>({{.Id = 1, .RequestType = ButlerRequestType::历练事件, .Weight = 1}});
  RoleBasic& elder = AddClanMember(clan, {.age = 60});
  RoleBasic& dying = AddClanMember(clan, {.age = 40});
  dying.SetLifespan(41);
  RoleBasic& grown = AddClanMember(clan, {.age = 59});
  for (const RoleBasic* member : {&elder, &dying, &grown})
    ASSERT_TRUE(ButlerProtocol::TryAddSocialTrain(member->id(), false));
  ButlerProtocol::RollAndRegisterSocialTrainPetitions();
  ASSERT_EQ(Office().requestList().size(), 1u);
  EXPECT_EQ(Office().requestList()[0].social_train().role_id(), grown.id());
}

// A name made at a poetry meeting is written home only by a member with the letters for it; one short of them, and a
// letter whose writer is unknown, draw as before.
TEST_F(ButlerTest, AnOutcomeThatLivesByAnArtIsNotSentToAMemberShortOfIt) {
  SetRows<cfg::TbSocialTrainTypeWeight>({{.Id = 1, .RequestType = ButlerRequestType::历练获声望, .Weight = 1}});
  SetRows<cfg::TbSocialTrainEvent>(
      {{.Id = 1,
        .Weight = 1,
        .RequestType = ButlerRequestType::历练获声望,
        .Variant = 1,
        .NeedArt = cfg::AttrType::书,
        .NeedValue = 15},
       {.Id = 2, .Weight = 1, .RequestType = ButlerRequestType::历练获声望, .Variant = 2}});
  RoleBasic& member = AddClanMember(clan, {.age = 30});
  const struct {
    int letters;
    bool poet;
  } cases[] = {{2, false}, {14, false}, {15, true}, {40, true}};
  for (const auto& [letters, poet] : cases) {
    RoleProtocol::ModifyAttrVal(member.id(), cfg::AttrType::书, letters - member.GetAttr(cfg::AttrType::书));
    std::set<int> drawn, unknown;
    for (int i = 0; i < 60; ++i) {
      if (const cfg::SocialTrainEvent* row = SocialTrainHelper::TryRollEvent({}, true, 30, &member))
        drawn.insert(row->Id);
      if (const cfg::SocialTrainEvent* row = SocialTrainHelper::TryRollEvent({}, true, 30)) unknown.insert(row->Id);
    }
    EXPECT_EQ(drawn.contains(1), poet) << "书 " << letters;
    EXPECT_TRUE(drawn.contains(2) && unknown.contains(1)) << "书 " << letters;
  }

  // The yearly letters ask it of each member out in the world by his arts.
  RoleProtocol::ModifyAttrVal(member.id(), cfg::AttrType::书, 2 - member.GetAttr(cfg::AttrType::书));
  ExpectEveryYearsLetterIs(member, 2);
}

// A hard year of hunting in the hills is written home only by a member young enough for it; at its age or under, and
// where the writer is unknown, it is drawn as before.
TEST_F(ButlerTest, AnOutcomeWithAnAgeIsNotSentToAnOlderMember) {
  SetRows<cfg::TbSocialTrainTypeWeight>({{.Id = 1, .RequestType = ButlerRequestType::历练获属性, .Weight = 1}});
  SetRows<cfg::TbSocialTrainEvent>(
      {{.Id = 1, .Weight = 1, .RequestType = ButlerRequestType::历练获属性, .Variant = 1, .MaxAge = 50},
       {.Id = 2, .Weight = 1, .RequestType = ButlerRequestType::历练获属性, .Variant = 2}});
  const struct {
    std::optional<int> age;
    bool hunts;
  } cases[] = {{68, false}, {51, false}, {50, true}, {20, true}, {std::nullopt, true}};
  for (const auto& [age, hunts] : cases) {
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i)
      if (const cfg::SocialTrainEvent* row = SocialTrainHelper::TryRollEvent({}, true, age)) drawn.insert(row->Id);
    EXPECT_EQ(drawn.contains(1), hunts) << "at " << age.value_or(-1);
    EXPECT_TRUE(drawn.contains(2)) << "at " << age.value_or(-1);
  }

  // The yearly letters ask it of each member out in the world by his years.
  RoleBasic& elder = AddClanMember(clan, {.age = 68});
  ExpectEveryYearsLetterIs(elder, 2);
}

TEST_F(ButlerTest, WeightedPicksSkipWhatCannotBeDrawn) {
  GameRng::InitNew(7);
  // One outcome of each kind, the kinds weighing 0, 3, -2 and 1.
  SetRows<cfg::TbSocialTrainTypeWeight>({{.Id = 1, .RequestType = ButlerRequestType::历练获金钱, .Weight = 0},
                                         {.Id = 2, .RequestType = ButlerRequestType::历练失金钱, .Weight = 3},
                                         {.Id = 3, .RequestType = ButlerRequestType::历练获属性, .Weight = -2},
                                         {.Id = 4, .RequestType = ButlerRequestType::历练失属性, .Weight = 1}});
  SetRows<cfg::TbSocialTrainEvent>({{.Id = 1, .Weight = 1, .RequestType = ButlerRequestType::历练获金钱},
                                    {.Id = 2, .Weight = 1, .RequestType = ButlerRequestType::历练失金钱},
                                    {.Id = 3, .Weight = 1, .RequestType = ButlerRequestType::历练获属性},
                                    {.Id = 4, .Weight = 1, .RequestType = ButlerRequestType::历练失属性}});
  int seconds = 0, fourths = 0;
  for (int i = 0; i < 400; ++i) {
    const cfg::SocialTrainEvent* picked = SocialTrainHelper::TryRollEvent();
    ASSERT_NE(picked, nullptr);
    (picked->Id == 2 ? seconds : fourths) += 1;
    EXPECT_TRUE(picked->Id == 2 || picked->Id == 4);
  }
  EXPECT_GT(seconds, fourths * 2);
  SetRows<cfg::TbSocialTrainTypeWeight>({{.Id = 1, .RequestType = ButlerRequestType::历练获金钱, .Weight = 0},
                                         {.Id = 2, .RequestType = ButlerRequestType::历练失金钱, .Weight = -1}});
  EXPECT_EQ(SocialTrainHelper::TryRollEvent(), nullptr);
}

TEST_F(ButlerTest, FocusSeatsOpenWithTheClansLevel) {
  SetRows<cfg::TbFocusTrainSlot>({{.Id = 3, .UnlockFamilyLevelId = 5}, {.Id = 1}, {.Id = 2, .UnlockFamilyLevelId = 3}});
  clan.SetFamilyLevelId(3);
  RoleBasic& child = AddClanMember(clan, {.age = 6});
  EXPECT_TRUE(ButlerProtocol::TryAddFocusTrain(child.id(), AttrType::All));
  EXPECT_TRUE(ButlerProtocol::TryAddFocusTrain(son.id(), AttrType::书));
  EXPECT_FALSE(ButlerProtocol::TryAddFocusTrain(daughter.id(), AttrType::书));
  EXPECT_EQ(screen.lastTip(), "无法安排重点培养");
  EXPECT_EQ(Office().focusTrainEntries()[0].attr(), static_cast<int>(AttrType::礼));
  EXPECT_EQ(FocusTrainHelper::GetUnlockConditionText(FocusTrainHelper::GetAllSlotsOrdered()[1]), "庶族解锁");
  EXPECT_EQ(FocusTrainHelper::GetUnlockConditionText(FocusTrainHelper::GetAllSlotsOrdered()[2]), "未解锁");

  // Replacing keeps the seat and the art.
  EXPECT_TRUE(ButlerProtocol::TryReplaceFocusTrain(child.id(), daughter.id()));
  EXPECT_EQ(Office().focusTrainEntries()[0].role_id(), daughter.id());
  screen.tips.clear();
  EXPECT_FALSE(ButlerProtocol::TryReplaceFocusTrain(child.id(), daughter.id()));
  EXPECT_FALSE(ButlerProtocol::TryRemoveFocusTrain(child.id()));
  // Another duty's clean-up finds nobody to take off, and says nothing.
  ButlerProtocol::ClearFocusTrainHeldByRole(child.id());
  EXPECT_THAT(screen.tips, ElementsAre("无法安排重点培养", "无法取消重点培养"));
  EXPECT_TRUE(ButlerProtocol::TryCycleFocusTrainAttr(son.id()));
  EXPECT_EQ(Office().focusTrainEntries()[1].attr(), static_cast<int>(AttrType::数));

  const int math = son.GetAttr(AttrType::数);
  ButlerProtocol::ApplyFocusTrainGrowth();
  EXPECT_EQ(son.GetAttr(AttrType::数), math + 1);

  // A clan that falls loses its last trainee at the next prune.
  clan.SetFamilyLevelId(1);
  Office().PruneInvalidFocusTrain();
  ASSERT_EQ(Office().focusTrainEntries().size(), 1u);
  EXPECT_EQ(Office().focusTrainEntries()[0].role_id(), daughter.id());
}

TEST_F(ButlerTest, FocusTrainingCostsRiseWithTheArt) {
  SetRows<cfg::TbFocusTrainCost>({{.Id = 1, .Attr = AttrType::礼, .ItemId = 1001, .Coef = 1.5f},
                                  {.Id = 2, .Attr = AttrType::礼, .ItemId = 1001, .Coef = 0.5f},
                                  {.Id = 3, .Attr = AttrType::礼, .ItemId = 0, .Coef = 1},
                                  {.Id = 4, .Attr = AttrType::乐, .ItemId = 1002, .Coef = 1}});
  // What the household is asked for a year of the son's lessons in that art at that value.
  const auto yearOf = [&](AttrType attr, int value) {
    son.ModifyAttr(AttrType::礼, value - son.GetAttr(AttrType::礼));
    EXPECT_EQ(son.GetAttr(AttrType::礼), value);
    msg::FocusTrainEntry entry;
    entry.set_role_id(son.id());
    entry.set_attr(static_cast<int>(attr));
    return FocusTrainHelper::CollectAllFocusTrainHouseholdDemand({&entry, 1});
  };
  const struct { int value, total; } cases[] = {{0, 3}, {1, 3}, {7, 15}};
  for (const auto& [value, total] : cases) EXPECT_EQ(yearOf(AttrType::礼, value)[1001], total);
  EXPECT_TRUE(yearOf(AttrType::All, 10).empty());
  EXPECT_EQ(FocusTrainHelper::NextAttr(AttrType::数), AttrType::礼);
  EXPECT_EQ(FocusTrainHelper::NextAttr(AttrType::None), AttrType::乐);
  // The card names each of the goods beside its icon and amount, one a line.
  SetRows<cfg::TbItem>({{.Id = 1001, .Name = "绢帛"}, {.Id = 1002, .Name = "茶叶"}});
  const std::string card = FocusTrainHelper::BuildCostDisplayText(AttrType::礼, 4);
  EXPECT_THAT(card, testing::StartsWith("6"));
  EXPECT_THAT(card, testing::HasSubstr("绢帛\n2"));
  EXPECT_THAT(card, testing::EndsWith("绢帛"));
}

TEST_F(ButlerTest, OnlyGrownMembersWithoutDutiesGoOutUnasked) {
  RoleBasic& child = AddClanMember(clan, {.age = 14});
  EXPECT_FALSE(ButlerProtocol::TryAddSocialTrain(child.id(), true));
  EXPECT_EQ(screen.lastTip(), "未成年不可安排社会历练");
  EXPECT_FALSE(ButlerProtocol::TryAddHomeRest(child.id(), true));
  EXPECT_EQ(screen.lastTip(), "未成年不可安排家居静养");

  Announcements heard;
  ASSERT_TRUE(ButlerProtocol::TryAddHomeRest(son.id(), false));
  EXPECT_FALSE(ButlerProtocol::TryAddSocialTrain(son.id(), false));
  ASSERT_TRUE(ButlerProtocol::TryAddSocialTrain(son.id(), true));
  EXPECT_TRUE(son.isSocialTrain());
  EXPECT_FALSE(Office().IsInHomeRest(son.id()));
  EXPECT_EQ(heard.rest, 2);
  EXPECT_EQ(heard.social, 1);

  // The leader, the daughter; the son is already out and the child too young.
  EXPECT_EQ(ButlerProtocol::ArrangeIdleRefusal(), std::nullopt);
  EXPECT_EQ(ButlerProtocol::AutoArrangeIdleToSocialTrain(), 2);
  EXPECT_EQ(ButlerProtocol::ArrangeIdleRefusal(), "暂无浪荡游子可安排");
  screen.tips.clear();
  EXPECT_EQ(ButlerProtocol::AutoArrangeIdleToSocialTrain(), 0);
  EXPECT_EQ(ButlerProtocol::AutoCancelAllSocialTrain(), 3);
  EXPECT_FALSE(son.hasDuty());
  EXPECT_EQ(ButlerProtocol::AutoCancelAllSocialTrain(), 0);
  EXPECT_FALSE(ButlerProtocol::TryRemoveSocialTrain(son.id()));
  EXPECT_FALSE(ButlerProtocol::TryRemoveHomeRest(son.id()));
  ButlerProtocol::ClearSocialTrainHeldByRole(son.id());
  ButlerProtocol::ClearHomeRestHeldByRole(son.id());
  EXPECT_THAT(screen.tips, ElementsAre("暂无浪荡游子可安排", "暂无可撤销", "无法取消社会历练", "无法取消家居静养"));
}

TEST_F(ButlerTest, PruningKeepsRosterAndDutiesInStep) {
  ASSERT_TRUE(ButlerProtocol::TryAddSocialTrain(son.id(), false));
  son.ClearSocialTrainDuty();
  daughter.SetSocialTrainDuty();
  Office().PruneInvalidSocialTrain();
  EXPECT_TRUE(son.isSocialTrain());
  EXPECT_FALSE(daughter.isSocialTrain());

  ASSERT_TRUE(ButlerProtocol::TryAddHomeRest(daughter.id(), false));
  daughter.SetDeath();
  EXPECT_EQ(Office().GetHomeRestTotalAnnualCost(), 0);
  EXPECT_TRUE(Office().homeRestRoleIds().empty());
}

TEST_F(ButlerTest, EachFurtherRestingMemberCostsTwiceTheLast) {
  const struct { int members, cost; } totals[] = {{0, 0}, {3, 7000}, {20, 1048575000}, {21, 2147483647}};
  for (const auto& [members, cost] : totals) EXPECT_EQ(HomeRestHelper::GetTotalAnnualCost(members), cost);
  EXPECT_EQ(HomeRestHelper::GetSlotAnnualCost(-1), 0);
  EXPECT_EQ(HomeRestHelper::GetSlotAnnualCost(19), 524288000);
  EXPECT_EQ(HomeRestHelper::GetSlotAnnualCost(20), 2147483647);
  EXPECT_EQ(HomeRestHelper::FormatSlotCostText(1), "2000 <sprite name=\"Emoji_1\"> / 年");

  ItemManager::Instance().AddItem(1, 500);
  ASSERT_TRUE(ButlerProtocol::TryAddHomeRest(son.id(), false));
  ASSERT_TRUE(ButlerProtocol::TryAddHomeRest(daughter.id(), false));
  ASSERT_TRUE(ButlerProtocol::TryAddHomeRest(LeaderOf(clan).id(), false));
  EXPECT_EQ(Office().GetHomeRestTotalAnnualCost(), 7000);
  ASSERT_TRUE(ButlerProtocol::TryRemoveHomeRest(son.id()));
  EXPECT_THAT(Office().homeRestRoleIds(), ElementsAre(daughter.id(), LeaderOf(clan).id()));
  EXPECT_EQ(ButlerProtocol::SettleHomeRestAnnualCost(), 3000);
  EXPECT_EQ(ItemManager::Instance().copper(), -2500);
}

TEST_F(ButlerTest, RefugeeTeamsComeByTheYearOrForYuanbao) {
  Announcements heard;
  EXPECT_FALSE(ButlerProtocol::TryDismissRefugeeTeam());
  EXPECT_EQ(heard.refugees, 0);

  GameTurnManager::Instance().SetTurn(0);
  ButlerProtocol::TryRollAnnualRefugeeTeam();
  EXPECT_EQ(Office().refugeeTeamCount(), 0);
  // A quarter of the years bring a team, and the same years on every replay.
  int arrivals = 0, lastArrival = 0;
  for (int turn = 1; turn <= 200; ++turn) {
    GameTurnManager::Instance().SetTurn(turn);
    const int before = Office().refugeeTeamCount();
    ButlerProtocol::TryRollAnnualRefugeeTeam();
    const bool came = Office().refugeeTeamCount() > before;
    arrivals += came;
    Office().SetRefugeeTeamCountForProtocol(before);
    ButlerProtocol::TryRollAnnualRefugeeTeam();
    EXPECT_EQ(Office().refugeeTeamCount() > before, came);
    if (came) lastArrival = turn;
  }
  EXPECT_GT(arrivals, 25);
  EXPECT_LT(arrivals, 80);
  // A damaged slot can hold any count; a team more must not wrap it round to none.
  GameTurnManager::Instance().SetTurn(lastArrival);
  Office().SetRefugeeTeamCountForProtocol(std::numeric_limits<int>::max());
  ButlerProtocol::TryRollAnnualRefugeeTeam();
  EXPECT_EQ(Office().refugeeTeamCount(), std::numeric_limits<int>::max());

  ItemManager::Instance().AddItem(2, 5);
  EXPECT_FALSE(ButlerProtocol::TryBuyRefugeeTeamWithYuanbao());
  Office().SetRefugeeTeamCountForProtocol(0);
  EXPECT_TRUE(ButlerProtocol::TryBuyRefugeeTeamWithYuanbao());
  EXPECT_EQ(ItemManager::Instance().GetCount(2), 0);
  EXPECT_EQ(Office().refugeeTeamCount(), 1);
  // Without a level row the clan has room for no servant household, and the team stays.
  int members = 0;
  std::string surname;
  EXPECT_FALSE(ButlerProtocol::TrySettleRefugeeHousehold(1, members, surname));
  EXPECT_EQ(screen.lastTip(), "仆家已达上限（0/0），提升门第可解锁更多");
  EXPECT_EQ(Office().refugeeTeamCount(), 1);
  // With no household in the table the pick is refused in its own words.
  EXPECT_EQ(ButlerProtocol::TryPickRefugeeHousehold(), nullptr);
  EXPECT_EQ(screen.lastTip(), "暂无流民可安置");
  EXPECT_TRUE(ButlerProtocol::TryDismissRefugeeTeam());
  EXPECT_EQ(Office().refugeeTeamCount(), 0);
}

// A band that comes while the servants' quarters are full is told so, with what makes room, not bidden to be settled.
TEST_F(ButlerTest, ABandThatFindsTheServantsQuartersFullIsToldWhatMakesRoom) {
  SetRows<cfg::TbJoyfulBrief>({{1, cfg::JoyfulBriefType::流民前来, 1, "仆家已满（{count}）"}});
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  const auto told = [&news] {
    news.BeginNewYearBrief();
    news.TryAddRefugeeTeamBrief();
    return news.briefEntryList().empty() ? std::string() : JoyfulBriefUtils::FormatEntry(news.briefEntryList()[0]);
  };
  // The fixture's levels give room for no servant household.
  EXPECT_EQ(told(), "仆家已满（0/0）");
  SetRows<cfg::TbFamilyLevel>({{.Id = 1, .Name = "布衣", .MaxServantHouseholdCount = 1}});
  EXPECT_EQ(told(), "闻有逃荒流民一队至此，可于管家府务中安置。");
  AddBranch(clan, "鲁", {40}, true);
  EXPECT_EQ(told(), "仆家已满（1/1）");
}

}  // namespace
}  // namespace qelmara
