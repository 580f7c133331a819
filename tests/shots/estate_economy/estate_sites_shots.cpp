/*
 * Stages the school, science and historic site screens with their seats, students and points
 * already filled. Members are added first and then enrolled through the building protocols, so the
 * screens show what those calls accepted. The school and science shots open their screens
 * themselves, while the study confirmation appears as a result of settling a tour.
 */
#include <utility>

#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/buildings/scenic/build_historic_scenic_component.h"
#include "gameplay/buildings/school/school_protocol.h"
#include "gameplay/buildings/science/science_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/role.h"
#include "shots/shot.h"
#include "support/test_clans.h"
#include "support/worlds/new_world.h"
#include "support/worlds/test_estate.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_study_confirm_ui.h"
#include "ui/screens/estate_economy/school/family_teacher_add_ui.h"
#include "ui/screens/estate_economy/school/school_main_ui.h"
#include "ui/screens/estate_economy/science/science_main_ui.h"

namespace qelmara {

// The rites school at its third level, with the head of the family teaching and every member who may study.
SHOT(SchoolMainUI) {
  Family& clan = StartNewWorld();
  const BuildUnitId school = AddBuilding(&clan, 9001000, {.level = 3}).unitId();
  // Seat 0 goes to the leader, who is therefore left out when students are enrolled below.
  SchoolProtocol::AppointTeacher(school, 0, clan.leaderId());
  RoleBasic& leader = *RoleManager::Instance().GetRole(clan.leaderId());
  // Only the first entry spells out std::pair: it fixes the element type, and the later braces
  // convert to it. Age also serves as the key for sex, so the child of 11 is the girl and those of
  // 14 and 8 are boys.
  for (const auto& [age, name] : {std::pair{14, "承泽"}, {11, "婉清"}, {8, "承恩"}}) {
    RoleBasic& child = AddClanMember(clan, {.age = age, .isMale = age != 11, .parent = &leader});
    child.MainInfo().mutable_identity()->set_name(name);
    child.ModifyAvatar(AvatarUtils::RandomAvatar(age != 11 ? cfg::GenderType::Male : cfg::GenderType::Female));
  }
  // This runs after the children are added so that they are in the list too. Every living member
  // but the leader is offered, and AddStudent decides who may study.
  for (const RoleId id : clan.aliveRoleList()) {
    if (id != clan.leaderId()) SchoolProtocol::AddStudent(school, id);
  }
  ItemProtocol::AddItem(1, 5000);
  ui.Open<SchoolMainUI>({school});
}

// The family tree a few techs in, with points to spare and the first researcher seated.
SHOT(ScienceMainUI) {
  Family& clan = StartNewWorld();
  // The points come first so that the three techs can be paid for, with some left to show.
  ScienceProtocol::ModifyResearchPoints(500);
  for (const int tech : {1, 2, 11}) ScienceProtocol::TryResearch(tech);
  ScienceProtocol::AppointResearcher(0, clan.leaderId());
  ui.Open<ScienceMainUI>();
}

SHOT(ScienceMainUIGarden) {
  StartNewWorld();
  ui.Open<ScienceMainUI>();
  ui.TapText("园林科技");
  ui.Save("ScienceMainUIGarden");
}

// Three youths back from a site's tour, settled plainly through the overview's command.
SHOT(HistoricScenicStudyConfirmUI) {
  Family& clan = StartNewWorld();
  BuildManager& buildings = BuildManager::Instance();
  BuildHistoricScenic* site = nullptr;
  // Stops at the first id that resolves to a site. The world must hold at least one, because site
  // is used right after the loop.
  for (const BuildUnitId id : buildings.historicScenicComponent().buildList()) {
    if ((site = buildings.GetHistoricScenicBuild(id)) != nullptr) break;
  }
  GameTurnManager::Instance().SetTurn(2);
  // Puts the last study far before turn 2, so that no recent tour stands in the way of this one.
  site->SetLastStudyIndex(-999);
  RoleBasic& leader = *RoleManager::Instance().GetRole(clan.leaderId());
  // The same pattern as in the school shot, with 16 marking the girl. Each youth must be
  // registered with the site before the study is started below.
  for (const auto& [age, name] : {std::pair{17, "承泽"}, {16, "婉清"}, {15, "承恩"}}) {
    RoleBasic& youth = AddClanMember(clan, {.age = age, .isMale = age != 16, .parent = &leader});
    youth.MainInfo().mutable_identity()->set_name(name);
    youth.ModifyAvatar(AvatarUtils::RandomAvatar(age != 16 ? cfg::GenderType::Male : cfg::GenderType::Female));
    site->AddStudyRoleId(youth.id());
  }
  // This call, not an Open, leads to the confirmation screen, and the steps after it let the
  // screen come up before the save.
  BuildProtocol::HistoricScenicStartStudyAll(false);
  ui.Step(2);
  ui.Save("HistoricScenicStudyConfirmUI");
}

// Registered with its widgets; nothing opens it in play.
SHOT(FamilyTeacherAddUI) { ui.Open<FamilyTeacherAddUI>(); }

}  // namespace qelmara
