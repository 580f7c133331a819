/*
 * Stages the moments when a clan's head dies, hands over, or sees the clan fall or merge into
 * another, and brings up the matching screen. Each shot starts with a world, from StartNewWorld or
 * from a PlayingWorld built on the ui driver, then adds the roles the scene needs and passes their
 * ids to the screen. Turn numbers, land counts and populations are literals in the open arguments,
 * so they need not agree with the world behind them. The two _Located shots also tap 定位, and for
 * that they use a clan's real seat as the position.
 */
#include "core/global_defines.h"
#include "gameplay/families/family.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "shots/shot.h"
#include "support/test_clans.h"
#include "support/ui/playing_world.h"
#include "support/worlds/new_world.h"
#include "ui/screens/clan/succession/heir_select_ui.h"
#include "ui/screens/clan/succession/the_clan_change_ui.h"
#include "ui/screens/clan/succession/the_clan_fell_ui.h"
#include "ui/screens/clan/succession/the_clan_merge_ui.h"

namespace qelmara {
namespace {

// Fixes the ten generation characters for the shots that call StartNewWorld directly; the
// PlayingWorld shots do not take it. Names such as 承业 and 承祖 below use 承, the third entry.
const WorldSpec kWorld{.generationChars = {"永", "嗣", "承", "宗", "德", "世", "泽", "长", "绵", "延"}};

RoleBasic& Kin(Family& clan, const char* name, MemberSpec spec) {
  RoleBasic& role = AddClanMember(clan, spec);
  role.MainInfo().mutable_identity()->set_name(name);
  *role.MainInfo().mutable_avatar() =
      AvatarUtils::RandomAvatar(role.isMale() ? cfg::GenderType::Male : cfg::GenderType::Female);
  return role;
}

}  // namespace

SHOT(HeirSelectUI) {
  Family& clan = StartNewWorld(kWorld);
  RoleBasic& leader = LeaderOf(clan);
  // No parent is given here, unlike the three below, so the list mixes an older relative with the
  // leader's own children of 19, 15 and 8, one of them a girl.
  Kin(clan, "仲文", {.age = 52});
  Kin(clan, "承业", {.age = 19, .parent = &leader});
  Kin(clan, "婉清", {.age = 15, .isMale = false, .parent = &leader});
  Kin(clan, "承祖", {.age = 8, .parent = &leader});
  leader.SetDeath();
  // The click handler is empty: the screen is only looked at, and choosing an heir changes
  // nothing.
  ui.Open<HeirSelectUI>({.onRoleClick = [](RoleId) {}});
}

// The notice names the head who died, her age and the cause before it asks for an heir.
SHOT(NotifyUI_LeaderDied) {
  const PlayingWorld world(ui);
  Family& clan = world.clan();
  // The age has to be set before KillRole, since the notice reports it.
  LeaderOf(clan).SetAge(55);
  Kin(clan, "承业", {.age = 19, .parent = &LeaderOf(clan)});
  // No screen is opened in this shot. The notice comes out of KillRole, which is why the death
  // goes through the death component with a cause instead of a plain SetDeath.
  RoleManager::Instance().roleDeathComponent().KillRole(&LeaderOf(clan), GlobalDefines::角色编年史_离世_伤病, true,
                                                        false);
  ui.Save("NotifyUI_LeaderDied");
}

SHOT(TheClanChangeUI) {
  StartNewWorld(kWorld);
  Family& rival = MakeRivalClan({.surname = "王", .level = 5});
  RoleBasic& oldLeader = LeaderOf(rival);
  *oldLeader.MainInfo().mutable_avatar() = AvatarUtils::RandomAvatar(cfg::GenderType::Male);
  oldLeader.SetDeath();
  // The surname is spelled out to match the rival clan's 王, and mainLine = false puts the
  // successor outside the main line. Old and new surname are then the same in the screen's
  // arguments.
  const RoleBasic& newLeader = Kin(rival, "守成", {.age = 46, .mainLine = false, .surname = "王"});
  ui.Open<TheClanChangeUI>({.changeTurn = 12,
                            .oldLeaderId = oldLeader.id(),
                            .oldFamilySurname = "王",
                            .newLeaderId = newLeader.id(),
                            .newFamilySurname = "王",
                            .newFamilyLevelName = "寒门",
                            .centerPos = {10, 12, 0}});
}

// 定位 brings the clan's whole seat into the strip of map below the announcement, which stays open.
SHOT(TheClanChangeUI_Located) {
  const PlayingWorld world(ui);
  Family& clan = world.clan();
  // AddClanMember is called directly, so the heir keeps the name it gives him; only the portrait
  // is replaced.
  RoleBasic& heir = AddClanMember(clan, {.age = 46, .mainLine = false});
  *heir.MainInfo().mutable_avatar() = AvatarUtils::RandomAvatar(cfg::GenderType::Male);
  // The old leader is still alive here, as the screen is handed only ids. The position must be the
  // clan's real seat, because the tap on 定位 moves the map to it.
  ui.Open<TheClanChangeUI>({.changeTurn = 12,
                            .oldLeaderId = LeaderOf(clan).id(),
                            .oldFamilySurname = clan.name(),
                            .newLeaderId = heir.id(),
                            .newFamilySurname = clan.name(),
                            .newFamilyLevelName = "寒门",
                            .centerPos = clan.centerPos()});
  ui.Tap(UIDefines::TheClanChangeUI, "btnp定位");
  ui.Save("TheClanChangeUI_Located", 1);
}

SHOT(TheClanFellUI) {
  StartNewWorld(kWorld);
  Family& rival = MakeRivalClan({.surname = "王", .level = 5});
  // The reference is taken before SetDeath and only its id is used afterwards, so the shot does
  // not depend on what LeaderOf gives once the leader is dead.
  RoleBasic& lastLeader = LeaderOf(rival);
  *lastLeader.MainInfo().mutable_avatar() = AvatarUtils::RandomAvatar(cfg::GenderType::Male);
  lastLeader.SetDeath();
  ui.Open<TheClanFellUI>({.familyLevelName = "望族",
                          .fallTurn = 23,
                          .lastLeaderId = lastLeader.id(),
                          .familySurname = "王",
                          .landCount = 6,
                          .industryCount = 3,
                          .totalPopulation = 17,
                          .centerPos = {10, 12, 0}});
}

SHOT(TheClanMergeUI) {
  StartNewWorld(kWorld);
  Family& absorbed = MakeRivalClan({.surname = "赵", .level = 4});
  // Both clans are rivals, so the player has no part in this merger, and isPlayerReceiver is left
  // at its default.
  Family& receiver = MakeRivalClan({.surname = "王", .level = 5});
  RoleBasic& lastLeader = LeaderOf(absorbed);
  *lastLeader.MainInfo().mutable_avatar() = AvatarUtils::RandomAvatar(cfg::GenderType::Male);
  lastLeader.SetDeath();
  // The heir belongs to the receiving clan 王 but bears 赵, the absorbed clan's surname. He is the
  // child who links the two houses.
  const RoleBasic& heir = Kin(receiver, "念祖", {.age = 24, .surname = "赵"});
  ui.Open<TheClanMergeUI>({.mergeTurn = 31,
                           .absorbedLastLeaderId = lastLeader.id(),
                           .heirChildId = heir.id(),
                           .absorbedFamilySurname = "赵",
                           .receiverFamilySurname = "王",
                           .receiverFamilyFullName = "王氏家族",
                           .landCount = 5,
                           .buildCount = 4,
                           .memberCount = 9,
                           .locatePos = {10, 12, 0}});
}

// The merger's panel is tall: 定位 steps it up so that the receiver's whole seat shows below it.
SHOT(TheClanMergeUI_Located) {
  const PlayingWorld world(ui);
  Family& receiver = world.clan();
  Family& absorbed = MakeRivalClan({.surname = "赵", .level = 4});
  RoleBasic& lastLeader = LeaderOf(absorbed);
  *lastLeader.MainInfo().mutable_avatar() = AvatarUtils::RandomAvatar(cfg::GenderType::Male);
  lastLeader.SetDeath();
  // Here the player's clan receives, and heirChildId is left unset, so this is the merger without
  // an heir child. The full name is built from the clan's own name, in the same pattern as 王氏家族
  // above.
  ui.Open<TheClanMergeUI>({.mergeTurn = 31,
                           .absorbedLastLeaderId = lastLeader.id(),
                           .absorbedFamilySurname = "赵",
                           .receiverFamilySurname = receiver.name(),
                           .receiverFamilyFullName = receiver.name() + "氏家族",
                           .isPlayerReceiver = true,
                           .landCount = 5,
                           .buildCount = 4,
                           .memberCount = 9,
                           .locatePos = receiver.centerPos()});
  ui.Tap(UIDefines::TheClanMergeUI, "btnp定位");
  ui.Save("TheClanMergeUI_Located", 1);
}

}  // namespace qelmara
