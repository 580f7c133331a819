#include "gameplay/families/family.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "shots/shot.h"
#include "support/test_clans.h"
#include "support/worlds/new_world.h"
#include "ui/screens/clan/branches/family_fation_contribution_ui.h"
#include "ui/screens/clan/branches/family_fation_ui.h"
#include "views/family_fation_ui_view.h"

namespace qelmara {
namespace {

// A new game's clan with three outer branches and a servant one, each of its people with a face and a name.
Family& ClanWithBranches() {
  Family& clan = StartNewWorld();
  AddBranch(clan, "王", {46, 22, 19});
  AddBranch(clan, "赵", {38, 12});
  AddBranch(clan, "孙", {51});
  AddBranch(clan, "周", {35, 30}, true);
  const char* names[] = {"守义", "明远", "子衡", "伯谦", "季同", "元直", "仲宣", "德昭"};
  int next = 0;
  for (RoleBasic* role : RoleManager::Instance().GetAliveRolesOfFamily(clan.familyId())) {
    if (role->avatar() != nullptr) continue;
    role->MainInfo().mutable_identity()->set_name(names[next++ % std::size(names)]);
    *role->MainInfo().mutable_avatar() =
        AvatarUtils::RandomAvatar(role->isMale() ? cfg::GenderType::Male : cfg::GenderType::Female);
  }
  return clan;
}

}  // namespace

SHOT(FamilyFationUI) {
  ClanWithBranches();
  ui.Open<FamilyFationUI>();
}

// The main house opened.
SHOT(FamilyFationUIExpanded) {
  ClanWithBranches();
  ui.Open<FamilyFationUI>();
  ui.Tap(UIDefines::FamilyFationUI, "btnp展开");
  ui.Save("FamilyFationUIExpanded");
}

// An outer branch opened, whose head bears the clan a grudge, so that its loyalty falls with a cause to tell.
SHOT(FamilyFationUIOuter) {
  Family& clan = ClanWithBranches();
  for (RoleBasic* role : RoleManager::Instance().GetAliveRolesOfFamily(clan.familyId())) {
    if (role->surname() == "王" && role->yearAge() == 46) RoleProtocol::ModifyBaseFavor(role->id(), -200);
  }
  ui.Open<FamilyFationUI>();
  ui.Tap(UIDefines::FamilyFationUI, "btnp展开", 1);
  ui.Save("FamilyFationUIOuter");
}

SHOT(FamilyFationContributionUI) {
  const Family& clan = StartNewWorld();
  ui.Open<FamilyFationContributionUI>({.factionId = clan.officialGenealogyId()});
}

}  // namespace qelmara
