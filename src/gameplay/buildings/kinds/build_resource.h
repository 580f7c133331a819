#pragma once

#include "gameplay/buildings/kinds/build_works.h"

namespace qelmara {

namespace cfg {
struct BuildingResourceMain;
struct BuildingResourceSingle;
class TbBuildingResourceMain;
class TbBuildingResourceSingle;
}  // namespace cfg

struct ResourceWorks {
  using MainRow = cfg::BuildingResourceMain;
  using LevelRow = cfg::BuildingResourceSingle;
  using MainTable = cfg::TbBuildingResourceMain;
  using LevelTable = cfg::TbBuildingResourceSingle;
  using Component = msg::ResourceBuildingComponent;
  static const Component& Read(const msg::BuildInfo& info) { return info.resource_component(); }
  static Component& Ensure(msg::BuildInfo& info) { return *info.mutable_resource_component(); }
};

// A field, pond or pit that yields one raw good each year.
class BuildResource : public BuildWorks<ResourceWorks> {
 public:
  using BuildWorks::BuildWorks;

  int GetEffectiveOutputPerYear() const { return EffectiveOutputPerYear(); }
};

}  // namespace qelmara
