/*
 * Checks the cleanup that clears other clans' buildings off the player's land. The prompt finds
 * and prices them, and the change is made when the confirm button is pressed. The tests set up the
 * abnormal state by hand, then compare the tip, the copper and the owners afterwards.
 */
#include "base/ranges.h"
#include "gameplay/buildings/abnormal_build_cleanup_protocol.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

using namespace economy;
class CleanupTest : public EstateFixture {
 protected:
  BuildUnitId ForeignOnOwnLand(int templateId, Cell cell) {
    const BuildUnitId unitId = AddBuilding(&rival, templateId, {.cell = cell}).unitId();
    rival.RemovePos(cell);
    // A second building on the same cell finds the land already the player's, so the cell is not
    // added twice.
    if (!player.ExistPos(cell)) player.AddPos(cell);
    return unitId;
  }

  Family& rival = MakeRivalClan();
};

TEST_F(CleanupTest, ForeignBuildingsGoAndTheirPriceComesBack) {
  ForeignOnOwnLand(kBridge, {1, 9});
  ForeignOnOwnLand(kPaddy, {1, 9});
  const BuildUnitId market = ForeignOnOwnLand(kMarket, {2, 9});
  const BuildUnitId abroad = AddBuilding(&rival, kPaddy).unitId();

  AbnormalBuildCleanupProtocol::PromptCleanupFromSettings();
  screen.Press("确认清理");
  EXPECT_EQ(screen.lastTip(), "已清理 2 座异常建筑，返还 500 铜币。");
  EXPECT_EQ(items.copper(), 500);
  // The market stays with the rival although it stands on the player's land, and the paddy abroad
  // is on the rival's own land. The second prompt below does not count the market either.
  EXPECT_THAT(ToVector(rival.buildList()), testing::ElementsAre(market, abroad));

  AbnormalBuildCleanupProtocol::PromptCleanupFromSettings();
  EXPECT_EQ(screen.lastTip(), "未发现需要清理的异常建筑。");
}

TEST_F(CleanupTest, ABridgeUnderThePlayersBuildingChangesHandsInstead) {
  const BuildUnitId bridge = ForeignOnOwnLand(kBridge, {1, 9});
  const BuildUnitId paddy = Own(kPaddy, {.cell = Cell{1, 9}});
  AbnormalBuildCleanupProtocol::PromptCleanupFromSettings();
  // The prompt still opens when the only work is a change of owner, which refunds nothing.
  ASSERT_TRUE(screen.notify);
  EXPECT_THAT(screen.notify->content, testing::HasSubstr("共计 0 铜币"));

  screen.Press("确认清理");
  EXPECT_TRUE(buildings.ExistBuildBelongToPlayer(paddy));
  EXPECT_TRUE(buildings.ExistBuildBelongToPlayer(bridge));
  EXPECT_EQ(items.copper(), 0);
}

}  // namespace
}  // namespace qelmara
