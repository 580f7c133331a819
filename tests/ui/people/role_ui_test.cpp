#include "ui/screens/people/role_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

#include "config/enums/item_type.h"
#include "config/tables/tb_concubine_main.h"
#include "config/tables/tb_role_attr.h"
#include "config/tables/tb_role_interaction.h"
#include "core/global_defines.h"
#include "engine/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"
#include "support/ui/screen_test.h"
#include "ui/framework/ui_utils.h"
#include "ui/screens/estate_economy/items/item_select_ui.h"
#include "ui/screens/people/marriage/select_marry_ui.h"
#include "ui/screens/people/role_history_ui.h"
#include "ui/screens/people/role_interaction_toast_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "views/role_ui_view.h"

namespace qelmara {
namespace {

// The leader 李守拙, his late father, his wife and their two children.
class RoleUITest : public ScreenTest {
 protected:
  void SetUp() override {
    Launch();
    clan_ = &MakePlayerClan();
    leader_ = &LeaderOf(*clan_);
    Name(*leader_, "守拙");
    father_ = &AddClanMember(*clan_, {.age = 66});
    Name(*father_, "承业");
    leader_->MainInfo().mutable_genealogy()->set_father_id(father_->id());
    father_->AddSon(leader_->id());
    father_->SetDeath();
    wife_ = &AddClanMember(*clan_, {.age = 38, .isMale = false, .mainLine = false, .surname = "王"});
    Name(*wife_, "婉");
    Wed(*leader_, *wife_);
    son_ = &AddClanMember(*clan_, {.age = 18, .parent = leader_});
    Name(*son_, "长风");
    son_->MainInfo().mutable_genealogy()->set_mother_id(wife_->id());
    wife_->AddSon(son_->id());
    daughter_ = &AddClanMember(*clan_, {.age = 12, .isMale = false, .parent = leader_});
    Name(*daughter_, "小禾");
  }

  static void Name(RoleBasic& role, const std::string& name) { role.MainInfo().mutable_identity()->set_name(name); }

  RoleUI& Sheet() { return *UIManager::Instance().GetUI<RoleUI>(); }
  // Closed and opened again as it was, as a player looks again after the world changed.
  void Reopen() {
    const RoleUIParam param = *Sheet().uiParam();
    UIManager::Instance().Close<RoleUI>();
    Step();
    Open<RoleUI>(param);
  }
  void TapFrame(std::string_view key) { Tap(Find(UIDefines::RoleUI, key)); }
  bool SeesTip(std::string_view words) {
    Wait(0.5f);
    return Sees(words);
  }

