/*
 * Turns one person and a set of relation kinds into a list of living people. Collect goes through
 * the relations in a fixed order and sends each through one filter, which resolves ids and drops
 * the anchor and repeats; Find then strikes out those who fail the caller's query. Two helpers
 * search for the relations that no id list gives directly: siblings and open side partners.
 */
#include "gameplay/roles/relations/role_relation_query.h"

#include <array>
#include <span>
#include <vector>

#include "base/ranges.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

std::vector<RoleId> SiblingIds(const RoleBasic& anchor) {
  const RoleBasic* parent = RoleManager::Instance().GetRole(anchor.bornFromId());
  if (parent == nullptr) return {};
  // A child listed here may name another bornFromId, so each must name the anchor's. The anchor
  // passes too and is dropped in Collect.
  return Filter(parent->sonIdList(), [&](RoleId id) {
    const RoleBasic* child = RoleManager::Instance().GetRole(id);
    return child != nullptr && child->bornFromId() == anchor.bornFromId();
  });
}

std::vector<RoleId> SidePartnerIds(const RoleBasic& anchor) {
  std::vector<RoleId> ids;
  for (const msg::PartnerRecord& record : anchor.partnerList()) {
    if (RoleBasic::IsOpenSideRecord(record)) ids.push_back(record.partner_id());
  }
  return ids;
}

}  // namespace

RoleList RoleRelationQuery::Find(RoleId anchorRoleId, RelatedRoleKind kinds, const RoleListQueryParam* param) {
  RoleList related = Collect(RoleManager::Instance().GetRole(anchorRoleId), kinds);
  if (param != nullptr)
    std::erase_if(related, [&](const RoleBasic* role) { return !RoleListQuery::Match(*role, *param); });
  return related;
}

RoleList RoleRelationQuery::Collect(const RoleBasic* anchor, RelatedRoleKind kinds) {
  using enum RelatedRoleKind;
  RoleList related;
  if (anchor == nullptr) return related;

  // Some calls below pass temporaries, which live only until the call ends, so the span must not
  // be kept.
  const auto take = [&](RelatedRoleKind kind, std::span<const RoleId> ids) {
    if ((kinds & kind) == 无) return;
    for (const RoleId id : ids) {
      RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
      // The first relation fixes a person's place: a spouse who is also a friend appears once,
      // among the spouses.
      if (role != nullptr && id != anchor->id() && !Contains(related, role)) related.push_back(role);
    }
  };
  take(父亲, std::array{anchor->fatherId()});
  take(母亲, std::array{anchor->motherId()});
  take(配偶, std::array{anchor->curMarryId()});
  take(孩子, anchor->sonIdList());
  take(手足, SiblingIds(*anchor));
  take(侧室, SidePartnerIds(*anchor));
  take(朋友, anchor->friendIdList());
  take(仇敌, anchor->enemyIdList());
  take(暗侣, anchor->secretLoverIdList());
  take(发小, anchor->childhoodFriendIdList());
  take(金兰, anchor->jinLanIdList());
  return related;
}

}  // namespace qelmara
