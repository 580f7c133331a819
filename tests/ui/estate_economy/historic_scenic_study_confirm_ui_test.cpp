/*
 * Starts a round of study tours for two youths of the clan and follows its result to the
 * confirmation screen. The youths are enrolled at the first historic site the lookup returns, the
 * protocol call settles the tours, and two steps later the screen must show one row per youth. The
 * button on that screen then closes it.
 */
#include "ui/screens/estate_economy/scenic/historic_scenic_study_confirm_ui.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/buildings/scenic/build_historic_scenic_component.h"
#include "gameplay/families/family.h"
#include "gameplay/roles/role_basic.h"
#include "support/test_clans.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "views/historic_scenic_study_confirm_box_view.h"
#include "views/historic_scenic_study_confirm_ui_view.h"

namespace qelmara {
namespace {

class StudyTourSettlementTest : public ScreenTest {
 protected:
  StudyTourSettlementTest() { Launch(); }

  // A default member initializer runs before the constructor body, so the world is started before
  // Launch() is called.
  Family& clan = StartNewWorld();
};

TEST_F(StudyTourSettlementTest, SettlingTheToursListsEveryYouthWithWhatBefellThem) {
  BuildManager& buildings = BuildManager::Instance();
  BuildHistoricScenic* site = nullptr;
  for (const BuildUnitId id : buildings.historicScenicComponent().buildList()) {
    // An id in the build list may yield null, so the loop stops at the first real site. If none
    // turns up, site stays null and the assert below ends the test before it is used.
    if ((site = buildings.GetHistoricScenicBuild(id)) != nullptr) break;
  }
  ASSERT_NE(site, nullptr);
  GameTurnManager::Instance().SetTurn(2);
  site->SetLastStudyIndex(-999);
  std::vector<std::string> names;
  for (const int age : {15, 16}) {
    RoleBasic& youth = AddClanMember(clan, {.age = age});
    site->AddStudyRoleId(youth.id());
    // Names are kept in enrolment order, because row i of the screen is compared with names[i].
    names.push_back(youth.fullName());
  }

  BuildProtocol::HistoricScenicStartStudyAll(false);
  Step(2);
  ASSERT_TRUE(IsShown<HistoricScenicStudyConfirmUI>());
  auto& view = UIManager::Instance().GetUI<HistoricScenicStudyConfirmUI>()->uiView();
  ASSERT_EQ(view.goHistoricScenicStudyConfirmBox.usedCount(), 2);
  for (int i = 0; i < 2; ++i) {
    auto& row = view.goHistoricScenicStudyConfirmBox[i];
    EXPECT_EQ(row.textp角色名字.text(), names[i]);
    EXPECT_NE(row.textp机遇描述.text().find("岁："), std::string::npos);
    // The test does not fix the outcome, so any of the three kinds passes here.
    EXPECT_TRUE(row.textp机遇类型.text() == "小机遇" || row.textp机遇类型.text() == "大机遇" ||
                row.textp机遇类型.text() == "坏机遇");
  }
  // A site draws one outcome for all its youths.
  EXPECT_EQ(view.goHistoricScenicStudyConfirmBox[0].textp机遇类型.text(),
            view.goHistoricScenicStudyConfirmBox[1].textp机遇类型.text());

  Tap(view.btnp按钮);
  EXPECT_FALSE(IsShown<HistoricScenicStudyConfirmUI>());
}

}  // namespace
}  // namespace qelmara
