/*
 * Takes pictures of the historic site's pages: its main page, its study page, the overview of
 * studies and the change of industry. OwnedSite starts a world and gives the player's family a
 * site ready for study, and the shots pass that site's unit id to the pages that ask for one. The
 * unoccupied shot skips OwnedSite, so no position is added to the estate and the site stays
 * unheld.
 */
#include <utility>

#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/buildings/scenic/build_historic_scenic_component.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_estate.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/role.h"
#include "shots/shot.h"
#include "support/test_clans.h"
#include "support/worlds/new_world.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_change_industry_ui.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_main_ui.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_study_overview_ui.h"

namespace qelmara {
namespace {

// The first site of a new world, taken by the player's family, with two explores left and youths on its tour.
BuildHistoricScenic& OwnedSite(int youths) {
  Family& clan = StartNewWorld();
  BuildManager& buildings = BuildManager::Instance();
  BuildHistoricScenic* site = buildings.GetHistoricScenicBuildList().front();
  clan.Estate()->AddPosition(site->pos());
  site->SetBuildLv(2);
  site->historicScenicComponent().set_restore_level(2);
  site->FillExploreTimes();
  GameTurnManager::Instance().SetTurn(3);
  // Far below the current turn, 3, so the last study counts as long past.
  site->SetLastStudyIndex(-999);
  RoleBasic& leader = *RoleManager::Instance().GetRole(clan.leaderId());
  // The table has two rows, so youths may be 0, 1 or 2; a third pass of the loop would read beyond
  // its end.
  const std::pair<int, const char*> names[] = {{17, "承泽"}, {16, "婉清"}};
  for (int i = 0; i < youths; ++i) {
    const auto& [age, name] = names[i];
    // The age also decides the sex: 17 gives a boy and 16 a girl. The portrait below uses the same
    // test, so the two agree.
    RoleBasic& youth = AddClanMember(clan, {.age = age, .isMale = age != 16, .parent = &leader});
    // A fixed name replaces the one the member came with, so the picture reads the same on each
    // run.
    youth.MainInfo().mutable_identity()->set_name(name);
    youth.ModifyAvatar(AvatarUtils::RandomAvatar(age != 16 ? cfg::GenderType::Male : cfg::GenderType::Female));
    site->AddStudyRoleId(youth.id());
  }
  ItemProtocol::AddItem(1, 8000);
  // The site was reached through a pointer from the manager's list, so the reference outlives this
  // function.
  return *site;
}

}  // namespace

SHOT(HistoricScenicMainUI) {
  BuildHistoricScenic& site = OwnedSite(2);
  ui.Open<HistoricScenicMainUI>({.buildUnitId = site.unitId()});
}

SHOT(HistoricScenicStudyUI) {
  BuildHistoricScenic& site = OwnedSite(2);
  ui.Open<HistoricScenicMainUI>({.buildUnitId = site.unitId(), .openType = UIDefines::HistoricScenicStudyUI});
  ui.Save("HistoricScenicStudyUI");
}

// A site nobody holds: grey buttons and the bonus waiting for the occupation.
SHOT(HistoricScenicMainUIUnoccupied) {
  StartNewWorld();
  BuildHistoricScenic* site = BuildManager::Instance().GetHistoricScenicBuildList().back();
  ui.Open<HistoricScenicMainUI>({.buildUnitId = site->unitId()});
  ui.Save("HistoricScenicMainUIUnoccupied");
}

SHOT(HistoricScenicStudyOverviewUI) {
  OwnedSite(2);
  ui.Open<HistoricScenicStudyOverviewUI>();
}

SHOT(HistoricScenicChangeIndustryUI) {
  // With 0 youths the loop in OwnedSite doesn't run, and the tour stays empty.
  BuildHistoricScenic& site = OwnedSite(0);
  ui.Open<HistoricScenicChangeIndustryUI>({.curBuildUnitId = site.unitId()});
}

}  // namespace qelmara
