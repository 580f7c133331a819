#include "ui/screens/news_events_court/family_affair_ui.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "support/new_world.h"
#include "support/ui/screen_test.h"
#include "views/family_affair_ui_view.h"

namespace qelmara {
namespace {

class FamilyAffairUITest : public ScreenTest {
 protected:
  FamilyAffairUITest() {
    Launch();
    StartNewWorld();
  }
};

TEST_F(FamilyAffairUITest, AClanWithoutCommissionsShowsOnlyTheEmptyWordAndAnUnknownClanClosesAtOnce) {
  const Family* neighbour = FamilyManager::Instance().GetNpcFamilies().front();
  FamilyAffairUI& screen = Open<FamilyAffairUI>({.familyId = neighbour->familyId()});
  EXPECT_TRUE(screen.itemList().empty());
  EXPECT_TRUE(screen.uiView().go无委托.activeSelf());
  EXPECT_FALSE(screen.uiView().scroll内容.activeSelf());
  Tap(UIDefines::FamilyAffairUI, "btnpClose");
  EXPECT_FALSE(IsShown<FamilyAffairUI>());

  UIManager::Instance().Show<FamilyAffairUI>({.familyId = 987654});
  Step(3);
  EXPECT_FALSE(IsShown<FamilyAffairUI>());
}

}  // namespace
}  // namespace qelmara
