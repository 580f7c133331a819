#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "base/ids.h"

namespace qelmara {

class Family;

// A filter that is not set keeps every family.
struct FamilyListQueryParam {
  std::optional<bool> isDestroyed = false;
  std::optional<bool> isNpcEstate{};
  std::optional<bool> isPlayer{};
  bool requireHasEstate = false;
  std::optional<int> levelGreaterThan{};
  std::unordered_set<FamilyId> excludedFamilyIds{};
};

// Finds families by their own state, in registry order.
class FamilyListQuery {
 public:
  static std::vector<Family*> Find(const FamilyListQueryParam& param);

 private:
  static bool Match(const Family* family, const FamilyListQueryParam& param);
};

}  // namespace qelmara
