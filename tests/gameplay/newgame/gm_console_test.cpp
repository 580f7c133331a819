/*
 * Types commands into the debug console as a player would and checks the return value, the log and
 * the change in the world. Text goes through Run to the order component, which finds the command
 * by name, fits the arguments and executes it. A true result means that the command was found and
 * its arguments fitted, not that it achieved anything; the log tells the rest.
 */
#include <gmock/gmock.h>

#include "core/global_defines.h"
#include "core/scene_values.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/newgame/debug/gm_commands.h"
#include "gameplay/newgame/debug/gm_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "support/recorders/log_capture.h"
#include "support/worlds/new_world.h"

namespace qelmara {
namespace {

std::int64_t Copper() { return ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID); }

// Each test gets a new world with the debug flag on. The flag is global, so the destructor lowers
// it again for the tests that follow.
class GmConsoleTest : public testing::Test {
 protected:
  GmConsoleTest() {
    SceneValues::Current().isDebug = true;
    StartNewWorld();
  }
  ~GmConsoleTest() override { SceneValues::Current().isDebug = false; }

  bool Run(std::string_view command) { return GMManager::Instance().orderComponent().ExecuteCommand(command); }
};

TEST_F(GmConsoleTest, ParsesNamesAndArgumentsAsTyped) {
  struct Case {
    std::string_view command;
    bool runs;
    std::int64_t copperGained;
    std::string_view logged;
  };
  // Case in a name is ignored, but a space before the equals sign counts as part of the name. Text
  // from a second equals sign on is dropped, so 100=5 gives 100, and a double space separates like
  // a single one. TiggerGameEvent takes two or four arguments but not three. Several event
  // commands run and then log why nothing was started.
  const std::vector<Case> cases{
      {"addItem=1 10000", true, 10000, "执行GM命令成功: addItem"},
      {"AddItem = 1 10000", false, 0, "未找到GM命令: AddItem "},
      {"AddItem=1 100=5", true, 100, "执行GM命令成功"},
      {"AddItem=1  7", true, 7, "执行GM命令成功"},
      {"AddItem=1", false, 0, "GM命令 AddItem 参数不匹配"},
      {"AddItem=1.5 3", false, 0, "参数不匹配"},
      {"=1 3", false, 0, "方法名不能为空"},
      {"PrintFamilyProximityGraph", true, 0, "===== 家族地缘图 ====="},
      {"TiggerGameEvent=10001 5", true, 0, "激活失败 graphId=10001"},
      {"TiggerGameEvent=10001 5 3 4", true, 0, "执行GM命令成功: TiggerGameEvent"},
      {"TiggerGameEvent=10001 5 3", false, 0, "参数不匹配"},
      {"TriggerSuddenEvent=0", true, 0, "TriggerSuddenEvent: graphId=0, 事件 ID 必须大于 0"},
      {"TriggerSuddenEvent=29999", true, 0, "TriggerSuddenEvent: graphId=29999, 找不到事件：29999"},
      {"TriggerSuddenEvent=21010", true, 0, "执行GM命令成功: TriggerSuddenEvent"},
  };
  for (const Case& each : cases) {
    // A fresh capture for each case keeps a message from an earlier command from satisfying this
    // one.
    const LogCapture log;
    const std::int64_t before = Copper();
    EXPECT_EQ(Run(each.command), each.runs) << each.command;
    EXPECT_EQ(Copper() - before, each.copperGained) << each.command;
    EXPECT_TRUE(log.Has(each.logged)) << each.command;
  }
}

TEST_F(GmConsoleTest, DoesNothingOutsideADebugRun) {
  // The fixture has raised the flag, so it is lowered here after the world exists. Even an unknown
  // name logs nothing, which shows that the flag is tested before the name is looked up.
  SceneValues::Current().isDebug = false;
  const LogCapture log;
  const std::int64_t before = Copper();
  EXPECT_FALSE(Run("AddItem=1 10000"));
  EXPECT_FALSE(Run("NoSuchCommand"));
  EXPECT_EQ(Copper(), before);
  EXPECT_TRUE(log.infos.empty() && log.warnings.empty() && log.errors.empty());
}

TEST_F(GmConsoleTest, PresetsCopyAndRunTheirCommands) {
  const std::vector<GmOrderData>& presets = GMManager::Instance().gmRegister().orderDataList;
  // Stops the test on a different count, since the fixed positions below would then point at other
  // presets or past the end.
  ASSERT_EQ(presets.size(), 44u);
  // A preset without arguments keeps its equals sign, ready for the values to be typed after it.
  EXPECT_EQ(presets[3].Copy(), "OpenBattleUI=");
  EXPECT_EQ(presets[0].Copy(), "AddItem=1 10000");
  EXPECT_EQ(presets[4].funcName, "TiggerGameEvent");

  const std::int64_t before = Copper();
  EXPECT_TRUE(presets[0].Execute());
  EXPECT_EQ(Copper(), before + 10000);
  const LogCapture log;
  EXPECT_FALSE(presets[10].Execute());  // The court's experience has no command.
  EXPECT_TRUE(log.Has("未找到GM命令: AddMainRoleOfficialExp"));

  // The steward's applicant comes to the head of the clan at once.
  EXPECT_EQ(presets[5].Copy(), "TriggerSuddenEvent=21010");
  EXPECT_TRUE(presets[5].Execute());
  const GameEventInstance* applicant =
      GameEventManager::Instance().GetActiveByGraphId(GameEventDefines::GraphId_应聘管事);
  ASSERT_NE(applicant, nullptr);
  EXPECT_TRUE(applicant->IsSudden());
  EXPECT_EQ(applicant->RoleId1(), FamilyManager::Instance().myFamily()->leaderId());
}

TEST_F(GmConsoleTest, BuildsThreeGenerationsOnlyAroundALoneFounder) {
  const LogCapture log;
  EXPECT_TRUE(Run("SetupPlayerGrandfatherFamily=60 2 1"));
  const RoleBasic& founder = *RoleManager::Instance().mainRole();
  EXPECT_TRUE(founder.IsMarry());
  const Family& family = *FamilyManager::Instance().myFamily();
  // The founder and spouse make 2, the two children 2, their spouses 2 and one grandchild for each
  // child 2.
  EXPECT_EQ(family.GetAliveRoleCount(), 8);  // Each of two children with a spouse and a child.
  int children = 0;
  for (const RoleId id : family.aliveRoleList()) {
    const RoleBasic* child = RoleManager::Instance().GetRole(id);
    // Leaves only the founder's own children; the founder, the spouses and the grandchildren are
    // passed over.
    if (child->fatherId() != founder.id() && child->motherId() != founder.id()) continue;
    ++children;
    EXPECT_GE(child->yearAge(), 34);
    EXPECT_TRUE(child->IsMarry());
    EXPECT_TRUE(child->HasChildren());
  }
  EXPECT_EQ(children, 2);

  // A founder who already has a spouse is refused with a message, yet the command counts as run.
  // The unchanged head count shows that nobody was added.
  EXPECT_TRUE(Run("AddSpouseAndChildren"));
  EXPECT_TRUE(log.Has("主角已有正配"));
  EXPECT_EQ(family.GetAliveRoleCount(), 8);
}

TEST_F(GmConsoleTest, ClampsAFamilyTooYoungForGrandchildren) {
  const LogCapture log;
  // An age of 30 is raised to the minimum for a grandfather. The 9 children asked for are then
  // given up, which leaves the founder and a spouse.
  EXPECT_TRUE(Run("SetupPlayerGrandfatherFamily=30 9 7"));
  EXPECT_EQ(RoleManager::Instance().mainRole()->yearAge(), GMCommands::MinGrandfatherPlayerAge);
  // At forty no child can be old enough to have children of its own.
  EXPECT_TRUE(log.Has("无法为子女分配合理年龄"));
  EXPECT_EQ(FamilyManager::Instance().myFamily()->GetAliveRoleCount(), 2);
}

TEST_F(GmConsoleTest, ClanValuesReportWhenAlreadyThere) {
  const Family* rival = FamilyManager::Instance().GetNpcFamilies().front();
  const int harmony = rival->harmony();
  const LogCapture log;
  // Setting the value the clan already has is reported, not treated as an error. The player's own
  // clan, tried next, is not found because the command looks among the NPC clans only.
  EXPECT_TRUE(Run(fmt::format("SetFamilyHarmony={} {}", rival->familyId(), harmony)));
  EXPECT_TRUE(log.Has("和谐已是"));
  EXPECT_TRUE(Run(fmt::format("SetFamilyHarmony={} {}", FamilyManager::Instance().myFamilyId(), 10)));
  EXPECT_TRUE(log.Has("找不到 NPC 世族"));
}

TEST_F(GmConsoleTest, ARolesRecordIsIndentedOutsideQuotedText) {
  RoleBasic* me = RoleManager::Instance().GetMyRole();
  // The name is full of the characters that the indenter breaks lines at. Inside quotes they must
  // pass unchanged, and the escaped quotes must not be taken for the end of the text.
  me->MainInfo().mutable_identity()->set_name(R"(x, {"y"}: [1,2])");
  const LogCapture log;
  ASSERT_TRUE(Run(fmt::format("PrintRoleInfo={}", me->id())));
  EXPECT_TRUE(log.Has("\n{\n  \"")) << "each field on a line of its own";
  EXPECT_TRUE(log.Has(R"("name": "x, {\"y\"}: [1,2]")"));
}

}  // namespace
}  // namespace qelmara
