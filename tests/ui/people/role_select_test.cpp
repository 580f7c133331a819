#include "core/global_defines.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/roles/queries/role_select_filter_manager.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/save/main.h"
#include "support/test_clans.h"
#include "support/ui/list_rows.h"
#include "support/ui/screen_test.h"
#include "ui/screens/people/role_select/role_select_filter_ui.h"
#include "ui/screens/people/role_select/role_select_general_box.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/role_select_box_view.h"
#include "views/role_select_perfect_ui_view.h"

namespace qelmara {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A leader of forty with a son of twenty, a daughter of twelve and a nephew of thirty, each best at another art.
class RoleSelectTest : public ScreenTest {
 protected:
  void SetUp() override {
    Launch();
    clan_ = &MakePlayerClan();
    leader_ = &LeaderOf(*clan_);
    son_ = &AddClanMember(*clan_, {.age = 20, .parent = leader_});
    daughter_ = &AddClanMember(*clan_, {.age = 12, .isMale = false, .parent = leader_});
    nephew_ = &AddClanMember(*clan_, {.age = 30, .mainLine = false});
    leader_->BaseProperty().set_rites(5);
    son_->BaseProperty().set_rites(9);
    daughter_->BaseProperty().set_rites(1);
    nephew_->BaseProperty().set_rites(7);
  }

  RoleListQueryParam ClanQuery() const {
    RoleListQueryParam query = RoleSelectGeneralBox::CreateLivingQueryParam(/*ageAscending=*/false);
    query.familyId = clan_->familyId();
    return query;
  }

  // A tip arrives with its layout, a few frames later.
  bool SeesTip(std::string_view words) {
    Wait(0.5f);
    return Sees(words);
  }

  RoleSelectGeneralBox& List() {
    return UIManager::Instance().GetUI<RoleSelectPerfectUI>()->uiView().goRoleSelectGeneralBox;
  }
  void TapList(std::string_view key) { Tap(Find(UIDefines::RoleSelectPerfectUI, key)); }
  // The names that the list shows, top to bottom.
  std::vector<std::string> Names() {
    return ReadRows<RoleSelectBoxView>(List().sv角色.scrollView(),
                                       [](const RoleSelectBoxView& row) { return row.textpName.text(); });
  }
  static std::vector<std::string> NamesOf(std::initializer_list<const RoleBasic*> roles) {
    std::vector<std::string> names;
    for (const RoleBasic* role : roles) names.push_back(role->fullName());
    return names;
  }

