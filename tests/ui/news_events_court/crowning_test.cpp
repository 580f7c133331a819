/*
 * Drives the crowning screen by taps and waits, and checks what it shows against what the roles
 * and managers hold. A test makes news with AddFamilyNews, whose number says how many youths can
 * be crowned, opens the screen directly or through the news page, and follows the stages None, Ani
 * and Result. ShownStage and SeatedNames read the visible widgets, not the screen's inner state.
 * Guests have to be seated before a ceremony is started, since a start with empty seats is
 * refused.
 */
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/ceremonies/crown_gift_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_utils.h"
#include "support/test_family_news.h"
#include "support/worlds/new_world.h"
#include "ui/news_events_court/ceremony_screen_test.h"
#include "ui/screens/news_events_court/family_news/joyful_crown_gift_ui.h"
#include "ui/screens/news_events_court/joyful_news_main_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "views/joyful_crown_gift_ui_view.h"

namespace qelmara {
namespace {

using State = JoyfulCrownGiftUI::CrownGiftState;

class CrowningTest : public CeremonyScreenTest<JoyfulCrownGiftUI> {
 protected:
  // StartNewWorld returns a reference, so clan only points at the world's family and does not own
  // it.
  CrowningTest() { clan = &StartNewWorld(); }

  // The stage that the screen shows: the show with its skip button, the result in words, or neither.
  State ShownStage() {
    // The skip button is asked first, so a page with both widgets would count as still in the
    // show.
    if (Visible("btnp跳过动画")) return State::Ani;
    return Visible("textp结果") ? State::Result : State::None;
  }
  // The order matters: without a seated guest the start only tells a tip. In a new world this
  // seats one guest, as only seat 1 is open.
  void Crown() {
    TapButton("btnp一键安排");
    TapButton("btnp开始赐冠");
  }

  // The guests' names that the seats show, by seat from 1.
  std::map<int, std::string> SeatedNames() {
    std::map<int, std::string> names;
    auto& seats = screen().uiView().goCappingCeremonyBox;
    for (int i = 0; i < seats.usedCount(); ++i) {
      // A box in use may still be an empty or locked seat, so only an active normal state counts.
      // Index 0 becomes key 1, the numbering that UnlockCappingCeremony uses too.
      if (seats[i].gonormal.activeInHierarchy()) names[i + 1] = seats[i].textp姓名.text();
    }
    return names;
  }

  // The names that the picker lists.
  std::vector<std::string> PickerNames() {
    std::vector<std::string> names;
    // The loop has no bound of its own: with three names listed, nth 0 to 2 succeed and the throw
    // at nth 3 returns the list. A widget that is not a Text throws std::bad_cast instead, which
    // is no runtime_error, so it fails the test rather than shortening the list.
    for (int nth = 0;; ++nth) {
      try {
        names.push_back(
            dynamic_cast<engine::Text&>(Find(UIDefines::RoleSelectPerfectUI, "textpName", nth)).plainText());
      } catch (const std::runtime_error&) {
        return names;
      }
    }
  }

