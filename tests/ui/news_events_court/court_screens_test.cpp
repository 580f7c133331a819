#include <fmt/format.h>

#include "config/tables/tb_family_level.h"
#include "config/tables/tb_keju_sponsor.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/court/court_manager.h"
#include "gameplay/court/court_protocol.h"
#include "gameplay/court/keju/keju_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/court/court.h"
#include "messages/court/keju.h"
#include "messages/role.h"
#include "messages/save/main.h"
#include "persistence/save_manager.h"
#include "support/test_clans.h"
#include "support/test_tables.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/news_events_court/court/court_main_ui.h"
#include "ui/screens/news_events_court/court/court_promotion_ui.h"
#include "ui/screens/news_events_court/court/keju_ready_ui.h"
#include "ui/screens/news_events_court/court/keju_result_ui.h"
#include "ui/screens/news_events_court/court/keju_select_ui.h"
#include "views/court_promotion_ui_view.h"
#include "views/keju_result_box_view.h"
#include "views/keju_result_ui_view.h"
#include "views/keju_select_box_view.h"
#include "views/keju_select_ui_view.h"
#include "views/main_ui_view.h"

namespace qelmara {
namespace {

class CourtScreensTest : public ScreenTest {
 protected:
  CourtScreensTest() { Launch(); }

