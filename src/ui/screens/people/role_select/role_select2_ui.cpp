/*
 * Shows the living members of the player's clan who stand in its official genealogy, and hands the
 * id of a tapped one to the caller's callback. Every showing builds the id list anew, sorts it and
 * then has the scroll view redraw, because both the row count and the row contents come from that
 * list. Only ids are kept between draws, so each row looks its person up again when it is filled.
 */
#include "ui/screens/people/role_select/role_select2_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/names/role_relation_utils.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "views/role_select2_ui_view.h"

namespace qelmara {
namespace {

using cfg::AttrType;

// Lineal members first, then the elder, then the lower id.
bool ComesFirst(const RoleBasic* a, const RoleBasic* b) {
  // Each key decides only when the ones before it tie: a lineal child of 5 precedes a non-lineal
  // member of 60, while of two lineal members aged 40 and 25 the one of 40 comes first.
  if (a->IsLinealRole() != b->IsLinealRole()) return a->IsLinealRole();
  if (a->yearAge() != b->yearAge()) return a->yearAge() > b->yearAge();
  return a->id() < b->id();
}

}  // namespace

REGISTER_SCREEN(RoleSelect2UI);

void RoleSelect2UI::OnInit() {
  uiView().btnpClose.OnClick([this] { Close(); });
  uiView().sv角色.Bind(
      [this](RoleSelect2BoxView& row, int index) {
        if (index >= std::ssize(linealAliveRoleIds_)) return;
        const RoleBasic* role = RoleManager::Instance().GetRole(linealAliveRoleIds_[index]);
        if (role == nullptr) return;
        const Family* clan = FamilyManager::Instance().myFamily();
        // Without a clan or a leader the id is 0, no relation is looked up, and the name follows
        // an empty pair of brackets.
        const RoleId leaderId = clan != nullptr ? clan->leaderId() : 0;
        const std::string kinship = leaderId != 0 ? RoleRelationUtils::GetRelation(leaderId, role->id()) : "";
        row.avatarRoleMask.Fill(role->MainInfo());
        row.textp姓名.SetText("[" + kinship + "]" + role->fullName());
        row.textp年龄.SetText(fmt::format("{}岁", role->yearAge()));
        const std::array values = {&row.textp礼, &row.textp乐, &row.textp射, &row.textp御, &row.textp书, &row.textp数};
        // Labels and arts are paired by position, so the array must keep the order of SixArts::All
        // and be at least as long.
        for (std::size_t i = 0; i < SixArts::All.size(); ++i) values[i]->SetText(role->GetAttr(SixArts::All[i]));
        row.btnpClick.OnClick([this, id = role->id()] {
          const RoleSelect2UIParam* param = uiParam();
          if (param == nullptr || !param->onRoleClick) return;
          // The callback is copied first, so the running function survives even if the call
          // replaces or drops this screen's parameter.
          const auto click = param->onRoleClick;
          click(id);
        });
      },
      [this] { return static_cast<int>(linealAliveRoleIds_.size()); });
}

void RoleSelect2UI::OnShow() {
  Rebuild();
  uiView().sv角色.ForceUpdate();
  uiView().goEmpty.SetActive(linealAliveRoleIds_.empty());
}

void RoleSelect2UI::Rebuild() {
  linealAliveRoleIds_.clear();
  const Family* clan = FamilyManager::Instance().myFamily();
  // With no clan the list stays empty, and OnShow then turns on the empty notice.
  if (clan == nullptr) return;
  std::vector<const RoleBasic*> members;
  for (const RoleId id : clan->livingRoleList()) {
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    if (role != nullptr && !role->isDead() && role->familyId() == clan->familyId() &&
        role->IsInGenealogyOf(clan->officialGenealogyId())) {
      members.push_back(role);
    }
  }
  std::ranges::stable_sort(members, ComesFirst);
  for (const RoleBasic* role : members) linealAliveRoleIds_.push_back(role->id());
}

}  // namespace qelmara
