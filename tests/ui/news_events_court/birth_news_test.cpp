/*
 * Plays through the birth screen: the washing rites, their paid enhancement, the longevity lock
 * and the naming of a baby. The fixture makes two mothers with newborns and gives the first a
 * twin, so index 0 stands for two babies and index 1 for one. A press on the rites button starts a
 * clip, and the rites are counted when the clip ends or fails, not at the press. Tests therefore
 * end the clip themselves before reading counts, and wait for the screen's own move to the next
 * mother. Purchases start from a purse filled to the exact price, so the balance shows whether
 * they were charged.
 */
#include <algorithm>

#include "core/global_defines.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "support/test_family_news.h"
#include "support/worlds/new_world.h"
#include "ui/framework/widgets/ui_video_player.h"
#include "ui/news_events_court/ceremony_screen_test.h"
#include "ui/screens/news_events_court/family_news/joyful_birth_news_ui.h"
#include "ui/screens/news_events_court/joyful_news_main_ui.h"
#include "views/joyful_birth_news_ui_view.h"

namespace qelmara {
namespace {

class BirthNewsTest : public CeremonyScreenTest<JoyfulBirthNewsUI> {
 protected:
  BirthNewsTest() {
    made = AddFamilyNews(StartNewWorld(), 2);
    // Needs made to be filled first, as the twin is added to its first newborn.
    twin = AddTwin(made.newborns[0], "双喜");
  }

  bool ClipShown() { return screen().uiView().video打葱.activeSelf(); }
  std::vector<std::string> BabyNames() {
    std::vector<std::string> names;
    auto& babies = screen().uiView().goJoyfulBirthNewsBabyBox;
    for (int i = 0; i < babies.usedCount(); ++i) names.push_back(babies[i].textp名字.text());
    return names;
  }
  // Callers pass the wanted balance less the one held: with 3 in hand and 5 wanted, 2 are added.
  void GiveYuanbao(int count) { ItemManager::Instance().AddItem(GlobalDefines::item_元宝_ID, count); }
  int yuanbao() const { return ItemManager::Instance().GetCount(GlobalDefines::item_元宝_ID); }
  // The rites follow the clip's end, which the decoder gives on the wall clock; the test gives it itself, so that a
  // busy machine cannot outlast a wait.
  void WaitForTheClip() {
    Step();
    // A failed ASSERT leaves only this helper, not the test that called it, so later checks in the
    // test still run.
    ASSERT_TRUE(ClipShown());
    screen().uiView().video打葱.OnFinished.Emit();
    Step();
    ASSERT_FALSE(ClipShown());
  }
  void PerformRites() {
    TapButton("btnp洗三剩余次数");
    ASSERT_TRUE(ClipShown());
    WaitForTheClip();
  }

