/*
 * Buries the dead of a made-up family by taps and checks the carousel of those still waiting, the
 * tombstones of those already buried and the price of a grand funeral. Each test builds its world
 * and its dead first, then opens the funeral screen directly or through the news screen that hosts
 * it. A burial moves one person from the carousel to the graveyard, so the tests follow both lists
 * together with the role's funeral level.
 */
#include <string>
#include <utility>

#include "core/global_defines.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/chronicle/role_chronicle_archive.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "support/test_family_news.h"
#include "support/worlds/new_world.h"
#include "ui/news_events_court/ceremony_screen_test.h"
#include "ui/screens/news_events_court/family_news/joyful_death_ui.h"
#include "ui/screens/news_events_court/joyful_news_main_ui.h"
#include "views/joyful_death_ui_view.h"

namespace qelmara {
namespace {

class FuneralTest : public CeremonyScreenTest<JoyfulDeathUI> {
 protected:
  // Asks for the tombstone buttons by index from 0 and stops at the first that is not visible, so
  // the result is the count of an unbroken run.
  int TombstonesShown() {
    int shown = 0;
    while (Visible("btnpClick", shown)) ++shown;
    return shown;
  }
};

TEST_F(FuneralTest, TheHostOpensTheGraveyardsEvenWithNobodyToBury) {
  StartNewWorld();
  Open<JoyfulNewsMainUI>();
  Tap(UIDefines::JoyfulNewsMajorUI, "btnp死亡");
  ASSERT_TRUE(IsShown<JoyfulDeathUI>());
  EXPECT_TRUE(Sees("暂无角色"));
  EXPECT_FALSE(Visible("btnp简单埋葬"));
  EXPECT_FALSE(Visible("btnp风光大葬"));
  EXPECT_FALSE(Visible("dropdown墓场"));
  EXPECT_EQ(TombstonesShown(), 0);
}

TEST_F(FuneralTest, TheHostCountsAgainWhenTheFuneralScreenCloses) {
  AddFamilyNews(StartNewWorld(), 2);
  Open<JoyfulNewsMainUI>();
  EXPECT_TRUE(Sees("新增亡故：2人"));
  Tap(UIDefines::JoyfulNewsMajorUI, "btnp死亡");
  TapButton("btnp简单埋葬");
  TapButton("btnpClose");
  ASSERT_TRUE(IsShown<JoyfulNewsMajorUI>());
  EXPECT_TRUE(Sees("新增亡故：1人"));
}

TEST_F(FuneralTest, ABurialRaisesATombstoneAndTheNextDeadTakesThePlace) {
  const FamilyNews made = AddFamilyNews(StartNewWorld(), 3);
  Open<JoyfulDeathUI>({.selectedIndex = 1});
  EXPECT_TRUE(Sees(Role(made.dead[1]).fullName()));

  TapButton("btnp简单埋葬");
  EXPECT_EQ(notify.lastTip(), "已葬入族祠");
  EXPECT_EQ(Role(made.dead[1]).funeralLevel(), GlobalDefines::葬入族祠);
  EXPECT_EQ(Dots(), 2);
  // Index 1 is kept while the list shrinks from three to two, so dead[2] moves up into the place
  // that dead[1] left.
  EXPECT_EQ(ShownName(), Role(made.dead[2]).fullName());
  EXPECT_EQ(MarkedIndex(), 1);
  EXPECT_TRUE(Sees(Role(made.dead[1]).fullName() + "之墓"));

  ItemManager::Instance().AddItem(GlobalDefines::item_元宝_ID, 2);
  const int influence = FamilyManager::Instance().myFamily()->influence();
  TapButton("btnp风光大葬");
  EXPECT_EQ(Role(made.dead[2]).funeralLevel(), GlobalDefines::风光大葬);
  EXPECT_EQ(FamilyManager::Instance().myFamily()->influence(), influence + 5);
  // The last of the list was buried, so the first is shown.
  EXPECT_EQ(MarkedIndex(), 0);
  EXPECT_TRUE(Sees(Role(made.dead[0]).fullName()));

  EXPECT_TRUE(Sees(Role(made.dead[2]).fullName() + "之墓"));
  // Stones stand in the order of burial and are counted from 0, so index 1 is the grand funeral of
  // dead[2].
  TapButton("btnpClick", 1);
  ASSERT_TRUE(notify.notify.has_value());
  EXPECT_EQ(notify.notify->title, "墓碑");
  EXPECT_THAT(notify.notify->content, testing::HasSubstr(Role(made.dead[2]).fullName() + "\n风光大葬\n第"));
}

TEST_F(FuneralTest, TheCarouselWrapsAroundAndRefusesAStepWhileItSlides) {
  const FamilyNews made = AddFamilyNews(StartNewWorld(), 2);
  Open<JoyfulDeathUI>({.selectedIndex = 5});  // Beyond the last: the last.
  EXPECT_EQ(MarkedIndex(), 1);
  EXPECT_TRUE(Visible("go选中") && Visible("go未选中"));

  // Next from the last is the first, and a second press while it slides in is refused.
  TapButton("btnp后一个角色");
  EXPECT_EQ(MarkedIndex(), 0);
  // With two dead, an accepted press would wrap from 0 back to 1, so a mark still on 0 shows the
  // refusal.
  TapButton("btnp后一个角色");
  EXPECT_EQ(MarkedIndex(), 0);
  // Lets the slide finish; until then a press is refused and the name may not be fully opaque.
  Wait(0.5f);
  auto& name = dynamic_cast<engine::Text&>(Find(UIDefines::JoyfulDeathUI, "textp名字"));
  EXPECT_EQ(name.plainText(), Role(made.dead[0]).fullName());
  EXPECT_FLOAT_EQ(name.alpha(), 1.0f);
  TapButton("btnp前一个角色");
  EXPECT_EQ(MarkedIndex(), 1);
  Wait(0.5f);

  // A negative index keeps the selection.
  Open<JoyfulDeathUI>({.selectedIndex = -1});
  EXPECT_EQ(MarkedIndex(), 1);
}

// Each dead is shown with the age and the cause that the chronicle keeps, sealed or not, and the words follow the
// portrait.
TEST_F(FuneralTest, TheShownDeadIsToldWithAgeAndCause) {
  const FamilyNews made = AddFamilyNews(StartNewWorld(), 1);
  RoleBasic& mother = Role(made.mothers[0]);
  // The death comes before the seal, so that the sealed chronicle already holds it.
  RoleManager::Instance().roleDeathComponent().KillRole(&mother, 5, true, true);
  // As a save leaves the chronicle of the dead.
  RoleChronicleArchive::Seal(mother.MainInfo());
  Open<JoyfulDeathUI>({.selectedIndex = 0});
  auto lifeLine = [this] {
    return dynamic_cast<engine::Text&>(Find(UIDefines::JoyfulDeathUI, "textp生平")).plainText();
  };
  ASSERT_EQ(ShownName(), Role(made.dead[0]).fullName());
  EXPECT_EQ(lifeLine(), "享年66岁，尘缘已尽，溘然长逝。");

  TapButton("btnp后一个角色");
  Wait(0.5f);
  ASSERT_EQ(ShownName(), mother.fullName());
  EXPECT_EQ(lifeLine(), "享年24岁，偶染风寒，竟一病不起。");

  // The mother is last in the list, so her burial brings the first dead back with his own words.
  // Once he is buried too, the line must be empty and not keep the words of the last one shown.
  TapButton("btnp简单埋葬");
  EXPECT_EQ(lifeLine(), "享年66岁，尘缘已尽，溘然长逝。");
  TapButton("btnp简单埋葬");
  EXPECT_TRUE(Sees("暂无角色"));
  EXPECT_EQ(lifeLine(), "");
}

TEST_F(FuneralTest, AGrandFuneralThatCannotBePaidForLeavesTheDeadWaiting) {
  const FamilyNews made = AddFamilyNews(StartNewWorld(), 1);
  ItemManager::Instance().TryRemoveItem(GlobalDefines::item_元宝_ID,
                                        ItemManager::Instance().GetCount(GlobalDefines::item_元宝_ID));
  Open<JoyfulDeathUI>({.selectedIndex = 0});
  TapButton("btnp风光大葬");
  EXPECT_FALSE(Role(made.dead[0]).IsFuneralComplete());
  EXPECT_TRUE(Visible("btnp风光大葬"));
  EXPECT_FALSE(Visible("dropdown墓场"));
}

// A compound surname and a two-character given name make the longest inscription, six characters in one column.
TEST_F(FuneralTest, TheLongestInscriptionStaysInsideBothKindsOfTablet) {
  const FamilyNews made = AddFamilyNews(StartNewWorld(), 2);
  for (int i = 0; i < 2; ++i) {
    auto& identity = *Role(made.dead[i]).MainInfo().mutable_identity();
    identity.set_surname("公孙");
    identity.set_name("海善");
    // Two different burial levels put one tablet of each kind in the graveyard, both with the same
    // long name.
    BuryLongAgo(made.dead[i], i == 0 ? 2 : 1);
  }
  Open<JoyfulDeathUI>({.selectedIndex = 0});

  for (const auto& [tablet, words] : {std::pair{"go石碑", "textp石碑"}, std::pair{"go木碑", "textp木碑"}}) {
    const auto& text = static_cast<const engine::Text&>(Find(UIDefines::JoyfulDeathUI, words));
    // Stops here if the words differ, since the measurements below mean something only for these
    // six characters.
    ASSERT_EQ(text.plainText(), "公孙海善之墓");
    const Rect box = text.screenRect();
    const Rect grave = Find(UIDefines::JoyfulDeathUI, tablet).screenRect();
    EXPECT_GT(box.y, grave.y) << tablet;
    EXPECT_LT(box.yMax(), grave.yMax()) << tablet;
    for (int i = 0; i < text.characterCount(); ++i) {
      const Rect glyph = text.CharacterScreenRect(i);
      // The least height catches text that fits the tablet only because it was shrunk.
      EXPECT_GE(glyph.height, 28) << tablet << " character " << i << " is squeezed";
      EXPECT_GE(glyph.y, box.y) << tablet << " character " << i << " rises above the frame";
      EXPECT_LE(glyph.yMax(), box.yMax()) << tablet << " character " << i << " runs onto the plinth";
    }
  }
}

TEST_F(FuneralTest, TheFourteenthBurialOpensASecondGraveyard) {
  // The burials below take i % 5, so dead[0] to dead[4] are used again and again to make thirteen,
  // while dead[5] stays unburied and is the one left for the tap.
  const FamilyNews made = AddFamilyNews(StartNewWorld(), 6);
  // Thirteen burials of earlier years, of whoever lies in the registry.
  for (int i = 0; i < 13; ++i) BuryLongAgo(made.dead[i % 5], 1);
  Open<JoyfulDeathUI>({.selectedIndex = 0});
  EXPECT_EQ(Find(UIDefines::JoyfulDeathUI, "dropdown墓场").GetInt("value"), 0);
  EXPECT_EQ(TombstonesShown(), 13);

  // The lower row stands on its own terrace, under the wall that holds the upper one, and leaves the middle to the
  // walk and the burner.
  const auto grave = [this](int n) {
    return Find(UIDefines::JoyfulDeathUI, "go墓碑" + std::to_string(n)).screenRect();
  };
  // Stone 4 is the middle of the upper seven, so its centre marks the line of the walk, which no
  // stone from 8 to 13 may straddle.
  const float middle = grave(4).center().x;
  for (int lower = 8; lower <= 13; ++lower) {
    for (int upper = 1; upper <= 7; ++upper) EXPECT_LE(grave(lower).yMax() + 40, grave(upper).y) << lower;
    EXPECT_FALSE(grave(lower).x < middle && middle < grave(lower).xMax()) << lower;
  }

  TapButton("btnp简单埋葬");
  // Thirteen stones fill the first graveyard. The fourteenth opens the next, and the dropdown,
  // counted from 0, moves to it by itself, so the stones shown fall from 13 to 1.
  EXPECT_EQ(Find(UIDefines::JoyfulDeathUI, "dropdown墓场").GetInt("value"), 1);
  EXPECT_EQ(TombstonesShown(), 1);
  EXPECT_TRUE(Sees("第2墓场"));
}

}  // namespace
}  // namespace qelmara
