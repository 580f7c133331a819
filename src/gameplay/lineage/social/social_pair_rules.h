#pragma once

namespace qelmara {

class RoleBasic;

// The conditions that a seed and an outcome both may put on a pair.
struct SocialPairRules {
  template <typename Row>
  static SocialPairRules Of(const Row& row) {
    return {row.RequireOppositeSex, row.ForbidCloseKin, row.ForbidIfPrimarySpouse};
  }

  bool Allow(const RoleBasic& a, const RoleBasic& b) const;

  bool requireOppositeSex = false;
  bool forbidCloseKin = false;
  bool forbidIfPrimarySpouse = false;
};

}  // namespace qelmara
