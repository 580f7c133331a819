/*
 * Checks the link between a building and its steward, which is stored on both sides and must be
 * set and cleared together. BuildProtocol makes and moves the link, while losing the building or
 * loading a save has to undo it. The first test covers the tier that a steward's art earns.
 */
#include "config/tables/tb_building_steward_tier.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/buildings/stewards/build_steward_util.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

using namespace economy;
using StewardTest = EstateFixture;

TEST_F(StewardTest, TheTierIsTheTightestThatHoldsTheArt) {
  // Each row is an id and the highest art it holds. Art 31 fits under 60 and 90 and takes the
  // tighter 60, where the earlier of the two equal rows wins. Art 91 fits row 5 alone and still
  // gets no tier.
  SetRows<cfg::TbBuildingStewardTier>({{1, 90}, {2, 30}, {3, 60}, {4, 60}, {5, 2147483647}});
  RoleBasic& steward = AddClanMember(player);
  const auto tierAt = [&](int math) {
    steward.ModifyAttr(cfg::AttrType::数, math - steward.GetMath());
    EXPECT_EQ(steward.GetMath(), math);
    return BuildStewardUtil::GetTier(steward.id(), cfg::AttrType::数);
  };
  for (const auto& [art, tier] : {std::pair{0, 2}, {31, 3}, {60, 3}, {61, 1}}) {
    ASSERT_NE(tierAt(art), nullptr) << art;
    EXPECT_EQ(tierAt(art)->Id, tier) << art;
  }
  EXPECT_EQ(tierAt(91), nullptr);
  // 7 * 0.5 is 3.5, which must not be cut down to 3.
  EXPECT_EQ(BuildStewardUtil::ScaleOutput(7, 0.5f), 4);
}

TEST_F(StewardTest, AppointingLinksBothSidesAndAMoveFreesTheOldSeat) {
  BuildIndustryNode& first = OwnFarm();
  BuildIndustryNode& second = OwnFarm();
  RoleBasic& steward = AddClanMember(player);
  BuildProtocol::AddLeader(first.unitId(), steward.id());
  EXPECT_EQ(steward.managedBuildingUnitId(), first.unitId());
  EXPECT_EQ(first.GetAnnualSpecialtyProgressGain(), 60);

  BuildProtocol::AddLeader(second.unitId(), steward.id());
  EXPECT_EQ(screen.lastTip(), steward.fullName() + " 已在其他建筑担任管事");
  // Replacing concerns the steward's own former seat: he may be moved, but a seat held by someone
  // else stays refused.
  BuildProtocol::AddLeaderAllowReplace(first.unitId(), player.leaderId());
  EXPECT_EQ(screen.lastTip(), "管事岗位已满，请先卸任现任管事");
  BuildProtocol::RemoveLeader(first.unitId(), player.leaderId());
  EXPECT_EQ(screen.lastTip(), "该角色不是此建筑的管事");

  BuildProtocol::AddLeaderAllowReplace(second.unitId(), steward.id());
  EXPECT_EQ(first.GetAnnualSpecialtyProgressGain(), 0);
  EXPECT_EQ(second.leaderId(), steward.id());

  BuildProtocol::ClearLeaderHeldByRole(steward.id());
  EXPECT_FALSE(second.hasLeader());
  EXPECT_FALSE(steward.hasDuty());
}

TEST_F(StewardTest, ABuildingThatAnotherClanTakesOrThatFallsKeepsNoSteward) {
  BuildIndustryNode& taken = OwnFarm();
  // The id is kept instead of a reference, since this building is removed during the test.
  const BuildUnitId razed = OwnFarm().unitId();
  RoleBasic& first = AddClanMember(player);
  RoleBasic& second = AddClanMember(player);
  BuildProtocol::AddLeader(taken.unitId(), first.id());
  BuildProtocol::AddLeader(razed, second.id());

  // Every change of owner takes the building from the old clan's estate first.
  FamilyManager::Instance().RemoveBuild(player.familyId(), taken.unitId());
  EXPECT_FALSE(taken.hasLeader());
  EXPECT_FALSE(first.hasDuty());
  buildings.buildInfoComponent().RemoveBuildInfo(razed);
  EXPECT_FALSE(second.hasDuty());
}

TEST_F(StewardTest, RawBuildingsTakeNoStewardAndALoadRemovesAny) {
  BuildResource& paddy = *buildings.GetResourceBuild(Own(kPaddy));
  RoleBasic& steward = AddClanMember(player);
  BuildProtocol::AddLeader(paddy.unitId(), steward.id());
  EXPECT_EQ(screen.lastTip(), "原料/加工建筑暂不安排管事");

  // The protocol refuses such links, so they are written directly. The paddy and the steward do
  // not point at each other, so the clean-up has to clear buildings and roles separately.
  paddy.SetLeader(player.leaderId());
  steward.SetManagedBuildingUnitId(Own(kMill));
  BuildProtocol::ClearResourceAndProcessStewardsOnLoad();
  EXPECT_FALSE(paddy.hasLeader());
  EXPECT_FALSE(steward.hasDuty());
}

}  // namespace
}  // namespace qelmara
