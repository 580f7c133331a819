#include "ui/screens/clan/succession/heir_select_ui.h"

#include <algorithm>
#include <unordered_set>

#include "gameplay/families/family.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/succession/heir_rules.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "views/heir_select_ui_view.h"

namespace qelmara {
namespace {

std::unordered_set<RoleId> HeirIds(const Family* clan) {
  std::unordered_set<RoleId> ids;
  if (clan == nullptr) return ids;
  for (const RoleBasic* role : HeirRules::CollectGenealogyAliveMembers(*clan)) ids.insert(role->id());
  return ids;
}

}  // namespace

REGISTER_SCREEN(HeirSelectUI);

RoleListQueryParam HeirSelectUI::BuildHeirQuery() {
  const Family* clan = FamilyManager::Instance().myFamily();
  const std::unordered_set<RoleId> heirs = HeirIds(clan);
  RoleListQueryParam query;
  if (clan != nullptr) query.familyId = clan->familyId();
  query.isDead = false;
  query.enableSort = true;
  query.sortByAgeOnly = true;
  query.ageAscending = false;
  for (const RoleBasic* role : RoleManager::Instance().GetRoleList()) {
    if (!heirs.contains(role->id())) query.excludedRoles.insert(role->id());
  }
  return query;
}

void HeirSelectUI::OnInit() {
  // An heir may die while the player weighs the choice.
  Listen<FamilyMemberChangedEvent>([this](const FamilyMemberChangedEvent&) { Refresh(); });
}

void HeirSelectUI::OnShow() {
  uiView().go继承人.SetActive(true);
  Refresh();
}

void HeirSelectUI::Refresh() {
  // With the whole line gone there is no one to pick: the succession takes it from here once the picker is shut.
  if (HeirIds(FamilyManager::Instance().myFamily()).empty()) return Close();
  const RoleListQueryParam query = BuildHeirQuery();
  // The query names the heirs one by one, which its own words cannot tell.
  uiView().go继承人.SetScopeText("本族在世直系血脉");
  uiView().go继承人.Refresh(
      &query, [this](RoleId roleId) { OnRoleClick(roleId); }, uiView().atlasBinder(), 0, false, true);
}

void HeirSelectUI::OnRoleClick(RoleId roleId) {
  const HeirSelectUIParam* param = uiParam();
  if (param == nullptr || !param->onRoleClick) return;
  // A list drawn before a death may still show the dead.
  if (!HeirIds(FamilyManager::Instance().myFamily()).contains(roleId)) return Refresh();
  param->onRoleClick(roleId);
}

}  // namespace qelmara
