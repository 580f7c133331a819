/*
 * Checks how a clan's influence picks a tier, where it is clamped, what news a tier crossing
 * leaves and what a level breakthrough changes. The tests push one player clan with
 * ModifyInfluence and read the result back through the helper, events, news entries or the
 * recorded screen. The tables are filled in by hand, so the expected numbers can be worked out
 * from the rows.
 */
#include <gmock/gmock.h>

#include "config/tables/tb_build_main.h"
#include "config/tables/tb_family_influence.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_joyful_brief.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_influence_helper.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/lineage/news/joyful_brief_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/save/main.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_tables.h"
#include "support/worlds/test_estate.h"

namespace qelmara {
namespace {

using testing::ElementsAre;

class InfluenceTest : public testing::Test {
 protected:
  InfluenceTest() {
    SetRows<cfg::TbFamilyLevel>({{.Id = 1, .Name = "布衣"}, {.Id = 2, .Name = "寒门"}});
    // Level 1's thresholds are listed as 300, 10, 100, so a lookup that relied on table order
    // would pick a wrong tier. The lowest is 10, which leaves room for a clan that has not reached
    // its first tier.
    SetRows<cfg::TbFamilyInfluence>({{.Id = 3, .LevelId = 1, .Influence = 300, .OwnPlotLimit = 7},
                                     {.Id = 1, .LevelId = 1, .Influence = 10, .OwnPlotLimit = 3},
                                     {.Id = 2, .LevelId = 1, .Influence = 100, .OwnPlotLimit = 5},
                                     {.Id = 4, .LevelId = 2, .Influence = 500},
                                     {.Id = 5, .LevelId = 2, .Influence = 900}});
  }

