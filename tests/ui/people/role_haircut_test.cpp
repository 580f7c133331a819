/*
 * Checks the haircut screen on the player's own character in a new world: confirming writes the
 * chosen hair and horn to the role, and cancelling leaves them as they were. The fixture's Open()
 * prepares the role before showing the screen.
 */
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "ui/framework/widgets/text_pro.h"
#include "ui/screens/people/role_haircut_ui.h"

namespace qelmara {
namespace {

using D = UIDefines;

constexpr int kQinglong = 1;  // Its horn is the first of the horn layer.

class RoleHaircutTest : public ScreenTest {
 protected:
  // This name hides the base class's Open, hence the qualified ScreenTest::Open calls.
  RoleBasic& Open() {
    Launch();
    StartNewWorld();
    RoleBasic& role = *RoleManager::Instance().GetMyRole();
    role.avatar()->set_hair_index(20);
    role.bloodline().add_bloodline_id_list(kQinglong);
    ScreenTest::Open<RoleHaircutUI>({.roleId = role.id()});
    return role;
  }
  std::string HairLabel() { return dynamic_cast<TextPro&>(Find(D::RoleHaircutUI, "textp头发种类索引")).text(); }
};

TEST_F(RoleHaircutTest, ConfirmingWritesTheNewLookAndCancellingNothing) {
  RoleBasic& role = Open();
  EXPECT_EQ(HairLabel(), "20/21");
  // Hair stops at the last style: three steps from 20 end at 21 and do not wrap round to 1.
  for (int i = 0; i < 3; ++i) Tap(D::RoleHaircutUI, "btnp头发右切换种类");
  EXPECT_EQ(HairLabel(), "21/21");
  Tap(D::RoleHaircutUI, "btnp衣服左切换种类");
  TapText("青龙角");
  // The role has only the bloodline added in Open(), so this ornament is refused and its index
  // stays 0.
  TapText("朱雀火纹");
  EXPECT_TRUE([&] {
    Wait(0.3f);
    return Sees("尚未激活朱雀血脉");
  }());

  Tap(D::RoleHaircutUI, "btnp确定");
  EXPECT_FALSE(IsShown<RoleHaircutUI>());
  EXPECT_EQ(role.avatar()->hair_index(), 21);
  EXPECT_EQ(role.bloodline().front_horn_index(), 1);
  EXPECT_EQ(role.bloodline().forehead_ornament_index(), 0);

  ScreenTest::Open<RoleHaircutUI>({.roleId = role.id()});
  Tap(D::RoleHaircutUI, "btnp头发左切换种类");
  TapText("空");
  Tap(D::RoleHaircutUI, "btnp取消");
  EXPECT_EQ(role.avatar()->hair_index(), 21);
  EXPECT_EQ(role.bloodline().front_horn_index(), 1);
}

}  // namespace
}  // namespace qelmara