  // The game's own presenter comes with the launch, and the recorder replaces it.
  Family* clan = nullptr;
};

TEST_F(CrowningTest, TheHostLeadsToTheCrowningWhichSeatsGuestsCrownsAndMovesOn) {
  // Two youths, so that there is a next one to slide in after the first.
  const FamilyNews made = AddFamilyNews(*clan, 2);
  Open<JoyfulNewsMainUI>();
  Tap(UIDefines::JoyfulNewsMajorUI, "btnp成年");
  ASSERT_TRUE(IsShown<JoyfulCrownGiftUI>());
  EXPECT_EQ(ShownName(), Role(made.youths[0]).fullName());
  EXPECT_TRUE(SeatedNames().empty());

  TapButton("btnp开始赐冠");
  EXPECT_EQ(notify.lastTip(), "需要至少1位正宾才能开始赐冠哦");
  EXPECT_FALSE(Role(made.youths[0]).isCrownGift());

  // Only the first seat is open, so the ablest adult takes it.
  TapButton("btnp一键安排");
  ASSERT_EQ(SeatedNames().size(), 1u);
  TapButton("btnp开始赐冠");
  // The crowning is recorded at the start, while the show still plays; the result stage only tells
  // it.
  EXPECT_TRUE(Role(made.youths[0]).isCrownGift());
  EXPECT_EQ(ShownStage(), State::Ani);
  EXPECT_TRUE(Visible("btnp跳过动画"));
  EXPECT_FALSE(Visible("btnp开始赐冠"));
  Tap(UIDefines::JoyfulCrownGiftUI, "btnp后一个角色");  // Refused while the show runs.
  EXPECT_EQ(ShownName(), Role(made.youths[0]).fullName());

  WaitUntil([this] { return ShownStage() == State::Result; });
  // The trait is read from the role after the show, so the test holds whichever one the youth was
  // given.
  const cfg::Trait* education = RoleUtils::GetRoleEducationTrait(made.youths[0]);
  ASSERT_NE(education, nullptr);
  EXPECT_TRUE(Sees(education->Name));
  EXPECT_TRUE(Sees("历经数载寒窗苦读"));
  EXPECT_TRUE(Visible("btnp回溯"));

  // The result stands for the auto-advance's second before the next youth slides in.
  Wait(JoyfulCrownGiftUI::AutoSwitchDelay / 2);
  EXPECT_EQ(ShownName(), Role(made.youths[0]).fullName());
  EXPECT_TRUE(Sees("历经数载寒窗苦读"));

  // Then the next youth slides in, with empty seats, and no frame names him above the last one's crowning.
  WaitUntil([&] {
    // These checks sit inside the polled condition, so they run on each poll that finds the new
    // name up, not only on the last.
    if (ShownName() == Role(made.youths[1]).fullName()) {
      EXPECT_FALSE(Sees("历经数载寒窗苦读"));
      EXPECT_FALSE(Visible("go教育特质"));
    }
    return ShownName() == Role(made.youths[1]).fullName() && Visible("go问号");
  });
  EXPECT_EQ(ShownStage(), State::None);
  EXPECT_TRUE(SeatedNames().empty());

  Tap(UIDefines::JoyfulCrownGiftUI, "btnpClose");
  EXPECT_TRUE(IsShown<JoyfulNewsMajorUI>());
}

// The last youth's result must not stay under the first one's portrait when the carousel wraps round.
TEST_F(CrowningTest, AfterTheLastYouthTheResultLeavesWithHimWhenTheFirstSlidesIn) {
  const FamilyNews made = AddFamilyNews(*clan, 5);
  Open<JoyfulCrownGiftUI>({.selectedIndex = 0});
  // Going back from index 0 wraps round to index 4, the last of the five.
  TapButton("btnp前一个角色");
  WaitUntil([&] { return ShownName() == Role(made.youths[4]).fullName(); });
  // The name alone does not show that the slide has ended, so the mark is read half a second
  // later.
  Wait(0.5f);
  ASSERT_EQ(MarkedIndex(), 4);
  Crown();
  WaitUntil([this] { return ShownStage() == State::Result; });
  EXPECT_TRUE(Sees(Role(made.youths[4]).fullName()));

  // Nothing is tapped here: the auto-advance itself goes from index 4 to 0.
  WaitUntil([&] { return ShownName() == Role(made.youths[0]).fullName(); });
  Wait(0.5f);
  EXPECT_EQ(MarkedIndex(), 0);
  EXPECT_EQ(ShownStage(), State::None);
  EXPECT_TRUE(Visible("go问号"));
  EXPECT_TRUE(Visible("btnp开始赐冠"));
  EXPECT_FALSE(Visible("btnp回溯"));
}

TEST_F(CrowningTest, ThePickerOffersNeitherTheYouthNorASeatedGuest) {
  const FamilyNews made = AddFamilyNews(*clan, 1);
  // Seat 2 is opened before the screen is, so that the arrangement finds two seats to fill.
  CrownGiftManager::Instance().UnlockCappingCeremony(2);
  Open<JoyfulCrownGiftUI>({.selectedIndex = 0});
  TapButton("btnp一键安排");
  ASSERT_EQ(SeatedNames().size(), 2u);
  // SeatedNames returns a temporary map, so the name is copied; a reference into the map would
  // dangle.
  const std::string first = SeatedNames().at(1);
  const std::string second = SeatedNames().at(2);
  // Find counts from 0, so 1 is the second seat.
  Tap(Find(UIDefines::JoyfulCrownGiftUI, "btnpClick", 1));
  ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
  const std::vector<std::string> names = PickerNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& excluded : {first, second, Role(made.youths[0]).fullName()}) {
    EXPECT_THAT(names, testing::Not(testing::Contains(excluded)));
  }
  // The first name listed takes seat 2 from its guest, and seat 1 must stay as it was.
  Tap(Find(UIDefines::RoleSelectPerfectUI, "textpName", 0));
  EXPECT_FALSE(IsShown<RoleSelectPerfectUI>());
  EXPECT_EQ(SeatedNames().at(2), names.front());
  EXPECT_EQ(SeatedNames().at(1), first);
}

TEST_F(CrowningTest, TheAutoArrangementStopsAtTheFirstLockedSeat) {
  AddFamilyNews(*clan, 1);
  // Seat 3 is opened while seat 2 stays locked. The arrangement fills seat 1 and stops at the gap,
  // so seat 3 stays empty although it is open.
  CrownGiftManager::Instance().UnlockCappingCeremony(3);
  Open<JoyfulCrownGiftUI>({.selectedIndex = 0});
  TapButton("btnp一键安排");
  EXPECT_EQ(SeatedNames().size(), 1u);
  EXPECT_TRUE(SeatedNames().contains(1));
}

TEST_F(CrowningTest, ALockedSeatAsksForPrestigeThenForItsPrice) {
  AddFamilyNews(*clan, 1);
  Open<JoyfulCrownGiftUI>({.selectedIndex = 0});
  Tap(Find(UIDefines::JoyfulCrownGiftUI, "btnpClick", 1));
  EXPECT_EQ(notify.lastTip(), "该正宾席位需要家族威望 60 解锁");
  EXPECT_FALSE(notify.notify.has_value());

  // With the prestige met, the next tap asks for the price instead. The copper is counted after
  // the 800 are added, so it must fall by exactly 800 from there.
  clan->ModifyInfluence(60);
  ItemManager& items = ItemManager::Instance();
  items.AddItem(GlobalDefines::item_铜币_ID, 800);
  const int copper = items.GetCount(GlobalDefines::item_铜币_ID);
  Tap(Find(UIDefines::JoyfulCrownGiftUI, "btnpClick", 1));
  ASSERT_TRUE(notify.notify.has_value());
  EXPECT_EQ(notify.notify->title, "解锁");
  notify.Press("确定");
  EXPECT_TRUE(CrownGiftManager::Instance().IsCappingCeremonyUnlock(2));
  EXPECT_EQ(items.GetCount(GlobalDefines::item_铜币_ID), copper - 800);
  Step(2);
  EXPECT_TRUE(Sees("邀请正宾"));
}

TEST_F(CrowningTest, ARewindPaysReseatsTheGuestsAndLetsTheYouthBeCrownedAgain) {
  const FamilyNews made = AddFamilyNews(*clan, 1);
  Open<JoyfulCrownGiftUI>({.selectedIndex = 0});
  // Noted before the crowning, because the rewind must leave the youth with the same school trait.
  const int school = RoleUtils::GetRoleSchoolTraits(made.youths[0])->Id;
  Crown();
  TapButton("btnp跳过动画");
  ASSERT_EQ(ShownStage(), State::Result);

  // The rewind costs these 2, and the count of 0 afterwards shows that the purse held no others.
  ItemManager::Instance().AddItem(GlobalDefines::item_元宝_ID, 2);
  TapButton("btnp回溯");
  ASSERT_TRUE(notify.notify.has_value());
  EXPECT_EQ(notify.notify->title, "赐冠回溯");
  notify.Press("确定");
  Step(2);
  EXPECT_FALSE(Role(made.youths[0]).isCrownGift());
  EXPECT_EQ(RoleUtils::GetRoleSchoolTraits(made.youths[0])->Id, school);
  EXPECT_EQ(ItemManager::Instance().GetCount(GlobalDefines::item_元宝_ID), 0);
  EXPECT_EQ(ShownStage(), State::None);
  // The guest is back without a new arrangement, so the start can be tapped at once.
  EXPECT_EQ(SeatedNames().size(), 1u);
  TapButton("btnp开始赐冠");
  EXPECT_TRUE(Role(made.youths[0]).isCrownGift());
}

// The rewind's question names the youth shown, so the page waits for its answer.
TEST_F(CrowningTest, TheRewindQuestionHoldsTheYouthItAsksAbout) {
  const FamilyNews made = AddFamilyNews(*clan, 2);
  Open<JoyfulCrownGiftUI>({.selectedIndex = 0});
  Crown();
  TapButton("btnp跳过动画");
  ASSERT_EQ(ShownStage(), State::Result);
  TapButton("btnp回溯");
  ASSERT_TRUE(notify.notify.has_value());
  // One second more than the delay: without the hold, the second youth would be on show by now.
  Wait(JoyfulCrownGiftUI::AutoSwitchDelay + 1);
  EXPECT_EQ(ShownName(), Role(made.youths[0]).fullName());
  EXPECT_EQ(ShownStage(), State::Result);
}

TEST_F(CrowningTest, ClosingDuringTheShowFinishesItAndReopeningShowsTheResult) {
  const FamilyNews made = AddFamilyNews(*clan, 2);
  Open<JoyfulCrownGiftUI>({.selectedIndex = 0});
  Crown();
  ASSERT_EQ(ShownStage(), State::Ani);
  TapButton("btnpClose");
  Wait(1.5f);  // No slide to the next youth follows.

  // The show was finished, not left running for the next time.
  Open<JoyfulCrownGiftUI>({.selectedIndex = 0});
  // A youth already crowned opens at the result, with no second show.
  EXPECT_EQ(ShownName(), Role(made.youths[0]).fullName());
  EXPECT_EQ(ShownStage(), State::Result);
  EXPECT_TRUE(Sees("历经数载寒窗苦读"));
}

TEST_F(CrowningTest, WithNobodyLeftTheScreenSaysSoAndOffersNothing) {
  const FamilyNews made = AddFamilyNews(*clan, 1);
  // The only youth dies after the news is made and before the screen opens, so index 0 stands for
  // nobody.
  Role(made.youths[0]).SetDeath();
  Open<JoyfulCrownGiftUI>({.selectedIndex = 0});
  EXPECT_TRUE(Sees("暂无角色"));
  for (const char* key : {"btnp一键安排", "btnp开始赐冠", "btnp回溯", "textp结果", "btnp前一个角色"}) {
    EXPECT_FALSE(Visible(key)) << key;
  }
}

}  // namespace
}  // namespace qelmara
