/*
 * Tests the family news page as host to the year's ceremonies: its two tabs, their counts, the
 * one-click buttons and the tips for empty lists. AddFamilyNews fills the page, where four of a
 * kind bring out the one-click buttons and two do not; the tests then tap and compare the widgets
 * with the roles, the purse and the saved data. The lists, the red dot and the brief's read mark
 * belong to the JoyfulNewsManager singleton, and opening the brief tab changes them. Two tests
 * reach the page by playing, from the main screen or through a year's end, and the others open it
 * directly.
 */
#include "config/tables/tb_fortune_pick.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "engine/widgets/scroll/scroll_area.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/ceremonies/conception_bless_utils.h"
#include "gameplay/lineage/ceremonies/funeral_tombstone_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_utils.h"
#include "messages/save/main.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_family_news.h"
#include "support/ui/after_clouds.h"
#include "support/ui/drawn_shapes.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "ui/framework/ui_utils.h"
#include "ui/screens/main/turn_cloud_ui.h"
#include "ui/screens/news_events_court/joyful_news_main_ui.h"

namespace qelmara {
namespace {

class FamilyNewsHostTest : public ScreenTest {
 protected:
  // Launches only: the tests need different worlds, so each one starts its own.
  FamilyNewsHostTest() { Launch(); }