  NotifyRecorder screen;
  Family& clan = MakePlayerClan();
};

TEST_F(InfluenceTest, TiersFollowTheirThresholds) {
  // At 0 the clan is below the first threshold yet still gets tier 1, which is also its next goal.
  // Thresholds are inclusive, so 300 is tier 3, and the next one after that is level 2's first
  // row.
  const struct { int influence, tier, next; } cases[] = {{0, 1, 1}, {100, 2, 3}, {250, 2, 3}, {300, 3, 4}};
  for (const auto& [influence, tier, next] : cases) {
    EXPECT_EQ(FamilyInfluenceHelper::GetInfluenceTierCfg(1, influence)->Id, tier) << influence;
    EXPECT_EQ(FamilyInfluenceHelper::GetNextInfluenceTierCfg(1, influence)->Id, next) << influence;
  }
  EXPECT_EQ(FamilyInfluenceHelper::GetNextInfluenceTierCfg(2, 900), nullptr);
  EXPECT_EQ(FamilyInfluenceHelper::GetInfluenceCap(2), 900);

  // At 100 influence the tier allows 5 plots and the extra 2 make 7. Taking 5 from that extra
  // would leave -3 and a limit of 2, but the limit stops at the tier's own 5.
  clan.ModifyInfluence(100);
  FamilyManager::Instance().ModifyExtraUnlockTileCount(2);
  EXPECT_EQ(clan.GetOwnPlotLimit(), 7);
  FamilyManager::Instance().ModifyExtraUnlockTileCount(-5);
  EXPECT_EQ(clan.GetOwnPlotLimit(), 5);
}

TEST_F(InfluenceTest, InfluenceStaysBetweenZeroAndTheNextLevel) {
  std::vector<int> deltas;
  const Subscription watch =
      Subscribe<FamilyPlayerInfluenceChangedEvent>([&](const auto& event) { deltas.push_back(event.delta); });
  // Level 1 stops at 500, the first threshold of level 2. From 0 the clan goes to 480, then to 500
  // with 20 of the 100 applied, then stays put without an event, then drops by 500 to 0. Events
  // carry the applied change, not the requested one.
  for (const int delta : {480, 100, 100, -1000}) clan.ModifyInfluence(delta);
  EXPECT_THAT(deltas, ElementsAre(480, 20, -500));
}

// The header's rank and the land cap follow the tier at once, so the year's news tells each crossing, which way and
// what it moved; a change within a tier tells nothing, and a crossing that undoes one of the same year takes it back.
TEST_F(InfluenceTest, CrossingATierIsToldInTheYearsNews) {
  SetRows<cfg::TbFamilyInfluence>({{.Id = 1, .Name = "初立", .LevelId = 1, .Influence = 0, .OwnPlotLimit = 3},
                                   {.Id = 2, .Name = "耕读", .LevelId = 1, .Influence = 100, .OwnPlotLimit = 5},
                                   {.Id = 3, .Name = "称雄", .LevelId = 1, .Influence = 300, .OwnPlotLimit = 5},
                                   {.Id = 4, .LevelId = 2, .Influence = 500}});
  SetRows<cfg::TbJoyfulBrief>({{.Id = 1, .Type = cfg::JoyfulBriefType::门第升降, .Body = "升{changes}"},
                               {.Id = 2, .Type = cfg::JoyfulBriefType::门第升降, .Variant = 1, .Body = "降{changes}"}});
  const auto told = [] {
    std::vector<std::string> lines;
    for (const auto& entry : JoyfulNewsManager::Instance().briefEntryList()) {
      lines.push_back(JoyfulBriefUtils::FormatEntry(entry));
    }
    return lines;
  };
  // The totals run 60, 110, 90, 320, 340, 310, 290. The rise at 110 is undone at 90 and leaves no
  // entry. The jump to 320 goes from the first tier to the third, and the fall at 290 lands in the
  // second, so it does not undo the jump and both stay.
  for (const int delta : {60, 50, -20, 230, 20, -30, -20}) clan.ModifyInfluence(delta);
  EXPECT_THAT(told(), ElementsAre("升「初立」升为「称雄」：威望增至320，可占土地上限由3增至5",
                                  "降「称雄」降为「耕读」：威望跌至290；威望回到300，便复为「称雄」"));

  // Across the year's turn both are told.
  GameTurnManager::Instance().SetTurn(CurrentTurn() + 1);
  clan.ModifyInfluence(20);
  EXPECT_EQ(told().size(), 3u);
  EXPECT_EQ(told().back(), "升「耕读」升为「称雄」：威望增至310");
}

TEST_F(InfluenceTest, TheFirstBreakthroughOpensFeaturesLiftsTheCommonerOriginAndRaisesTheMansion) {
  AddRows<cfg::TbBuildMain>({{.Id = GlobalDefines::BUILD_POOR_HOUSE_ID, .BuildType = cfg::BuildType::家族宅邸}});
  const BuildBasic& mansion =
      AddBuilding(&clan, GlobalDefines::BUILD_POOR_HOUSE_ID, {.level = 1, .cell = clan.centerPos()});
  RoleBasic& ancestor = AddClanMember(clan);
  RoleBasic& inLaw = AddClanMember(clan, {.mainLine = false});
  const RoleBasic& elder = AddClanMember(clan);
  for (RoleBasic* role : {&ancestor, &inLaw}) role->AddTrait(GlobalDefines::特质_布衣出身);
  ancestor.SetDeath();
  RoleManager::Instance().GetRole(elder.id())->SetDeath();
  // The second save leaves the dead in their block; the rise reads from it only whether they hold the trait.
  for (int save = 0; save < 2; ++save) {
    msg::GameMainData data;
    RoleManager::Instance().Save(data);
  }
  // Both records must be gone by now, or the null check on the elder after the rise would prove
  // nothing.
  ASSERT_EQ(ancestor.heldRecord(), nullptr);
  ASSERT_EQ(elder.heldRecord(), nullptr);
  std::vector<int> unlocked;
  const Subscription watch =
      Subscribe<FeatureUnlockEvent>([&](const auto& event) { unlocked.push_back(event.FeatureId); });

  // One short of the threshold of 500: the refusal is a tip and opens no dialog.
  clan.ModifyInfluence(499);
  EXPECT_FALSE(FamilyProtocol::ConfirmFamilyLevelBreakthrough());
  EXPECT_EQ(screen.lastTip(), "当前威望不足以突破世家等级");
  EXPECT_FALSE(screen.notify);

  clan.ModifyInfluence(1);
  FamilyProtocol::ConfirmFamilyLevelBreakthrough();
  screen.Press("确定");
  EXPECT_EQ(screen.lastTip(), "世家等级已突破至「寒门」");
  EXPECT_EQ(clan.level(), 2);
  EXPECT_EQ(clan.influence(), 500);
  EXPECT_EQ(mansion.level(), 2);
  EXPECT_THAT(unlocked, ElementsAre(2, 3, 4, 5, 7));
  // The trait goes from the dead ancestor on the main line but stays with the living member off
  // it. The elder never had it, so that record is not brought back.
  EXPECT_FALSE(ancestor.HasTrait(GlobalDefines::特质_布衣出身));
  EXPECT_TRUE(inLaw.HasTrait(GlobalDefines::特质_布衣出身));
  EXPECT_EQ(elder.heldRecord(), nullptr);
  // Level 2 is the last one, so reaching its cap of 900 changes the refusal but still opens no
  // further level.
  EXPECT_FALSE(FamilyManager::Instance().TryBreakthroughLevel());
  clan.ModifyInfluence(400);
  EXPECT_FALSE(FamilyProtocol::ConfirmFamilyLevelBreakthrough());
  EXPECT_EQ(screen.lastTip(), "已达最高门第");
}

}  // namespace
}  // namespace qelmara
