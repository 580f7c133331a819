/*
 * Finds who follows a clan's leader by turning lists of role ids into living roles, filtering them
 * and picking by age. FindPresumptiveHeir tries the main line, then a child who now belongs to
 * another clan, then members outside the main line. A later source is reached only when the
 * earlier ones give nobody, so this order decides both the heir and the warning.
 */
#include "gameplay/families/succession/heir_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <utility>

#include "base/ranges.h"
#include "gameplay/families/family.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

using Roles = HeirRules::Roles;

constexpr const char* kExtinctionText = "主世系无人承续，族长离世后本族将灭亡。";

Roles LivingAmong(std::span<const RoleId> ids) {
  Roles living;
  for (const RoleId id : ids) {
    if (RoleBasic* role = RoleManager::Instance().GetAliveRole(id)) living.push_back(role);
  }
  return living;
}

// Both tests matter: a leader's child may belong to another clan by now, and a member of this clan
// may be missing from its official genealogy.
Roles OfMainLine(const Roles& roles, const Family& family) {
  return Filter(roles, [&](const RoleBasic* role) {
    return role->familyId() == family.familyId() && role->IsInGenealogyOf(family.officialGenealogyId());
  });
}

Roles WithoutLeader(const Roles& roles, const Family& family) {
  return Filter(roles, [&](const RoleBasic* role) { return role->id() != family.leaderId(); });
}

// Not GetAliveRole, because a succession needs the children of a leader who has already died.
const RoleBasic* LeaderOf(const Family& family) { return RoleManager::Instance().GetRole(family.leaderId()); }

}  // namespace

Roles HeirRules::CollectAllAliveMembers(const Family& family) { return LivingAmong(family.aliveRoleList()); }

Roles HeirRules::CollectGenealogyAliveMembers(const Family& family) {
  return OfMainLine(LivingAmong(family.livingRoleList()), family);
}

Roles HeirRules::CollectAliveLeaderChildren(const RoleBasic* leader, const Family& family) {
  return leader != nullptr ? OfMainLine(LivingAmong(leader->sonIdList()), family) : Roles{};
}

RoleBasic* HeirRules::PickEldestChild(const Roles& children) {
  // The children come in the order of the parent's list, and the first of equal age wins.
  return children.empty() ? nullptr : *std::ranges::max_element(children, {}, &RoleBasic::yearAge);
}

// Equal ages go to the higher id: of two members aged 60 with ids 7 and 9, 9 is picked whatever
// the list order.
RoleBasic* HeirRules::PickOldestMember(const Roles& members) {
  const auto seniority = [](const RoleBasic* role) { return std::pair(role->yearAge(), role->id()); };
  return members.empty() ? nullptr : *std::ranges::max_element(members, {}, seniority);
}

// A member aged 70 with a lifespan of 70 is passed over for one aged 50 with a lifespan of 65.
RoleBasic* HeirRules::PickNewLineFounder(const Roles& members) {
  if (RoleBasic* founder =
          PickOldestMember(Filter(members, [](const RoleBasic* role) { return role->yearAge() < role->lifespan(); }))) {
    return founder;
  }
  return PickOldestMember(members);
}

RoleBasic* HeirRules::PickEldestLivingChild(const RoleBasic* leader) {
  return leader != nullptr ? PickEldestChild(LivingAmong(leader->sonIdList())) : nullptr;
}

RoleBasic* HeirRules::PickAutoSuccessor(const Family& family) {
  if (RoleBasic* child = PickEldestChild(CollectAliveLeaderChildren(LeaderOf(family), family))) {
    return child;
  }
  return PickOldestMember(WithoutLeader(CollectGenealogyAliveMembers(family), family));
}

PresumptiveHeirResult HeirRules::FindPresumptiveHeir(const Family* family) {
  if (family == nullptr || family->IsDestroyed() || family->leaderId() == 0) {
    return {nullptr, kExtinctionText};
  }
  if (RoleBasic* heir = PickAutoSuccessor(*family)) return {heir, ""};

  // Just the eldest living child is looked at. If that child is still in this clan but outside its
  // genealogy, a younger one in another clan does not lead to a merger.
  RoleBasic* child = PickEldestLivingChild(LeaderOf(*family));
  const Family* receiver = child != nullptr ? child->family() : nullptr;
  if (receiver != nullptr && receiver != family && !receiver->IsDestroyed()) {
    return {child, fmt::format("嫡系已入{0}氏，族长离世后本族将并入{0}氏。", receiver->name())};
  }

  RoleBasic* outsider = PickNewLineFounder(WithoutLeader(CollectAllAliveMembers(*family), *family));
  if (outsider == nullptr) return {nullptr, kExtinctionText};
  return {outsider, "主世系无人承续，族长离世后旁支将易主掌家。"};
}

}  // namespace qelmara
