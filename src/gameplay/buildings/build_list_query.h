#pragma once

#include <optional>
#include <unordered_set>
#include <vector>
#include "base/ids.h"
#include "config/enums/build_type.h"

namespace qelmara {

class BuildBasic;

enum class BuildOwnershipFilter { 任意建筑, 玩家建筑, 任意NPC家族建筑, 指定NPC家族建筑, 无主建筑 };

struct BuildListQueryParam {
  BuildOwnershipFilter ownership = BuildOwnershipFilter::任意建筑;
  std::optional<FamilyId> specificNpcFamilyId{};
  cfg::BuildType buildType = cfg::BuildType::None;  // None is any type
  // Only buildings of these rows of the building table; empty is any.
  std::vector<int> buildIds{};
  std::optional<bool> isBuilt{};
  bool forceEmpty = false;
  std::unordered_set<BuildUnitId> excludedBuildUnitIds{};
};

// Finds buildings for the narrative events, in registry order.
class BuildListQuery {
 public:
  static std::vector<BuildBasic*> Find(const BuildListQueryParam& param);

 private:
  static bool Match(const BuildBasic* build, const BuildListQueryParam& param);

  static bool MatchOwnership(const BuildBasic& build, const BuildListQueryParam& param);
};

}  // namespace qelmara