  Family* clan_ = nullptr;
  RoleBasic* leader_ = nullptr;
  RoleBasic* father_ = nullptr;
  RoleBasic* wife_ = nullptr;
  RoleBasic* son_ = nullptr;
  RoleBasic* daughter_ = nullptr;
};

TEST_F(RoleUITest, WalksFromTheLeaderToHisKin) {
  Open<RoleUI>({.roleId = leader_->id()});
  EXPECT_TRUE(Sees("[自己]"));
  EXPECT_TRUE(Sees("李长风") && Sees("李小禾"));

  TapFrame("go父亲");
  EXPECT_EQ(Sheet().roleId(), father_->id());
  EXPECT_TRUE(Find(UIDefines::RoleUI, "go已死亡").activeInHierarchy());
  EXPECT_TRUE(Sees("[父亲]"));
  TapText("李守拙");
  EXPECT_EQ(Sheet().roleId(), leader_->id());

  TapFrame("go对象");
  EXPECT_EQ(Sheet().roleId(), wife_->id());
  EXPECT_TRUE(Sees("[妻子]"));
  // Her children are his, seen from her side.
  TapText("李长风");
  EXPECT_EQ(Sheet().roleId(), son_->id());
  EXPECT_TRUE(Sees("[长子]"));
  TapFrame("go母亲");
  EXPECT_EQ(Sheet().roleId(), wife_->id());
}

// The steward's focus training goes with any duty: a son sent out for social training and trained at home as well
// reads as both on his mother's children and on his own sheet, as on the steward's screen.
TEST_F(RoleUITest, ADutyReadsWithTheStewardsFocusTraining) {
  ASSERT_TRUE(ButlerProtocol::TryAddSocialTrain(son_->id(), true));
  Open<RoleUI>({.roleId = wife_->id()});
  EXPECT_TRUE(Sees("社会历练"));
  EXPECT_FALSE(Sees("重点培养"));

  ASSERT_TRUE(ButlerProtocol::TryAddFocusTrain(son_->id(), cfg::AttrType::礼));
  Reopen();
  EXPECT_TRUE(Sees("社会历练・重点培养"));
  TapText("李长风");
  EXPECT_EQ(Sheet().roleId(), son_->id());
  EXPECT_TRUE(Sees("社会历练・重点培养"));
}

TEST_F(RoleUITest, UnknownPeopleAreAnsweredWithoutASheet) {
  Open<RoleUI>({.roleId = father_->id()});
  TapFrame("go父亲");
  EXPECT_TRUE(SeesTip("此人的信息已湮没在历史的长河里"));
  EXPECT_EQ(Sheet().roleId(), father_->id());

  UIManager::Instance().Show<RoleUI>(RoleUIParam{987654});
  EXPECT_TRUE(SeesTip("此人的信息已湮没在历史的长河里"));
  EXPECT_FALSE(IsShown<RoleUI>());
}

// The news warns of a member's last year; the sheet says the same, and what adds years, for members only.
TEST_F(RoleUITest, AMembersLastYearIsShownWithWhatAddsYears) {
  // The old and the short-lived, like the wife at 38, in the news's one word.
  RoleBasic& uncle = AddClanMember(*clan_, {.age = 66});
  uncle.SetLifespan(67);
  Open<RoleUI>({.roleId = uncle.id()});
  EXPECT_TRUE(Sees("寿数将尽"));
  wife_->SetLifespan(wife_->yearAge() + 1);
  UIManager::Instance().Show<RoleUI>(RoleUIParam{wife_->id()});
  EXPECT_TRUE(Sees("寿数将尽"));
  EXPECT_TRUE(Sees("服续命散、延寿丹、不老丸可添寿元"));
  // Each of them works once in a life: the sheet offers only those still to take.
  RoleProtocol::ApplyRoleFlag(wife_->id(), GlobalDefines::角色Flag_丹药_延寿_小);
  Reopen();
  EXPECT_TRUE(Sees("续命散已服过，尚可服延寿丹、不老丸"));
  for (const int flag : {GlobalDefines::角色Flag_丹药_延寿_中, GlobalDefines::角色Flag_丹药_延寿_高}) {
    RoleProtocol::ApplyRoleFlag(wife_->id(), flag);
  }
  Reopen();
  EXPECT_TRUE(Sees("续命散、延寿丹、不老丸皆已服过"));

  wife_->SetLifespan(wife_->yearAge() + 2);
  Reopen();
  EXPECT_FALSE(Sees("寿数将尽"));

  RoleBasic& stranger = AddPerson({.age = 60});
  stranger.SetLifespan(61);
  UIManager::Instance().Show<RoleUI>(RoleUIParam{stranger.id()});
  EXPECT_FALSE(Sees("寿数将尽"));
}

// A poison kills at the next year's start unless an antidote is in store: the sheet says so beside the age, as it says
// a last year, and what eases it.
TEST_F(RoleUITest, AMembersPoisonIsShownWithWhatEasesIt) {
  RoleProtocol::ApplyRoleFlag(wife_->id(), GlobalDefines::角色Flag_高级中毒);
  Open<RoleUI>({.roleId = wife_->id()});
  EXPECT_TRUE(Sees("身中剧毒"));
  EXPECT_TRUE(Sees("库中无解毒丹，可向游商或邻族「内库」求取"));
  ItemManager::Instance().IncrementBagUnlockCount(cfg::ItemType::方药);
  ItemProtocol::AddItem(GlobalDefines::item_解毒丹_ID, 1);
  Reopen();
  EXPECT_TRUE(Sees("库中备有解毒丹，毒发时自会服下"));

  RoleBasic& stranger = AddPerson({.age = 60});
  RoleProtocol::ApplyRoleFlag(stranger.id(), GlobalDefines::角色Flag_高级中毒);
  UIManager::Instance().Show<RoleUI>(RoleUIParam{stranger.id()});
  EXPECT_FALSE(Sees("身中剧毒"));
}

TEST_F(RoleUITest, MarksAFavouriteAndReadsTheChronicle) {
  RoleChronicleService::PushBirth(son_->id());
  RoleChronicleService::PushPrimaryMarriageBidirectional(son_, daughter_, MarriageForm::TakeWife);
  Open<RoleUI>({.roleId = son_->id()});
  Tap(Find(UIDefines::RoleUI, "btnp收藏"));
  EXPECT_TRUE(RoleProtocol::IsFavorite(son_->id()));
  EXPECT_TRUE(Find(UIDefines::RoleUI, "btnp收藏").GetBool("selected"));
  EXPECT_TRUE(SeesTip("已收藏"));

  Tap(Find(UIDefines::RoleUI, "btnp日志"));
  ASSERT_TRUE(IsShown<RoleHistoryUI>());
  EXPECT_TRUE(Sees("18岁："));
  // A name in an entry brings that person's sheet forward.
  TapText("李小禾");
  EXPECT_EQ(Sheet().roleId(), daughter_->id());
  Tap(Find(UIDefines::RoleUI, "btnp日志"));
  EXPECT_TRUE(Sees("年方12岁"));
}

TEST_F(RoleUITest, AHiddenTabFallsBackToTheChildren) {
  Open<RoleUI>({.roleId = leader_->id(), .familyRelationTab = RoleUIFamilyRelationTab::Enemy});
  EXPECT_TRUE(Find(UIDefines::RoleUI, "btnp子嗣").GetBool("selected"));
  EXPECT_EQ(Sheet().uiParam()->familyRelationTab, RoleUIFamilyRelationTab::Enemy);

  RoleProtocol::BindEnemy(leader_->id(), son_->id());
  Reopen();
  Tap(Find(UIDefines::RoleUI, "btnp仇敌"));
  EXPECT_TRUE(Sees("李长风"));
  EXPECT_FALSE(Sees("李小禾"));
  Tap(Find(UIDefines::RoleUI, "btnp兄弟"));
  EXPECT_TRUE(Sees("尚无一人"));
}

TEST_F(RoleUITest, LockedConcubineSeatsOpenInTurn) {
  SetRows<cfg::TbConcubineMain>({{1, "偏房", {1, 0}}, {2, "东厢", {1, 2000}}, {3, "西厢", {2, 50}}});
  Open<RoleUI>({.roleId = son_->id(), .familyRelationTab = RoleUIFamilyRelationTab::Concubine});
  ASSERT_TRUE(Find(UIDefines::RoleUI, "btnp侧室").GetBool("selected"));
  TapText("西厢");
  EXPECT_TRUE(SeesTip("请先解锁前一个侧室栏位"));

  RoleUIParam preview{son_->id(), RoleUIFamilyRelationTab::Concubine};
  preview.restrictInteraction = true;
  Open<RoleUI>(preview);
  TapText("纳侧室");
  EXPECT_TRUE(SeesTip("预览中，暂不可交互"));
  EXPECT_FALSE(Sees("问好"));
}

TEST_F(RoleUITest, RowsThatTheTablesLackLeaveNoCell) {
  SetRows<cfg::TbRoleAttr>({{.Id = 1, .Type = cfg::AttrType::礼, .Name = "礼", .Desc = "礼者，天地之序也"}});
  leader_->bloodline().add_bloodline_id_list(999);
  RoleUI& sheet = Open<RoleUI>({.roleId = leader_->id()});
  EXPECT_TRUE(sheet.uiView().btnp礼.activeInHierarchy());
  EXPECT_FALSE(sheet.uiView().btnp数.activeInHierarchy());
  EXPECT_EQ(sheet.uiView().goRoleBloodlineBox.usedCount(), 0);
  EXPECT_TRUE(sheet.uiView().btnp空血脉.activeInHierarchy());
  Tap(sheet.uiView().btnp礼);
  EXPECT_TRUE(SeesTip("礼者，天地之序也，经验: 0 / 9"));
}

// Which of the sheet's own buttons each person gets: nothing is done to the dead, the greet and
// insult are for others, and restyling is for adults.
TEST_F(RoleUITest, TheButtonsFitThePersonShown) {
  RoleBasic& deadSon = AddClanMember(*clan_, {.age = 20, .parent = leader_});
  deadSon.SetDeath();
  struct Case {
    const char* who;
    RoleBasic* role;
    bool greet, more, restyle, favour;
  };
  const Case cases[] = {
      {"self", leader_, false, true, true, false},      {"living son", son_, true, true, true, true},
      {"child", daughter_, true, true, false, true},    {"dead father", father_, false, false, true, true},
      {"dead son", &deadSon, false, false, true, true},
  };
  for (const Case& c : cases) {
    RoleUI& sheet = Open<RoleUI>({.roleId = c.role->id()});
    EXPECT_EQ(sheet.uiView().btnp问好行为.activeInHierarchy(), c.greet) << c.who;
    EXPECT_EQ(sheet.uiView().btnp侮辱行为.activeInHierarchy(), c.greet) << c.who;
    EXPECT_EQ(sheet.uiView().btnp更多行为.activeInHierarchy(), c.more) << c.who;
    EXPECT_EQ(sheet.uiView().btnp裁剪.activeInHierarchy(), c.restyle) << c.who;
    EXPECT_EQ(sheet.uiView().btnp好感.activeInHierarchy(), c.favour) << c.who;
  }
}

TEST_F(RoleUITest, TheMenuRunsAnInteractionAfterClosingItself) {
  Family& rival = MakeRivalClan();
  SetActionPoints(5);
  Open<RoleUI>({.roleId = LeaderOf(rival).id()});
  Tap(Find(UIDefines::RoleUI, "btnp更多行为"));
  ASSERT_TRUE(IsShown<RoleInteractionToastUI>());
  EXPECT_TRUE(Sees("袭击"));
  EXPECT_FALSE(Sees("服用丹药"));
  Tap(Find(UIDefines::RoleInteractionToastUI, "btnp袭击"));
  EXPECT_FALSE(IsShown<RoleInteractionToastUI>());
  EXPECT_TRUE(IsShown<NotifyUI>());
}

TEST_F(RoleUITest, TheLeadersOwnMenuHoldsOnlyWhatHeDoesToHimself) {
  Open<RoleUI>({.roleId = leader_->id()});
  EXPECT_FALSE(Sees("问好"));
  Tap(Find(UIDefines::RoleUI, "btnp更多行为"));
  EXPECT_TRUE(Sees("服用丹药"));
  EXPECT_FALSE(Sees("袭击"));
  Tap(Find(UIDefines::RoleInteractionToastUI, "btnp关闭"));
  EXPECT_FALSE(IsShown<RoleInteractionToastUI>());
}

TEST_F(RoleUITest, AMembersOwnCareKeepsItsPlaceInTheMenu) {
  // A wife, a grown son and a child each add their own offers; a tap meant for a pill must not land on one of them.
  std::optional<std::pair<float, float>> first;
  for (RoleBasic* member : {leader_, wife_, son_, daughter_}) {
    Open<RoleUI>({.roleId = member->id()});
    Tap(Find(UIDefines::RoleUI, "btnp更多行为"));
    const Rect panel = Find(UIDefines::RoleInteractionToastUI, "rtf查看行为").screenRect();
    const Rect pill = Find(UIDefines::RoleInteractionToastUI, "btnp服用丹药").screenRect();
    // From the panel's top left corner; the screen's y grows upwards.
    const std::pair offset{pill.x - panel.x, panel.yMax() - pill.yMax()};
    if (!first) first = offset;
    EXPECT_EQ(offset, *first) << member->fullName();
    UIManager::Instance().CloseAll();
    Step();
  }
}

// What a tip must keep off on the sheet: each line of words, each labelled button and each frame's border or icon, as
// the portrait's, with a little room around, so that it does not sit on the edge of the 近况 button or the portrait.
bool Holds(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

std::vector<Rect> SheetWordsAndButtons(const engine::Node& sheet) {
  constexpr float kRoom = 6;
  std::vector<Rect> kept;
  const auto walk = [&](const auto& self, const engine::Node& node) -> void {
    if (!node.activeInHierarchy() || node.alpha() < 0.05f) return;
    if (const auto* text = dynamic_cast<const engine::Text*>(&node)) {
      if (const std::optional<Rect> drawn = UIUtils::DrawnWords(*text)) kept.push_back(*drawn);
    }
    if (dynamic_cast<const engine::Button*>(&node) != nullptr && node.screenRect().width < 600) {
      kept.push_back(node.screenRect());
    }
    std::ranges::copy(UIUtils::DrawnShapes(node), std::back_inserter(kept));
    for (const engine::Node* child : node.children()) self(self, *child);
  };
  walk(walk, sheet);
  for (Rect& rect : kept) rect = {rect.x - kRoom, rect.y - kRoom, rect.width + 2 * kRoom, rect.height + 2 * kRoom};
  return kept;
}

// The word that a pill was taken rests where it hides none of the sheet's words, buttons and frames: the head's, whose
// sheet lists his children with their ages, a child's own, and a son's with friends, foes and side chambers, whose row
// of five tabs, 好感 and 近况 leave no band as wide as the usual room round a tip, which then rests in a narrower one.
TEST_F(RoleUITest, ThePillsTipRestsClearOfTheSheetsWords) {
  ItemManager::Instance().IncrementBagUnlockCount(cfg::ItemType::方药);
  SetRows<cfg::TbConcubineMain>({{1, "偏房", {1, 0}}});
  for (const int age : {40, 42}) {
    RoleProtocol::BindFriend(son_->id(), AddClanMember(*clan_, {.age = age}).id());
    RoleProtocol::BindEnemy(son_->id(), AddClanMember(*clan_, {.age = age + 1}).id());
  }
  son_->SetAge(36);
  for (const int age : {16, 14, 12, 10}) AddClanMember(*clan_, {.age = age, .parent = son_});
  constexpr UIDefines kTips[] = {UIDefines::TipsUI};
  for (RoleBasic* member : {leader_, daughter_, son_}) {
    SCOPED_TRACE(member->fullName());
    SetActionPoints(5);
    ItemProtocol::AddItem(50005, 1);
    Open<RoleUI>({.roleId = member->id(), .familyRelationTab = RoleUIFamilyRelationTab::Son});
    Tap(Find(UIDefines::RoleUI, "btnp更多行为"));
    Tap(Find(UIDefines::RoleInteractionToastUI, "btnp服用丹药"));
    Wait(0.2f);
    ASSERT_TRUE(IsShown<ItemSelectUI>());
    Tap(UIDefines::ItemSelectUI, "btnpBG");
    Tap(UIDefines::ItemSelectUI, "btnp添加");
    const std::string words = member->fullName() + "已服用丹药";
    const std::optional<Rect> rested = RestingTip(words);
    ASSERT_TRUE(rested);
    const Rect box = *rested;
    std::vector<Rect> kept = UIUtils::ReadableWords(kTips, /*withButtons=*/true);
    std::ranges::copy(SheetWordsAndButtons(UIManager::Instance().GetUI<RoleUI>()->gameObject()),
                      std::back_inserter(kept));
    for (const Rect& word : kept) {
      EXPECT_FALSE(box.Overlaps(word)) << "over " << word.x << "," << word.y << " " << word.width << "x" << word.height;
    }
    EXPECT_TRUE(Holds({0, 0, engine::Screen::kWidth, engine::Screen::kHeight}, box));
    Wait(3);
    UIManager::Instance().CloseAll();
    Step();
  }
}

// A pill is taken on the pick, with no dialog after it: the picker says beforehand what the pick costs, and it is what
// the pick spends; a pill whose row costs nothing says nothing of action points and spends none.
TEST_F(RoleUITest, ThePillPickerTellsTheActionPointsThatThePillSpends) {
  ItemManager::Instance().IncrementBagUnlockCount(cfg::ItemType::方药);
  for (const int cost : {1, 0}) {
    SCOPED_TRACE(cost);
    std::vector<cfg::RoleInteraction> rows = Table<cfg::TbRoleInteraction>().DataList();
    const auto pill = std::ranges::find(rows, RoleInteractionComponent::Pill, &cfg::RoleInteraction::Id);
    ASSERT_NE(pill, rows.end());
    pill->CostAp = cost;
    SetRows<cfg::TbRoleInteraction>(rows);
    const std::string suffix =
        RoleManager::Instance().roleInteractionComponent().BuildCostApConfirmSuffix(RoleInteractionComponent::Pill);
    EXPECT_EQ(suffix.empty(), cost == 0);
    // A pill of its own each time, so that the second is not one already taken.
    const int pillId = cost > 0 ? 50005 : 50008;
    SetActionPoints(5);
    ItemProtocol::AddItem(pillId, 1);
    Open<RoleUI>({.roleId = leader_->id()});
    Tap(Find(UIDefines::RoleUI, "btnp更多行为"));
    Tap(Find(UIDefines::RoleInteractionToastUI, "btnp服用丹药"));
    Wait(0.2f);
    ASSERT_TRUE(IsShown<ItemSelectUI>());
    EXPECT_EQ(Sees("选用（消耗"), cost > 0);
    if (cost > 0) {
      EXPECT_TRUE(Sees("选用" + suffix));
    }
    Tap(UIDefines::ItemSelectUI, "btnpBG");
    Tap(UIDefines::ItemSelectUI, "btnp添加");
    EXPECT_EQ(ItemManager::Instance().GetCount(pillId), 0);
    EXPECT_EQ(5 - RoleManager::Instance().ap(), cost);
    Wait(3);
    UIManager::Instance().CloseAll();
    Step();
  }
}

TEST_F(RoleUITest, OffersThatNeedAClansmanGoThroughThePicker) {
  SetActionPoints(5);
  Family& rival = MakeRivalClan();
  RoleBasic& child = AddClanMember(rival, {.age = 6, .parent = &LeaderOf(rival)});
  for (const auto& [target, button] : {std::pair{&LeaderOf(rival), "btnp结为朋友"}, {&child, "btnp娃娃亲"}}) {
    Open<RoleUI>({.roleId = target->id()});
    Tap(Find(UIDefines::RoleUI, "btnp更多行为"));
    Tap(Find(UIDefines::RoleInteractionToastUI, button));
    EXPECT_FALSE(IsShown<RoleInteractionToastUI>()) << button;
    EXPECT_TRUE(IsShown<RoleSelectPerfectUI>()) << button;
    UIManager::Instance().CloseAll();
    Step();
  }

  // An open side chamber starts the matchmaking for it.
  Open<RoleUI>({.roleId = leader_->id(), .familyRelationTab = RoleUIFamilyRelationTab::Concubine});
  TapText("纳侧室");
  EXPECT_TRUE(IsShown<SelectMarryUI>());
}

}  // namespace
}  // namespace qelmara