  Family* clan_ = nullptr;
  RoleBasic* leader_ = nullptr;
  RoleBasic* son_ = nullptr;
  RoleBasic* daughter_ = nullptr;
  RoleBasic* nephew_ = nullptr;
};

TEST_F(RoleSelectTest, SortsByAnArtAndBackByAge) {
  const RoleListQueryParam query = ClanQuery();
  Open<RoleSelectPerfectUI>({.queryParam = query});
  EXPECT_TRUE(Sees("共 4 名角色"));
  EXPECT_EQ(Names(), NamesOf({leader_, nephew_, son_, daughter_}));

  TapList("btnp礼");
  EXPECT_EQ(Names(), NamesOf({son_, nephew_, leader_, daughter_}));
  TapList("btnp礼");
  EXPECT_EQ(Names(), NamesOf({leader_, nephew_, son_, daughter_}));

  TapList("btnp排序倒序");
  EXPECT_EQ(Names(), NamesOf({daughter_, son_, nephew_, leader_}));
  EXPECT_TRUE(Find(UIDefines::RoleSelectPerfectUI, "btnp排序正序").activeInHierarchy());
}

// A big clan's list scrolled far down and then ordered anew shows the head of the new order, not whoever now stands
// where the old one was scrolled to.
TEST_F(RoleSelectTest, ANewOrderStartsAtTheTopOfTheList) {
  for (int i = 0; i < 40; ++i) AddClanMember(*clan_, {.age = 16 + i, .mainLine = false});
  Open<RoleSelectPerfectUI>({.queryParam = ClanQuery()});
  engine::ScrollList& list = List().sv角色.scrollView();
  for (const std::string_view control : {"btnp礼", "btnp乐", "btnp排序倒序", "btnp包含已工作"}) {
    list.SetVerticalNormalizedPosition(0);
    Wait(0.1f);
    ASSERT_GT(list.scrollOffset().y, list.maxScrollOffset().y / 2) << control;
    TapList(control);
    EXPECT_EQ(list.scrollOffset().y, 0) << control;
  }
}

// The picker is one screen for every list: a list opened after another was scrolled far down starts at its top.
TEST_F(RoleSelectTest, APickerOpenedAgainStartsAtTheTop) {
  for (int i = 0; i < 40; ++i) AddClanMember(*clan_, {.age = 16 + i, .mainLine = false});
  Open<RoleSelectPerfectUI>({.queryParam = ClanQuery()});
  engine::ScrollList& list = List().sv角色.scrollView();
  list.SetVerticalNormalizedPosition(0);
  Wait(0.1f);
  ASSERT_GT(list.scrollOffset().y, list.maxScrollOffset().y / 2);
  UIManager::Instance().Close<RoleSelectPerfectUI>();
  Wait(0.1f);
  Open<RoleSelectPerfectUI>({.queryParam = ClanQuery(), .title = "择人"});
  Wait(0.1f);
  EXPECT_EQ(List().sv角色.scrollView().scrollOffset().y, 0);
}

TEST_F(RoleSelectTest, TapReportsThePersonAndLeavesThePickerOpen) {
  std::vector<RoleId> picked;
  Open<RoleSelectPerfectUI>({.queryParam = ClanQuery(), .onRoleClick = [&](RoleId id) { picked.push_back(id); }});
  EXPECT_TRUE(Sees("这是你"));
  Tap(Find(UIDefines::RoleSelectPerfectUI, "btnpClick", 1));
  EXPECT_THAT(picked, ElementsAre(nephew_->id()));
  EXPECT_TRUE(IsShown<RoleSelectPerfectUI>());
}

// The news warns of a member's last year and of a poison; the rows where a pill or a seat is given say it too, for the
// clan's own.
TEST_F(RoleSelectTest, AMemberInTheLastYearOfLifeIsMarkedInTheRows) {
  leader_->SetLifespan(leader_->yearAge() + 1);
  son_->SetLifespan(son_->yearAge() + 30);
  // A poison kills at the next year's start too, and is named the same way.
  RoleProtocol::ApplyRoleFlag(son_->id(), GlobalDefines::角色Flag_高级中毒);
  Open<RoleSelectPerfectUI>({.queryParam = ClanQuery()});
  const auto ages = ReadRows<RoleSelectBoxView>(List().sv角色.scrollView(),
                                                [](const RoleSelectBoxView& row) { return row.textpAge.text(); });
  // Eldest first: the leader, the nephew, the son and the daughter.
  EXPECT_THAT(ages, ElementsAre(testing::StartsWith("40岁 "), "30岁", testing::StartsWith("20岁 "), "12岁"));
  EXPECT_THAT(ages.front(), testing::HasSubstr("寿数将尽"));
  EXPECT_THAT(ages[2], testing::HasSubstr("身中剧毒"));
}

// Out in the world or resting at home is a duty but no post: the mark says which, so a clan of travellers does not read
// as a clan of officials.
TEST_F(RoleSelectTest, TheDutyMarkSaysWhetherAMemberServesTravelsOrRests) {
  RoleInfoExtensions::EnsureDuty(nephew_->MainInfo()).mutable_steward();
  RoleInfoExtensions::EnsureDuty(son_->MainInfo()).mutable_social_train();
  RoleInfoExtensions::EnsureDuty(daughter_->MainInfo()).mutable_home_rest();
  Open<RoleSelectPerfectUI>({.queryParam = ClanQuery()});
  const auto marks = ReadRows<RoleSelectBoxView>(List().sv角色.scrollView(), [](const RoleSelectBoxView& row) {
    return row.go工作中.activeSelf() ? row.textp工作中.text() : std::string();
  });
  // Eldest first: the leader, the nephew, the son and the daughter.
  EXPECT_THAT(marks, ElementsAre("", "任职中", "历练中", "静养中"));
}

// A pill taken on the sheet opened from the list adds years: back on the list, the row no longer says the last year.
TEST_F(RoleSelectTest, ARowShowsWhatChangedOnTheSheetOpenedFromIt) {
  leader_->SetLifespan(leader_->yearAge() + 1);
  Open<RoleSelectPerfectUI>({.queryParam = ClanQuery(),
                             .onRoleClick = [](RoleId id) { UIManager::Instance().Show<RoleUI>({.roleId = id}); }});
  const auto firstAge = [&] {
    return ReadRows<RoleSelectBoxView>(List().sv角色.scrollView(),
                                       [](const RoleSelectBoxView& row) { return row.textpAge.text(); })
        .front();
  };
  ASSERT_THAT(firstAge(), testing::HasSubstr("寿数将尽"));
  Tap(Find(UIDefines::RoleSelectPerfectUI, "btnpClick", 0));
  ASSERT_TRUE(IsShown<RoleUI>());
  leader_->SetLifespan(leader_->yearAge() + 10);
  Tap(Find(UIDefines::RoleUI, "btnpClose"));
  Step(2);
  EXPECT_EQ(firstAge(), "40岁");
}

TEST_F(RoleSelectTest, WithoutAParameterListsClansmenWithoutDutyYoungestFirst) {
  Open<RoleSelectPerfectUI>();
  EXPECT_EQ(Names(), NamesOf({daughter_, son_, nephew_, leader_}));
  EXPECT_EQ(List().dropdown排序.value(), 0);
  EXPECT_FALSE(List().btnp包含已工作.GetBool("selected"));
}

// A small clan whose every adult holds a post would see an empty picker with no hint of the toggle that fills it.
TEST_F(RoleSelectTest, AnEmptyListOfPeopleOffDutyPointsToThoseOnDuty) {
  RoleListQueryParam query = ClanQuery();
  query.isAdult = true;
  query.isWorking = false;
  for (RoleBasic* role : {leader_, son_, nephew_}) RoleInfoExtensions::EnsureDuty(role->MainInfo()).mutable_home_rest();
  Open<RoleSelectPerfectUI>({.queryParam = query});
  EXPECT_FALSE(Sees("共 0 名角色")) << "the list says why it is empty, and counts no one over it";
  EXPECT_TRUE(Sees("合乎条件的3人都有职司在身"));

  TapList("btnp包含已工作");
  EXPECT_EQ(Names(), NamesOf({leader_, nephew_, son_}));
  EXPECT_FALSE(List().goEmpty.activeSelf());

  query.isMale = false;
  Open<RoleSelectPerfectUI>({.queryParam = query});
  EXPECT_TRUE(Sees("并无合乎条件之人"));
}

TEST_F(RoleSelectTest, FilterNarrowsTheListAndLeavesTheCallersQuery) {
  const RoleListQueryParam query = ClanQuery();
  Open<RoleSelectPerfectUI>({.queryParam = query});
  TapList("btnp筛选");
  ASSERT_TRUE(IsShown<RoleSelectFilterUI>());
  Tap(Find(UIDefines::RoleSelectFilterUI, "dropdown成年"));
  TapText("否");
  Type(Find(UIDefines::RoleSelectFilterUI, "input名字"), "  李  ");
  Tap(Find(UIDefines::RoleSelectFilterUI, "btnp应用筛选"));
  EXPECT_FALSE(IsShown<RoleSelectFilterUI>());
  EXPECT_EQ(Names(), NamesOf({daughter_}));
  EXPECT_EQ(List().GetQueryParam()->nameKeyword, "李");
  EXPECT_EQ(List().GetQueryParam()->familyId, clan_->familyId());
  EXPECT_FALSE(query.isAdult.has_value());
}

TEST_F(RoleSelectTest, StoredChoicesComeBackOnlyWhenRead) {
  Open<RoleSelectFilterUI>();
  EXPECT_EQ(Find(UIDefines::RoleSelectFilterUI, "dropdown工作").GetInt("value"), 2);
  Tap(Find(UIDefines::RoleSelectFilterUI, "btnp读取配置"));
  EXPECT_TRUE(SeesTip("暂无已保存的配置"));

  Tap(Find(UIDefines::RoleSelectFilterUI, "dropdown男性"));
  TapText("是");
  Tap(Find(UIDefines::RoleSelectFilterUI, "btnp保存配置"));
  EXPECT_TRUE(SeesTip("配置已保存"));

  // The stored choices travel with the save slot.
  msg::GameMainData slot;
  RoleSelectFilterManager::Instance().Save(slot);
  msg::GameMainData empty;
  RoleSelectFilterManager::Instance().Load(empty);
  EXPECT_EQ(RoleSelectFilterManager::Instance().TryGetFilter(), nullptr);
  RoleSelectFilterManager::Instance().Load(slot);

  Tap(Find(UIDefines::RoleSelectFilterUI, "btnpClose"));
  Open<RoleSelectFilterUI>();
  EXPECT_EQ(Find(UIDefines::RoleSelectFilterUI, "dropdown男性").GetInt("value"), 0);
  Tap(Find(UIDefines::RoleSelectFilterUI, "btnp读取配置"));
  EXPECT_TRUE(SeesTip("配置已读取"));
  EXPECT_EQ(Find(UIDefines::RoleSelectFilterUI, "dropdown男性").GetInt("value"), 1);
  EXPECT_EQ(Find(UIDefines::RoleSelectFilterUI, "dropdown工作").GetInt("value"), 2);
}

TEST_F(RoleSelectTest, TheNoOfTheEstateFilterIsPickedFromItsList) {
  Open<RoleSelectFilterUI>();
  Tap(Find(UIDefines::RoleSelectFilterUI, "dropdown世家"));
  TapText("否");
  EXPECT_EQ(Find(UIDefines::RoleSelectFilterUI, "dropdown世家").GetInt("value"), 2);
}

// Lists of one clan count different people; each says whom its count takes in, so that the clan's members list and a
// post's picker do not read as two counts of one thing.
TEST_F(RoleSelectTest, TheCountSaysWhomItTakesIn) {
  AddBranch(*clan_, "赵", {50, 25});
  Open<RoleSelectPerfectUI>({.queryParam = ClanQuery()});
  EXPECT_TRUE(Sees("共 6 名角色"));
  EXPECT_TRUE(Sees("本族在世者，连各房与嫁入者"));

  RoleListQueryParam post = ClanQuery();
  post.factionId = FamilyFactionHelper::GetOfficialFactionId();
  post.isAdult = true;
  post.isWorking = false;
  Open<RoleSelectPerfectUI>({.queryParam = post});
  // The leader and his son: the nephew is of another line, the daughter a child.
  EXPECT_TRUE(Sees("共 2 名角色"));
  EXPECT_TRUE(Sees("本家在世成年者，不含任职者"));

  // The longest the filter makes still fits beside the count.
  RoleListQueryParam filtered = ClanQuery();
  filtered.isAdult = true;
  filtered.isMarried = false;
  filtered.isMale = true;
  filtered.isWorking = false;
  filtered.isFavorite = false;
  Open<RoleSelectPerfectUI>({.queryParam = filtered});
  EXPECT_TRUE(Sees("本族在世成年未婚男子，不含任职者，另按筛选"));
  EXPECT_THAT(TextsSmallerThan(30), testing::IsEmpty());
}

// One flag turns the age, the level and the difficulty sorts, and the button says which order it keeps: "由少及长"
// over a list by difficulty read as if the easiest, old as she was, came first by her age.
TEST_F(RoleSelectTest, TheDirectionButtonNamesTheOrderItKeeps) {
  Open<RoleSelectPerfectUI>({.queryParam = ClanQuery(), .showMatchmakingDifficulty = true});
  EXPECT_TRUE(Sees(RoleSelectGeneralBox::kDifficultyLegend));
  EXPECT_TRUE(Sees("由长及少"));
  const std::vector<std::pair<std::string, std::string>> orders = {
      {"说媒难度", "由难及易"}, {"世家等级", "由高及低"}, {"年龄", "由长及少"}};
  for (const auto& [key, words] : orders) {
    TapList("dropdown排序");
    TapText(key);
    EXPECT_TRUE(Sees(words)) << key;
  }
  TapList("btnp排序倒序");
  EXPECT_TRUE(Sees("由少及长"));
  // Under an art the best come first whatever their age; the button orders those of equal art.
  TapList("btnp书");
  EXPECT_FALSE(Sees("由少及长"));
  EXPECT_TRUE(Sees("同分少者先"));
  TapList("btnp排序正序");
  EXPECT_TRUE(Sees("同分长者先"));
  TapList("btnp书");
  EXPECT_TRUE(Sees("由长及少"));
  EXPECT_THAT(BrokenLabels(), testing::IsEmpty());
  EXPECT_THAT(TextsSmallerThan(30), testing::IsEmpty());
}

TEST_F(RoleSelectTest, DifficultySortNeedsTheDifficultyShown) {
  RoleListQueryParam query = ClanQuery();
  query.sortByMatchmakingDifficulty = true;
  Open<RoleSelectPerfectUI>({.queryParam = query});
  EXPECT_FALSE(List().GetQueryParam()->sortByMatchmakingDifficulty);
  EXPECT_FALSE(Sees("说媒难度"));
  Open<RoleSelectPerfectUI>({.queryParam = query, .showMatchmakingDifficulty = true});
  EXPECT_TRUE(List().GetQueryParam()->sortByMatchmakingDifficulty);
  EXPECT_EQ(List().dropdown排序.value(), 2);
  EXPECT_TRUE(Sees("说媒难度"));
}

}  // namespace
}  // namespace qelmara
