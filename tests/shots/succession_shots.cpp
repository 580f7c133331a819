/*
 * Shoots the choice of an heir in a new world whose leader has just died, with a kinsman and three
 * of the leader's children to choose from.
 */
#include "gameplay/families/family.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/roles/role_basic.h"
#include "shots/shot.h"
#include "support/new_world.h"
#include "support/test_clans.h"
#include "ui/screens/clan/succession/heir_select_ui.h"

namespace qelmara {
namespace {

const WorldSpec kWorld{.generationChars = {"永", "嗣", "承", "宗", "德", "世", "泽", "长", "绵", "延"}};

RoleBasic& Kin(Family& clan, const char* name, MemberSpec spec) {
  RoleBasic& role = AddClanMember(clan, spec);
  // The member is made first, since the portrait is drawn for the gender it was given.
  role.MainInfo().mutable_identity()->set_name(name);
  *role.MainInfo().mutable_avatar() =
      AvatarUtils::RandomAvatar(role.isMale() ? cfg::GenderType::Male : cfg::GenderType::Female);
  return role;
}

}  // namespace

SHOT(HeirSelectUI) {
  Family& clan = StartNewWorld(kWorld);
  RoleBasic& leader = LeaderOf(clan);
  Kin(clan, "仲文", {.age = 52});
  Kin(clan, "承业", {.age = 19, .parent = &leader});
  Kin(clan, "婉清", {.age = 15, .isMale = false, .parent = &leader});
  Kin(clan, "承祖", {.age = 8, .parent = &leader});
  // The death comes after the children are tied to the leader and before the screen opens.
  leader.SetDeath();
  ui.Open<HeirSelectUI>({.onRoleClick = [](RoleId) {}});
}

}  // namespace qelmara