  RoleBasic& Son(const char* name, int calligraphy, int rites) {
    FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::KejuCourt);
    RoleBasic& son = AddClanMember(clan(), {.age = 18, .parent = &LeaderOf(clan())});
    son.MainInfo().mutable_identity()->set_name(name);
    son.MainInfo().mutable_vitals()->set_life_span(80);
    son.ModifyAttr(cfg::AttrType::书, calligraphy - son.GetCalligraphy());
    son.ModifyAttr(cfg::AttrType::礼, rites - son.GetRites());
    return son;
  }
  virtual Family& clan() = 0;
  bool SeesTip(std::string_view words) {
    Step();
    return Sees(words);
  }
};

class ExamRoadTest : public CourtScreensTest {
 protected:
  Family& clan() override { return world.clan(); }
  PlayingWorld world{*this};
};

// Arts that a trait has taken below nothing give a figure below nothing, which the examination reads as no chance: so
// it shows, and a sponsorship first fills the want. The fee is named before it is paid and after.
TEST_F(ExamRoadTest, AChanceBelowNothingShowsAsNoneAndTheFeeIsNamedOnBothSides) {
  GameTurnManager::Instance().SetTurn(8);
  Son("承恩", -3, 2);
  ItemProtocol::AddItem(1, 5000);
  Tap(UIDefines::MainUI, "btnp科举");
  EXPECT_TRUE(Sees("基础上榜概率：0%"));
  EXPECT_TRUE(Sees("每人路费1000文，确认派遣时付讫"));
  TapText("沈承恩");
  Tap(UIDefines::KejuSelectUI, "btnp确认派遣");
  ASSERT_TRUE(IsShown<KejuReadyUI>());
  EXPECT_TRUE(Sees("1人路费共1000文，已于确认派遣时付讫"));
  EXPECT_TRUE(Sees("上榜概率：0%"));
  // trunc((-3 × 0.8 + 2 × 0.2) ÷ 50 × 100) = -4, and the first sponsorship adds 8.
  Tap(UIDefines::KejuReadyUI, "btnp资助");
  EXPECT_TRUE(Sees("上榜概率：4%"));
}

// A grown clan lists a hundred members: the faces out of view wait, and each is painted as it scrolls into view.
TEST_F(ExamRoadTest, TheFacesFarDownTheListArePaintedAsTheyComeIntoView) {
  GameTurnManager::Instance().SetTurn(8);
  std::vector<RoleBasic*> sons;
  for (int i = 0; i < 20; ++i) {
    RoleBasic& son = Son(fmt::format("承{}", i).c_str(), 10, 5);
    *son.MainInfo().mutable_avatar() = AvatarUtils::RandomAvatar(cfg::GenderType::Male);
    sons.push_back(&son);
  }
  Tap(UIDefines::MainUI, "btnp科举");
  Step(3);
  auto& view = UIManager::Instance().GetUI<KejuSelectUI>()->uiView();
  const auto painted = [&](int index) {
    return static_cast<bool>(view.goKejuSelectBox[index].avatarRoleMask.sprite());
  };
  const int last = view.goKejuSelectBox.usedCount() - 1;
  ASSERT_GE(last, 19);
  EXPECT_TRUE(painted(0));
  EXPECT_FALSE(painted(last));

  view.scroll子弟.SetVerticalNormalizedPosition(0);
  Step(3);
  EXPECT_TRUE(painted(last));

  // Opened again years later, the same rows show the faces of their new age.
  Tap(UIDefines::KejuSelectUI, "btnpClose");
  for (RoleBasic* son : sons) son->MainInfo().mutable_vitals()->set_year_age(48);
  Tap(UIDefines::MainUI, "btnp科举");
  view.scroll子弟.ScrollToTop();
  Step(3);
  EXPECT_EQ(view.goKejuSelectBox[0].avatarRoleMask.look().age, 48);
}

// Five sent and each sponsored to the last plan: every tap on every row is paid, the tap past the last finds no
// button, and the screen says what the road and the sponsorships have cost so far.
TEST_F(ExamRoadTest, EverySponsorshipTappedOnEveryRowIsPaidAndTheScreenSaysWhatWasPaid) {
  GameTurnManager::Instance().SetTurn(8);
  cfg::FamilyLevel level = *world.clan().GetLevelCfg();
  level.KejuLimit = 5;
  SetRows<cfg::TbFamilyLevel>({level});
  const std::vector<std::string> names = {"承甲", "承乙", "承丙", "承丁", "承戊"};
  for (const std::string& name : names) Son(name.c_str(), 10, 5);
  UIManager::Instance().GetUI<MainUI>()->RefreshContent();
  ItemProtocol::AddItem(1, 60000);
  const int copper = ItemManager::Instance().GetCount(1);
  int plansCost = 0;
  for (const cfg::KejuSponsor& row : Table<cfg::TbKejuSponsor>().DataList()) plansCost += row.Price.Count;
  const int plans = static_cast<int>(Table<cfg::TbKejuSponsor>().DataList().size());

  Tap(UIDefines::MainUI, "btnp科举");
  for (const std::string& name : names) TapText("沈" + name);
  EXPECT_EQ(Find(UIDefines::KejuSelectUI, "textp派遣名额").GetString("text"), "5 / 5");
  Tap(UIDefines::KejuSelectUI, "btnp确认派遣");
  ASSERT_TRUE(IsShown<KejuReadyUI>());
  EXPECT_EQ(ItemManager::Instance().GetCount(1), copper - 5000);
  EXPECT_TRUE(Sees("5人路费共5000文，已于确认派遣时付讫；尚未资助"));

  // A plan bought hides its row's button only after the last one, so the topmost button is always a row's next plan.
  for (int tap = 0; tap < 5 * plans; ++tap) Tap(UIDefines::KejuReadyUI, "btnp资助");
  EXPECT_EQ(ItemManager::Instance().GetCount(1), copper - 5000 - 5 * plansCost);
  EXPECT_TRUE(Sees(fmt::format("资助已付{}文", 5 * plansCost)));
  const std::vector<std::string> texts = VisibleTexts();
  EXPECT_EQ(std::ranges::count(texts, std::string(KejuSponsorship::UsedUpTip)), 5);
}

// The whole road: the main screen's button, the choice, the fee, a sponsorship, the roll and the list.
TEST_F(ExamRoadTest, ASonSitsTheExamByTapsTakesOfficeAndRisesOverTheYears) {
  GameTurnManager::Instance().SetTurn(8);
  RoleBasic& scholar = Son("承泽", 45, 40);
  RoleBasic& dunce = Son("承恩", 0, 0);
  UIManager::Instance().GetUI<MainUI>()->RefreshContent();
  ItemProtocol::AddItem(1, 5000);
  const int copper = ItemManager::Instance().GetCount(1);

  Tap(UIDefines::MainUI, "btnp科举");
  ASSERT_TRUE(IsShown<KejuSelectUI>());
  EXPECT_FALSE(KejuManager::Instance().NeedShowCivilExamFirstShowRedDot());
  Tap(UIDefines::KejuSelectUI, "btnp确认派遣");
  EXPECT_TRUE(SeesTip("请先选择派遣子弟"));
  TapText("沈承泽");
  Wait(3);
  // A level-one family may send one.
  TapText("沈承恩");
  EXPECT_TRUE(SeesTip("派遣名额已满"));
  EXPECT_EQ(Find(UIDefines::KejuSelectUI, "textp派遣名额").GetString("text"), "1 / 1");
  Tap(UIDefines::KejuSelectUI, "btnp确认派遣");

  ASSERT_TRUE(IsShown<KejuReadyUI>());
  EXPECT_FALSE(IsShown<KejuSelectUI>());
  EXPECT_EQ(ItemManager::Instance().GetCount(1), copper - 1000);
  EXPECT_TRUE(Sees("上榜概率：88%"));
  Tap(UIDefines::KejuReadyUI, "btnp资助");
  EXPECT_TRUE(Sees("上榜概率：96%"));
  EXPECT_EQ(ItemManager::Instance().GetCount(1), copper - 1500);
  // 88 + 8 + 12 is past certain, and the examination reads it as a hundred.
  Tap(UIDefines::KejuReadyUI, "btnp资助");
  EXPECT_TRUE(Sees("上榜概率：100%"));
  EXPECT_FALSE(Sees("上榜概率：108%"));
  Tap(UIDefines::KejuReadyUI, "btnp开始考试");

  ASSERT_TRUE(IsShown<KejuResultUI>());
  const KejuResultBoxView& line = UIManager::Instance().GetUI<KejuResultUI>()->uiView().goKejuResultBox[0];
  EXPECT_TRUE(line.go上榜.activeSelf());
  EXPECT_FALSE(line.go落榜.activeSelf());
  Tap(UIDefines::KejuResultUI, "btnp确定");
  EXPECT_FALSE(IsShown<KejuResultUI>());
  CourtManager& court = CourtManager::Instance();
  ASSERT_TRUE(court.IsOfficial(scholar.id()));
  EXPECT_FALSE(court.IsOfficial(dunce.id()));
  // Held this year: the button goes, and the court's opens.
  EXPECT_FALSE(UIManager::Instance().GetUI<MainUI>()->uiView().btnp科举.activeSelf());
  Tap(UIDefines::MainUI, "btnp朝廷");
  ASSERT_TRUE(IsShown<CourtMainUI>());
  TapText("沈承泽");
  ASSERT_TRUE(IsShown<CourtPromotionUI>());
  EXPECT_TRUE(Sees("主簿 ・ 文官"));
  UIManager::Instance().CloseAll();

  // Thirty a year on a task of eighty: done in the third year, and that earns the eighth rank.
  PassYears(2);
  ASSERT_TRUE(court.IsOfficial(scholar.id()));
  EXPECT_EQ(court.GetOfficialInfo(scholar.id())->rank(), 9);
  PassYears(1);
  EXPECT_EQ(court.GetOfficialInfo(scholar.id())->rank(), 8);
  const RoleId scholarId = scholar.id();
  const int progress = court.GetOfficialInfo(scholarId)->task_progress();

  ASSERT_TRUE(SaveManager::Instance().SaveGame(1, false));
  court.ResignOfficial(scholarId);
  ASSERT_TRUE(SaveManager::Instance().LoadGame(1));
  ASSERT_TRUE(court.IsOfficial(scholarId));
  EXPECT_EQ(court.GetOfficialInfo(scholarId)->rank(), 8);
  EXPECT_EQ(court.GetOfficialInfo(scholarId)->task_progress(), progress);
  msg::GameMainData saved;
  KejuManager::Instance().Save(saved);
  EXPECT_EQ(saved.keju_module().keju_info().civil_exam_start_year(), 8);
}

class PromotionScreenTest : public CourtScreensTest {
 protected:
  Family& clan() override { return clan_; }
  CourtPromotionUIView& view() { return UIManager::Instance().GetUI<CourtPromotionUI>()->uiView(); }
  Family& clan_ = StartNewWorld();
};

TEST_F(PromotionScreenTest, DonationsFillTheTaskAndTheScreenFollowsTheOffice) {
  const RoleBasic& son = Son("承泽", 50, 50);
  CourtManager& court = CourtManager::Instance();
  court.AddOfficial(son.id(), OfficialType::Civil, 9);
  court.GetOfficialInfo(son.id())->set_task_progress(70);
  ItemProtocol::AddItem(1, 5000);
  Open<CourtPromotionUI>({.roleId = son.id()});
  EXPECT_TRUE(view().go公务未完成.activeSelf());
  EXPECT_EQ(view().textp进度.GetString("text"), "70/80");

  Tap(view().btnp少量铜币);
  EXPECT_TRUE(view().go公务已完成.activeSelf());
  EXPECT_EQ(court.GetOfficialInfo(son.id())->merit(), 1);
  EXPECT_TRUE(view().rtf马屁.activeSelf());
  EXPECT_FALSE(view().btnp大量铜币.GetBool("interactable"));
  Wait(2);
  EXPECT_FALSE(view().rtf马屁.activeSelf());

  // The first rank has no task: the buttons stay off.
  CourtProtocol::SetOfficialRank(son.id(), 1);
  Step();
  EXPECT_TRUE(view().go公务已完成.activeSelf());
  EXPECT_FALSE(view().btnp少量铜币.GetBool("interactable"));
}

// A rank holds more officials than one line of the card has room for: each shows whole inside its rank, none cut at
// the edge or left where only a sideways drag would find it.
TEST_F(PromotionScreenTest, EveryOfficialOfACrowdedRankShowsWholeInsideItsRank) {
  const std::vector<const char*> names = {"沈承泽", "沈承恩", "沈承宣", "沈承业", "沈承德"};
  for (const char* name : names) CourtManager::Instance().AddOfficial(Son(name, 40, 40).id(), OfficialType::Civil, 9);
  Open<CourtMainUI>();
  for (const char* name : names) {
    engine::Node* text = FindText(name);
    ASSERT_NE(text, nullptr) << name;
    const engine::Node* card = text;
    while (card != nullptr && card->name() != "btnpClick") card = card->parent();
    const engine::Node* rank = card;
    while (rank != nullptr && rank->name() != "scroll官员") rank = rank->parent();
    ASSERT_NE(rank, nullptr) << name;
    const Rect shown = rank->screenRect();
    const Rect whole = card->screenRect();
    EXPECT_TRUE(shown.x <= whole.x && whole.xMax() <= shown.xMax() && shown.y <= whole.y &&
                whole.yMax() <= shown.yMax())
        << name << " lies at " << whole.x << "–" << whole.xMax() << " in a rank of " << shown.x << "–" << shown.xMax();
  }
}

}  // namespace
}  // namespace qelmara
