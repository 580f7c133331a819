/*
 * Shows how much of the clan's authority one branch holds and which living members it comes from.
 * OnShow takes the branch id from the parameter, RefreshContent rebuilds entries_, and ForceUpdate
 * then has the list read them through the callbacks bound in OnInit. The figures are those of the
 * last showing, since nothing but OnShow starts a rebuild.
 */
#include "ui/screens/clan/branches/family_fation_contribution_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/rounding.h"
#include "gameplay/branches/family_faction_authority_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/names/role_relation_utils.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/screens/people/role_ui.h"
#include "views/family_fation_contribution_ui_view.h"

namespace qelmara {
namespace {

// Gives 0 when there is no clan, which FormatName takes as no leader.
RoleId LeaderId() {
  const Family* clan = FamilyManager::Instance().myFamily();
  return clan != nullptr ? clan->leaderId() : 0;
}

// Adds the relation worked out between the leader and this role. The name stands alone for the
// leader, without a leader, or when the relation is empty or "自己" (oneself).
std::string FormatName(const RoleBasic& role) {
  const RoleId leaderId = LeaderId();
  if (leaderId != 0 && leaderId != role.id()) {
    const std::string relation = RoleRelationUtils::GetRelation(leaderId, role.id());
    if (!relation.empty() && relation != "自己") return role.fullName() + " · " + relation;
  }
  return role.fullName();
}

std::string FormatDuty(const RoleBasic& role) {
  const std::string duty = RoleDutyHelper::GetDisplayText(&role);
  return role.id() == LeaderId() ? "族长（" + duty + "）" : duty;
}

}  // namespace

REGISTER_SCREEN(FamilyFationContributionUI);

void FamilyFationContributionUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.sv子弟.Bind(
      [this](auto& box, int index) {
        if (index < 0 || index >= std::ssize(entries_)) return;
        // Entries carry just an id and a weight, so the role is looked up afresh at each draw.
        const Entry entry = entries_[index];
        const RoleBasic* role = RoleManager::Instance().GetRole(entry.RoleId);
        if (role == nullptr) return;
        box.avatarRoleMask.Fill(role->MainInfo());
        box.textp名字.SetText(FormatName(*role));
        box.textp年龄.SetText(fmt::format("年龄：{}", role->yearAge()));
        box.textp职位.SetText("职位：" + FormatDuty(*role));
        box.textp权柄贡献.SetText(fmt::format("权柄贡献：{}", entry.Weight));
        // The handler keeps the id by value, because entries_ may be rebuilt before the tap comes.
        const RoleId roleId = entry.RoleId;
        box.btnpRoleClick.OnClick([roleId] {
          UIManager::Instance().Show<RoleUI>({.roleId = roleId, .familyRelationTab = RoleUIFamilyRelationTab::Son});
        });
      },
      [this] { return static_cast<int>(entries_.size()); });
}

void FamilyFationContributionUI::OnShow() {
  const FamilyFationContributionUIParam* param = uiParam();
  if (param == nullptr || param->factionId == 0) return Close();
  factionId_ = param->factionId;
  RefreshContent();
}

void FamilyFationContributionUI::RefreshContent() {
  const Family* clan = FamilyManager::Instance().myFamily();
  if (clan == nullptr || !clan->IsPlayer()) return Close();
  const int branch = FamilyFactionAuthorityHelper::GetFactionAuthorityScore(factionId_);
  const int total = FamilyFactionAuthorityHelper::GetTotalAuthorityScore();
  // The cast keeps the fraction that integer division would drop: 30 of 120 gives 25. A total
  // below 1 shows 0 and avoids dividing by zero.
  const int share = total >= 1 ? RoundToInt(static_cast<double>(branch) / total * 100) : 0;
  auto& view = uiView();
  view.textp占据贡献.SetText(fmt::format("占据权柄：{} / {} （{}%）", branch, total, share));

  entries_.clear();
  for (const RoleBasic* member : FamilyFactionMemberHelper::GetAliveMembers(factionId_)) {
    const int weight = FamilyFactionAuthorityHelper::GetRoleAuthorityWeight(member);
    if (weight > 0) entries_.push_back({.RoleId = member->id(), .Weight = weight});
  }
  std::ranges::stable_sort(entries_, [](const Entry& a, const Entry& b) {
    // Equal weights fall back to the lower id, so the order is the same at every showing: id 12
    // with 5, id 9 with 5 and id 3 with 8 come out as 3, 9, 12.
    return a.Weight != b.Weight ? a.Weight > b.Weight : a.RoleId < b.RoleId;
  });
  view.go空.SetActive(entries_.empty());
  // Must follow the sort, as the list reads entries_ from here.
  view.sv子弟.ForceUpdate();
}

}  // namespace qelmara
