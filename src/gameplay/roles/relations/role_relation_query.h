#pragma once

#include "base/ids.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

struct RoleListQueryParam;

// A set of relations, combined with |.
enum class RelatedRoleKind : int {
  无 = 0,
  父亲 = 1,
  母亲 = 2,
  手足 = 4,
  孩子 = 8,
  配偶 = 16,
  侧室 = 32,
  仇敌 = 64,
  朋友 = 128,
  暗侣 = 256,
  发小 = 512,
  金兰 = 1024,
};

constexpr RelatedRoleKind operator|(RelatedRoleKind a, RelatedRoleKind b) {
  return static_cast<RelatedRoleKind>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr RelatedRoleKind operator&(RelatedRoleKind a, RelatedRoleKind b) {
  return static_cast<RelatedRoleKind>(static_cast<int>(a) & static_cast<int>(b));
}

// Finds the living people who stand in given relations to someone: kin first, then bonds, nobody twice.
class RoleRelationQuery {
 public:
  static RoleList Find(RoleId anchorRoleId, RelatedRoleKind kinds, const RoleListQueryParam* param = nullptr);

 private:
  static RoleList Collect(const RoleBasic* anchor, RelatedRoleKind kinds);
};

}  // namespace qelmara