  // Find throws when the widget is not on view, which is an answer here and not a failure.
  bool Visible(UIDefines screen, std::string_view key) {
    try {
      Find(screen, key);
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  }
  bool OneClickShown(std::string_view key) { return Visible(UIDefines::JoyfulNewsMajorUI, key); }

  static constexpr const char* kOneClicks[] = {"btnp一键祈福", "btnp一键打葱", "btnp一键抓周", "btnp一键赐冠",
                                               "btnp一键埋葬"};
  // This initialiser runs before Launch() in the constructor's body, so the reference relies on
  // Instance() giving the same object before and after the launch.
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
};

TEST_F(FamilyNewsHostTest, TheMainScreenOpensTheMajorTabAndTheBriefIsReadOnItsTab) {
  const PlayingWorld world(*this);
  AddFamilyNews(world.clan(), 2);
  AddBriefLines();
  Step(2);
  // The dot has to be lit here, or its being out after the visit would prove nothing.
  ASSERT_TRUE(news.NeedShowJoyfulBriefRedDot());

  Tap(UIDefines::MainUI, "btnp更多");
  Tap(UIDefines::MainUI, "btnp喜讯");
  ASSERT_TRUE(IsShown<JoyfulNewsMainUI>());
  EXPECT_TRUE(IsShown<JoyfulNewsMajorUI>());
  EXPECT_FALSE(IsShown<JoyfulNewsBriefUI>());
  EXPECT_TRUE(Sees("新增喜脉：2例"));
  EXPECT_TRUE(Sees("新得子嗣：2人"));
  EXPECT_TRUE(Sees("本年抓周：2人"));
  EXPECT_TRUE(Sees("本年赐冠：2人"));
  EXPECT_TRUE(Sees("新增亡故：2人"));
  // Two of each are too few for a one-click ceremony.
  for (const char* key : kOneClicks) EXPECT_FALSE(OneClickShown(key)) << key;

  // Opening the brief swaps the tabs and marks the lines as read, which puts out the red dot.
  Tap(UIDefines::JoyfulNewsMainUI, "btnp近闻");
  EXPECT_TRUE(IsShown<JoyfulNewsBriefUI>());
  EXPECT_FALSE(IsShown<JoyfulNewsMajorUI>());
  EXPECT_FALSE(news.NeedShowJoyfulBriefRedDot());
  EXPECT_TRUE(Sees("有游商途经此地"));
  EXPECT_FALSE(Visible(UIDefines::JoyfulNewsBriefUI, "go无近闻"));

  Tap(UIDefines::JoyfulNewsMainUI, "btnpClose");
  EXPECT_FALSE(IsShown<JoyfulNewsMainUI>());
  EXPECT_FALSE(IsShown<JoyfulNewsBriefUI>());
}

// A new year's brief opens at its first line, not scrolled where last year's was left.
TEST_F(FamilyNewsHostTest, ANewYearsBriefOpensAtItsTop) {
  StartNewWorld();
  // Each pass tries three lines with names of their own, 10 to 17, 20 to 27 and 30 to 37 over the
  // loop, so that 24 different lines make the list long.
  for (int i = 0; i < 8; ++i) {
    news.TryAddBrief(cfg::JoyfulBriefType::在朝岁进, {.extraName = std::to_string(10 + i)});
    news.TryAddBrief(cfg::JoyfulBriefType::在朝岁进, {.extraName = std::to_string(20 + i)});
    news.TryAddBrief(cfg::JoyfulBriefType::在朝岁进, {.extraName = std::to_string(30 + i)});
  }
  Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
  // The reference is used again after the page is closed and reopened, so the test relies on the
  // screen keeping its widgets.
  auto& list = static_cast<engine::ScrollArea&>(Find(UIDefines::JoyfulNewsBriefUI, "scroll近闻"));
  // 0 is the foot of the list, as the positive offset below bears out.
  list.SetVerticalNormalizedPosition(0);
  Step();
  ASSERT_GT(list.scrollOffset().y, 0) << "the list is long enough to scroll";
  Tap(UIDefines::JoyfulNewsMainUI, "btnpClose");

  // The turn is set forward without playing the year, which is enough for the page to count as a
  // new year's.
  GameTurnManager::Instance().SetTurn(CurrentTurn() + 1);
  Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
  Step();
  EXPECT_EQ(list.scrollOffset().y, 0);
}

TEST_F(FamilyNewsHostTest, AnEmptyBriefSaysSoAndIsStillRead) {
  StartNewWorld();
  Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
  EXPECT_TRUE(IsShown<JoyfulNewsBriefUI>());
  EXPECT_TRUE(Sees("暂无近闻"));
  // The mark is read from the message that Save fills, which shows that opening an empty brief
  // also counts as reading it.
  msg::GameMainData saved;
  news.Save(saved);
  EXPECT_TRUE(saved.joyfulnews_module().brief_news().brief_ui_opened());
  // The brief's own tab is pressed again: nothing changes.
  Tap(UIDefines::JoyfulNewsMainUI, "btnp近闻");
  EXPECT_TRUE(IsShown<JoyfulNewsBriefUI>());
}

// The news page's cards fill it but for its foot: a tip told there rests clear of their words and their borders.
TEST_F(FamilyNewsHostTest, ATipOverTheNewsRestsAcrossNoCardsBorder) {
  Family& clan = StartNewWorld();
  AddFamilyNews(clan, 4);
  Open<JoyfulNewsMainUI>();
  Open<TipsUI>();
  const std::string words = "沈安获得1书，家族威望 +8";
  ShowTips(words);
  const std::optional<Rect> rested = RestingTip(words);
  ASSERT_TRUE(rested);
  const Rect box = *rested;
  // The host's frame and the tab inside it are separate screens, so the tip's box is tried against
  // the shapes of both.
  for (const UIDefines screen : {UIDefines::JoyfulNewsMainUI, UIDefines::JoyfulNewsMajorUI}) {
    EXPECT_THAT(ShapesUnder(UIManager::Instance().GetUI(screen)->gameObject(), box), testing::IsEmpty());
  }
  constexpr UIDefines kTips[] = {UIDefines::TipsUI};
  for (const Rect& word : UIUtils::ReadableWords(kTips)) EXPECT_FALSE(box.Overlaps(word));
}

TEST_F(FamilyNewsHostTest, FourOfAKindOfferOneClickAndTheBurialIsHeldOnceAfterItsDialog) {
  Family& clan = StartNewWorld();
  const FamilyNews made = AddFamilyNews(clan, 4);
  Open<JoyfulNewsMainUI>();
  for (const char* key : kOneClicks) EXPECT_TRUE(OneClickShown(key)) << key;

  Tap(UIDefines::JoyfulNewsMajorUI, "btnp一键埋葬");
  EXPECT_TRUE(Sees("4个角色将统一埋葬，请选择葬礼规格"));
  // Cancelling must bury nobody, so the count stays at 4.
  TapText("取消");
  EXPECT_TRUE(Sees("新增亡故：4人"));

  // The price of the grand burial for all four together; the count of 0 afterwards shows that it
  // was all spent.
  const int yuanbao = 8;
  ItemManager::Instance().AddItem(GlobalDefines::item_元宝_ID, yuanbao);
  const int influence = clan.influence();
  Tap(UIDefines::JoyfulNewsMajorUI, "btnp一键埋葬");
  TapText("风光大葬");
  EXPECT_TRUE(Sees("新增亡故：0人"));
  EXPECT_FALSE(OneClickShown("btnp一键埋葬"));
  EXPECT_EQ(ItemManager::Instance().GetCount(GlobalDefines::item_元宝_ID), 0);
  EXPECT_GT(clan.influence(), influence);
  // The grand burial is stored as level 2 on each of the dead.
  for (const RoleId id : made.dead) EXPECT_EQ(RoleManager::Instance().GetRole(id)->funeralLevel(), 2);
}

TEST_F(FamilyNewsHostTest, EachOtherOneClickHoldsItsCeremonyForAllAndRefreshesTheTab) {
  struct Case {
    const char* button;
    const char* dialog;
    const char* confirm;
    // The rites that draw something for each child then say what each drew.
    const char* results = nullptr;
  };
  // The first case names no results, so the member stays null and the loop goes on without looking
  // for a second dialog.
  const Case cases[] = {{"btnp一键祈福", "4个角色将统一祈福，请选择祈福方式", "普通祈福"},
                        {"btnp一键打葱", "4个婴孩将统一打葱", "确认打葱", "打葱所得"},
                        {"btnp一键抓周", "4个角色将统一抓周", "确认抓周", "抓周所得"},
                        {"btnp一键赐冠", "4个角色将统一赐冠", "确认赐冠", "赐冠所得"}};
  const FamilyNews made = AddFamilyNews(StartNewWorld(), 4);
  Open<JoyfulNewsMainUI>();
  RoleManager& roles = RoleManager::Instance();
  for (const Case& c : cases) {
    Tap(UIDefines::JoyfulNewsMajorUI, c.button);
    EXPECT_TRUE(Sees(c.dialog)) << c.button;
    TapText(c.confirm);
    EXPECT_FALSE(OneClickShown(c.button)) << c.button;
    if (c.results == nullptr) continue;
    ASSERT_TRUE(Sees(c.results)) << c.button;
    // The string_view makes this a comparison of text; == on two const char* would compare
    // addresses.
    if (std::string_view(c.results) == "抓周所得") {
      for (const RoleId id : made.infants) {
        // The pick is read from the role after the rite, so the test holds whatever each child
        // drew.
        const cfg::FortunePick* pick = Table<cfg::TbFortunePick>().GetOrDefault(roles.GetRole(id)->fortunePickId());
        ASSERT_NE(pick, nullptr);
        EXPECT_TRUE(Sees("[" + roles.GetRole(id)->fullName() + "]抓得[" + pick->Name + "]")) << id;
      }
    }
    if (std::string_view(c.results) == "赐冠所得") {
      for (const RoleId id : made.youths) {
        const cfg::Trait* education = RoleUtils::GetRoleEducationTrait(id);
        ASSERT_NE(education, nullptr);
        EXPECT_TRUE(Sees("[" + roles.GetRole(id)->fullName() + "]得[" + education->Name + "]")) << id;
      }
    }
    // The results have to be closed before the next case taps its button on the page below.
    TapText("确定");
  }
  for (const RoleId id : made.mothers) EXPECT_TRUE(roles.GetRole(id)->hasConceptionBlessed());
  for (const RoleId id : made.infants) EXPECT_NE(roles.GetRole(id)->fortunePickId(), 0);
  for (const RoleId id : made.youths) EXPECT_TRUE(roles.GetRole(id)->isCrownGift());
  // The loop never taps the burial button, and the four other ceremonies must leave it on offer.
  EXPECT_TRUE(OneClickShown("btnp一键埋葬"));
}

TEST_F(FamilyNewsHostTest, AOneClickWhoseListShrankToThreeDoesNothing) {
  const FamilyNews made = AddFamilyNews(StartNewWorld(), 4);
  Open<JoyfulNewsMainUI>();
  ASSERT_TRUE(OneClickShown("btnp一键埋葬"));
  // One of the four is buried while the page stays open, so the button on view stands for a list
  // of only three. The tap must count anew: no dialog opens, and the others stay unburied.
  FuneralTombstoneUtils::Bury(*RoleManager::Instance().GetRole(made.dead[0]), 1);
  Tap(UIDefines::JoyfulNewsMajorUI, "btnp一键埋葬");
  EXPECT_FALSE(Sees("请选择葬礼规格"));
  EXPECT_FALSE(RoleManager::Instance().GetRole(made.dead[1])->IsFuneralComplete());
}

TEST_F(FamilyNewsHostTest, AShortPurseLeavesTheCountsAndTheOneClickAsTheyWere) {
  AddFamilyNews(StartNewWorld(), 4);
  Open<JoyfulNewsMainUI>();
  Tap(UIDefines::JoyfulNewsMajorUI, "btnp一键祈福");
  EXPECT_TRUE(Sees("4个角色将统一祈福，请选择祈福方式"));
  // No 元宝 was added to the new world's purse, so the paid blessing cannot be met and must change
  // nothing.
  TapText("完美祈福");
  Step(5);
  EXPECT_TRUE(Sees("新增喜脉：4例"));
  EXPECT_TRUE(OneClickShown("btnp一键祈福"));
}

TEST_F(FamilyNewsHostTest, APaidBlessingForAllIsChargedOnce) {
  AddFamilyNews(StartNewWorld(), 4);
  Open<JoyfulNewsMainUI>();
  // With the price for all four, it is paid once and each pregnancy gets the paid blessing.
  ItemManager& items = ItemManager::Instance();
  // Adds just the difference, so the purse holds exactly 8 whatever it held before: with 3 in it,
  // 5 are added. Ending at 0 then means that the price was taken in full.
  items.AddItem(GlobalDefines::item_元宝_ID, 8 - items.GetCount(GlobalDefines::item_元宝_ID));
  const int progress = ConceptionBlessUtils::Progress();
  Tap(UIDefines::JoyfulNewsMajorUI, "btnp一键祈福");
  TapText("完美祈福");
  EXPECT_EQ(items.GetCount(GlobalDefines::item_元宝_ID), 0);
  // The progress rises by 40 for the four blessings together, though the price is paid once.
  EXPECT_EQ(ConceptionBlessUtils::Progress(), progress + 40);
  EXPECT_FALSE(OneClickShown("btnp一键祈福"));
}

TEST_F(FamilyNewsHostTest, EmptyListsTipWhereTheirScreenWouldShowNobody) {
  StartNewWorld();
  // Made after the launch, which brings the game's own presenter; the recorder takes its place.
  const NotifyRecorder notify;
  Open<JoyfulNewsMainUI>();
  // The tips below are told only for empty lists, so a world that began with such news would make
  // the cases meaningless.
  ASSERT_TRUE(news.birthDataList().empty() && news.fortunePickList().empty() && news.crownGiftList().empty());
  EXPECT_TRUE(Sees("新增亡故：0人"));
  const std::pair<const char*, const char*> cases[] = {{"btnp添丁", "本年度暂无子嗣出生"},
                                                       {"btnp抓周", "本年度暂无家族成员抓周"},
                                                       {"btnp成年", "本年度暂无家族成员成年"}};
  for (const auto& [button, tip] : cases) {
    Tap(UIDefines::JoyfulNewsMajorUI, button);
    EXPECT_EQ(notify.lastTip(), tip);
    EXPECT_TRUE(IsShown<JoyfulNewsMajorUI>());
  }
}

TEST_F(FamilyNewsHostTest, TheNewsOpensItselfAfterTheYearOnTheBriefWhenItHasUnreadLines) {
  const PlayingWorld world(*this, {.seed = 17});
  AddFamilyNews(world.clan(), 2);
  GameTurnManager::Instance().NextTurn();
  // The clouds of the turn have to clear first, as the year's affairs are played out after them.
  WaitUntil([] { return !UIManager::Instance().GetUI<TurnCloudUI>()->IsCloudCovering(); });
  // The year's sudden affairs come first and hold the news until they are answered.
  PlayOutAfterCloudsUntil(*this, [this] { return IsShown<JoyfulNewsMainUI>(); });
  WaitUntil([this] { return IsShown<JoyfulNewsMainUI>(); });
  // Which tab is expected follows from whether the year left any brief lines, so the test holds
  // either way. The list is read after the page has opened, when the year's lines are in.
  const bool briefFirst = !news.briefEntryList().empty();
  EXPECT_EQ(IsShown<JoyfulNewsBriefUI>(), briefFirst);
  EXPECT_EQ(IsShown<JoyfulNewsMajorUI>(), !briefFirst);
}

}  // namespace
}  // namespace qelmara