  FamilyNews made;
  RoleId twin = 0;
};

TEST_F(BirthNewsTest, OnePressHoldsEveryRiteOfTheTwinsAndTheNextPressGoesToTheNextMother) {
  Open<JoyfulNewsMainUI>();
  Tap(UIDefines::JoyfulNewsMajorUI, "btnp添丁");
  ASSERT_TRUE(IsShown<JoyfulBirthNewsUI>());
  // One dot for each mother, and the first mother's twins together.
  ASSERT_EQ(screen().uiView().goConceptionSelectBox.usedCount(), 2);
  EXPECT_EQ(BabyNames(), (std::vector{Role(made.newborns[0]).fullName(), Role(twin).fullName()}));
  EXPECT_TRUE(Sees(Role(twin).fullName()));
  EXPECT_TRUE(Sees("剩余3次"));
  // Whose count it is: each baby keeps its own, and the button holds the shown mother's babies together.
  const auto ownerLine = [this] { return screen().uiView().textp打葱说明.text(); };
  // The baby must be in the birth list: the result of the search is dereferenced without a check
  // for the end.
  const auto motherOf = [this](RoleId baby) {
    const auto& births = JoyfulNewsManager::Instance().birthDataList();
    return Role(std::ranges::find(births, baby, &msg::JoyfulBirthData::son_id)->mother_id()).fullName();
  };
  EXPECT_EQ(ownerLine(), "每个婴孩本年各可打3次，各自计数。\n「剩余」是" + motherOf(made.newborns[0]) +
                             "所生2个婴孩都还可打的次数，其他母亲的另计。");

  TapButton("btnp洗三剩余次数");
  TapButton("btnp后一个角色");  // Refused while the rite plays.
  EXPECT_EQ(MarkedIndex(), 0);
  WaitForTheClip();
  EXPECT_EQ(Role(made.newborns[0]).daSanCount(), 3);
  EXPECT_EQ(Role(twin).daSanCount(), 3);
  // Two babies with three rites each make six, yet three tips come, the same number a single baby
  // gives: one for each round, not for each baby.
  EXPECT_EQ(notify.tips.size(), 3u);
  EXPECT_THAT(notify.lastTip(), testing::HasSubstr("（增加1点"));

  // The first mother's babies are done: her spent count stays under the rites' tips while they are read, and only
  // then does the screen move on to the next.
  Wait(1);
  EXPECT_EQ(MarkedIndex(), 0);
  EXPECT_TRUE(Sees("剩余0次"));
  WaitUntil([this] { return MarkedIndex() == 1; });
  EXPECT_TRUE(Sees("剩余3次"));
  // The screen moved by itself while the first mother's tips may still be rising: it says whose rites they were.
  EXPECT_THAT(ownerLine(), testing::StartsWith(motherOf(made.newborns[0]) + "所生婴孩本年已打满，转到下一位母亲。\n"));
  EXPECT_THAT(ownerLine(), testing::HasSubstr("「剩余」是" + motherOf(made.newborns[1]) + "所生婴孩还可打的次数"));
  PerformRites();
  // The notice about moving on goes once the second mother's rites are held, and the plain
  // explanation leads again.
  EXPECT_THAT(ownerLine(), testing::StartsWith("每个婴孩"));
  EXPECT_EQ(Role(made.newborns[1]).daSanCount(), 3);
  // Both mothers are done now, so there is nobody to move to and the press is answered with a tip.
  TapButton("btnp洗三剩余次数");
  EXPECT_EQ(notify.lastTip(), "打聪次数已用尽");
}

TEST_F(BirthNewsTest, TheEnhancementGivesThreeMoreRitesToBabiesWhoHadAll) {
  Open<JoyfulBirthNewsUI>({.selectedIndex = 1});
  PerformRites();
  // Starting from the last mother shows that the search for the next one wraps round to index 0.
  WaitUntil([this] { return MarkedIndex() == 0; });
  PerformRites();
  EXPECT_EQ(MarkedIndex(), 0);
  EXPECT_TRUE(Sees("剩余0次"));
  GiveYuanbao(5 - yuanbao());
  TapButton("btnp加强");
  ASSERT_TRUE(notify.notify.has_value());
  EXPECT_EQ(notify.notify->content, "是否消耗5元宝要增加本年度打葱次数至6次？");
  notify.Press("确定");
  EXPECT_EQ(yuanbao(), 0);
  EXPECT_FALSE(Visible("btnp加强"));
  // The limit rises from 3 to 6 with 3 already held, which leaves 3.
  EXPECT_TRUE(Sees("剩余3次"));
  PerformRites();
  EXPECT_EQ(Role(twin).daSanCount(), 6);
}

TEST_F(BirthNewsTest, AFailedClipStillHoldsTheRitesAndClosingDuringTheClipDropsThem) {
  Open<JoyfulBirthNewsUI>({.selectedIndex = 1});
  TapButton("btnp洗三剩余次数");
  TapButton("btnpClose");
  ASSERT_FALSE(IsShown<JoyfulBirthNewsUI>());
  // Gives a late handler from the closed screen time to run, so the zero below means that the
  // rites were really dropped.
  Step(5);
  EXPECT_EQ(Role(made.newborns[1]).daSanCount(), 0);

  Open<JoyfulBirthNewsUI>({.selectedIndex = 1});
  EXPECT_FALSE(ClipShown());
  TapButton("btnp洗三剩余次数");
  ASSERT_TRUE(ClipShown());
  // No step follows, so hiding the clip and holding the rites must both happen within this call.
  dynamic_cast<UIVideoPlayer&>(Find(kScreen, "video打葱")).OnError.Emit("no decoder");
  EXPECT_FALSE(ClipShown());
  EXPECT_EQ(Role(made.newborns[1]).daSanCount(), 3);
  EXPECT_EQ(notify.tips.size(), 3u);
}

TEST_F(BirthNewsTest, TheLockIsPaidOnceForTheBabiesWhoLackIt) {
  // Leaves one of the two babies without a lock, so the purchase has a single receiver.
  Role(twin).SetLongevityLockGiven();
  Open<JoyfulBirthNewsUI>({.selectedIndex = 0});
  GiveYuanbao(2 - yuanbao());
  // Read before the purchase, as the lock adds 5 to it: a span of 60 must become 65.
  const int lifespan = Role(made.newborns[0]).MainInfo().vitals().life_span();
  TapButton("btnp赠送长命锁");
  notify.Press("确定");
  EXPECT_EQ(yuanbao(), 0);
  EXPECT_EQ(notify.lastTip(), "延续寿元成功");
  EXPECT_TRUE(Role(made.newborns[0]).isLongevityLockGiven());
  EXPECT_EQ(Role(made.newborns[0]).MainInfo().vitals().life_span(), lifespan + 5);
  EXPECT_FALSE(Visible("btnp赠送长命锁"));
}

TEST_F(BirthNewsTest, ALockGivenWhileTheDialogIsOpenIsNotPaidFor) {
  Role(twin).SetLongevityLockGiven();
  Open<JoyfulBirthNewsUI>({.selectedIndex = 0});
  GiveYuanbao(2 - yuanbao());
  TapButton("btnp赠送长命锁");
  // The lock arrives after the price was asked but before the answer, so confirming has to look at
  // the babies again instead of charging for what it saw when the dialog opened.
  Role(made.newborns[0]).SetLongevityLockGiven();
  notify.Press("确定");
  EXPECT_EQ(yuanbao(), 2);
  EXPECT_EQ(notify.lastTip(), "已赠送长命锁");
}

TEST_F(BirthNewsTest, ABabyIsNamedWithAtMostFourCharactersAndTheScreenShowsTheName) {
  Open<JoyfulBirthNewsUI>({.selectedIndex = 0});
  TapButton("btnp改名");
  ASSERT_TRUE(IsShown<BabyRenameUI>());
  engine::Node& field = Find(UIDefines::BabyRenameUI, "input改名");
  // Five characters against a limit of four: the tip comes on typing, before the confirm button is
  // touched.
  Type(field, "长命百岁安");
  EXPECT_EQ(notify.lastTip(), "只能小于等于4个汉字");
  // A lone space passes the length limit but counts as no name, so confirming is refused and the
  // dialog stays open.
  Type(field, " ");
  Tap(UIDefines::BabyRenameUI, "btnp婴儿改名确认");
  EXPECT_EQ(notify.lastTip(), "需要输入至少1个字符哦");
  EXPECT_TRUE(IsShown<BabyRenameUI>());

  Type(field, "长生");
  Tap(UIDefines::BabyRenameUI, "btnp婴儿改名确认");
  EXPECT_FALSE(IsShown<BabyRenameUI>());
  EXPECT_EQ(notify.lastTip(), "赐名成功");
  EXPECT_EQ(Role(made.newborns[0]).name(), "长生");
  EXPECT_TRUE(Sees(Role(made.newborns[0]).fullName()));

  // A year-old child keeps its name.
  Open<BabyRenameUI>({.sonRoleId = made.infants[0]});
  EXPECT_FALSE(IsShown<BabyRenameUI>());
}

}  // namespace
}  // namespace qelmara
