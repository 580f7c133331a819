#include "core/global_defines.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "shots/shot.h"
#include "support/worlds/new_world.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/clan/family_tree/family_tree_scroll_rect.h"
#include "ui/screens/clan/family_tree/family_tree_ui.h"
#include "views/family_tree_ui_view.h"

namespace qelmara {
namespace {

int GenerationsAbove(const RoleBasic& role) {
  int count = 0;
  for (const RoleBasic* parent = role.TryGetLinealParent(); parent != nullptr && count < 50;
       parent = parent->TryGetLinealParent()) {
    ++count;
  }
  return count;
}

// The living person of the world with the longest line above them in their own book.
const RoleBasic& DeepestOfTheWorld() {
  const RoleBasic* deepest = nullptr;
  for (const RoleBasic* role : RoleManager::Instance().GetAliveRoles()) {
    if (role->genealogyId() == 0 || GenealogyManager::Instance().Get(role->genealogyId()) == nullptr) continue;
    if (deepest == nullptr || GenerationsAbove(*role) > GenerationsAbove(*deepest)) deepest = role;
  }
  return *deepest;
}

const RoleBasic& DeepestLivingMember() {
  StartNewWorld();
  return DeepestOfTheWorld();
}

void OpenTreeOf(ShotDriver& ui, const RoleBasic& role) {
  ui.Open<FamilyTreeUI>({.genealogyId = role.genealogyId(), .showRoleId = role.id()});
}

}  // namespace

SHOT(FamilyTreeUI) { OpenTreeOf(ui, DeepestLivingMember()); }

// Every branch opened, and the tree zoomed out to see it whole.
SHOT(FamilyTreeUIOpened) {
  OpenTreeOf(ui, DeepestLivingMember());
  for (int guard = 0; guard < 200; ++guard) {
    engine::Node* more = nullptr;
    try {
      more = &ui.Find(UIDefines::FamilyTreeUI, "btnp展开");
    } catch (const std::exception&) {
      break;
    }
    ui.Tap(*more);
  }
  auto& tree = *UIManager::Instance().GetUI<FamilyTreeUI>();
  tree.ApplyScale(0.5f);
  ui.Save("FamilyTreeUIOpened");
  // Panned to the far right at the usual size: the last fold button stands whole inside the frame.
  tree.ApplyScale(1);
  FamilyTreeScrollRect& area = *tree.treeScrollRect();
  area.SetScrollOffset({area.maxScrollOffset().x, 0});
  ui.Step(2);
  ui.Save("FamilyTreeUIPannedRight");
}

// A parent who died, as a year's save leaves the dead.
SHOT(FamilyTreeUISaved) {
  StartNewWorld({.slot = 1});
  const RoleBasic& person = DeepestOfTheWorld();
  if (RoleBasic* parent = RoleManager::Instance().GetRole(person.fatherId()))
    RoleManager::Instance().roleDeathComponent().KillRole(parent, GlobalDefines::角色编年史_离世_伤病, true, false);
  PassYears(1);
  UIManager::Instance().CloseAll();
  OpenTreeOf(ui, person);
  UIManager::Instance().GetUI<FamilyTreeUI>()->ApplyScale(0.5f);
  ui.Save("FamilyTreeUISaved");
}

SHOT(FamilyTreeToastUI) {
  const RoleBasic& person = DeepestLivingMember();
  OpenTreeOf(ui, person);
  ui.Wait(0.3f);
  ui.Tap(UIDefines::FamilyTreeUI, "btnp头像框", 1);
}

}  // namespace qelmara
