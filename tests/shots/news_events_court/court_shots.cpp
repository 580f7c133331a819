/*
 * Pictures the court and examination screens on a new world with the court feature unlocked and
 * the turn set to 8. CourtWorld prepares that world and Sons adds named members to it; the shots
 * then put some in office or hand their ids to a screen. Ids from Sons keep the order of the list
 * given, which is how the shots pair them with ranks and results.
 */
#include <utility>

#include "core/turn/game_turn_manager.h"
#include "gameplay/court/court_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/court/court.h"
#include "messages/role.h"
#include "shots/shot.h"
#include "support/test_clans.h"
#include "support/worlds/new_world.h"
#include "ui/screens/news_events_court/court/court_main_ui.h"
#include "ui/screens/news_events_court/court/court_promotion_ui.h"
#include "ui/screens/news_events_court/court/court_role_info_ui.h"
#include "ui/screens/news_events_court/court/keju_ready_ui.h"
#include "ui/screens/news_events_court/court/keju_result_ui.h"
#include "ui/screens/news_events_court/court/keju_select_ui.h"
#include "views/court_main_ui_view.h"

namespace qelmara {
namespace {

// Grown sons of the head of the family, each with a face, a name and the two arts the examination weighs.
std::vector<RoleId> Sons(Family& clan, std::initializer_list<std::tuple<const char*, int, int>> sons) {
  RoleBasic& leader = *RoleManager::Instance().GetRole(clan.leaderId());
  std::vector<RoleId> ids;
  // Each son is a year younger than the one before: eight sons run from 24 down to 17.
  int age = 24;
  for (const auto& [name, calligraphy, rites] : sons) {
    RoleBasic& son = AddClanMember(clan, {.age = age--, .parent = &leader});
    son.MainInfo().mutable_identity()->set_name(name);
    son.ModifyAvatar(AvatarUtils::RandomAvatar(cfg::GenderType::Male));
    // ModifyAttr takes a change, not a value, so the present score is taken off first: from 25 to
    // a wanted 60 it adds 35.
    son.ModifyAttr(cfg::AttrType::书, calligraphy - son.GetCalligraphy());
    son.ModifyAttr(cfg::AttrType::礼, rites - son.GetRites());
    ids.push_back(son.id());
  }
  return ids;
}

// Call it before Sons, which needs the clan and its leader in place.
Family& CourtWorld() {
  Family& clan = StartNewWorld();
  FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::KejuCourt);
  GameTurnManager::Instance().SetTurn(8);
  return clan;
}

}  // namespace

// Four sons in office: one high, two of one rank, one just in.
SHOT(CourtMainUI) {
  Family& clan = CourtWorld();
  // Five of the ninth rank: more than one line holds.
  const std::vector<RoleId> sons = Sons(clan, {{"承泽", 60, 40},
                                               {"承恩", 50, 30},
                                               {"承宣", 40, 40},
                                               {"承业", 30, 30},
                                               {"承德", 28, 30},
                                               {"承志", 26, 30},
                                               {"承嗣", 24, 30},
                                               {"承祐", 22, 30}});
  CourtManager& court = CourtManager::Instance();
  // Pairs of an index into sons and a rank. Index 2 alone is Military, so the two of rank 7 differ
  // in type.
  for (const auto& [index, rank] : {std::pair{0, 4}, {1, 7}, {2, 7}, {3, 9}, {4, 9}, {5, 9}, {6, 9}, {7, 9}}) {
    court.AddOfficial(sons[index], index == 2 ? OfficialType::Military : OfficialType::Civil, rank);
    // The official has to be added before his info can be written. Progress climbs from 10 at
    // index 0 by 9 a son, to 73 at index 7.
    court.GetOfficialInfo(sons[index])->set_task_progress(10 + 9 * index);
  }
  ItemProtocol::AddItem(1, 2000);
  CourtMainUI& screen = ui.Open<CourtMainUI>();
  ui.Save("CourtMainUI");
  engine::ScrollArea& ranks = screen.uiView().scroll官员;
  // The far end is read from the open screen, as it depends on how much the list holds.
  ranks.SetScrollOffset(ranks.maxScrollOffset());
  ui.Save("CourtMainUINinthRank");
}

SHOT(CourtPromotionUI) {
  Family& clan = CourtWorld();
  const RoleId son = Sons(clan, {{"承泽", 60, 40}})[0];
  CourtManager::Instance().AddOfficial(son, OfficialType::Civil, 7);
  CourtManager::Instance().GetOfficialInfo(son)->set_merit(1);
  CourtManager::Instance().GetOfficialInfo(son)->set_task_progress(35);
  ItemProtocol::AddItem(1, 2000);
  ui.Open<CourtPromotionUI>({.roleId = son});
  ui.Save("CourtPromotionUI");
  ui.Tap(UIDefines::CourtPromotionUI, "btnp少量铜币");
  ui.Save("CourtPromotionUIFlatter", 0.4f);
}

SHOT(CourtRoleInfoUI) {
  // No official is added, and the screen is opened without a role.
  CourtWorld();
  ui.Open<CourtRoleInfoUI>();
}

SHOT(KejuSelectUI) {
  Family& clan = CourtWorld();
  // The ids are not kept: the screen is given only isCivil, and the tap below finds the son by the
  // name Sons gave him.
  Sons(clan, {{"承泽", 62, 40}, {"承恩", 37, 52}, {"承宣", 20, 66}});
  ItemProtocol::AddItem(1, 800);
  ui.Open<KejuSelectUI>({.isCivil = true});
  ui.TapText("承泽");
}

SHOT(KejuReadyUI) {
  Family& clan = CourtWorld();
  const std::vector<RoleId> sons = Sons(clan, {{"承泽", 62, 40}, {"承恩", 37, 52}});
  ItemProtocol::AddItem(1, 3000);
  ui.Open<KejuReadyUI>({.roleIdList = sons, .isCivil = true});
  ui.Tap(UIDefines::KejuReadyUI, "btnp资助");
}

SHOT(KejuResultUI) {
  Family& clan = CourtWorld();
  const std::vector<RoleId> sons = Sons(clan, {{"承泽", 62, 40}, {"承恩", 37, 52}});
  // No examination is run; the results are written out here, one true and one false.
  ui.Open<KejuResultUI>({.resultList = {{sons[0], true}, {sons[1], false}}});
}

// Five sat the examination: every name shows, none cut off at the foot of the list.
SHOT(KejuResultUI_Five) {
  Family& clan = CourtWorld();
  const std::vector<RoleId> sons =
      Sons(clan, {{"承泽", 62, 40}, {"承恩", 37, 52}, {"承志", 30, 45}, {"承德", 28, 33}, {"承业", 24, 38}});
  ui.Open<KejuResultUI>(
      {.resultList = {{sons[0], true}, {sons[1], false}, {sons[2], false}, {sons[3], true}, {sons[4], false}}});
}

}  // namespace qelmara
