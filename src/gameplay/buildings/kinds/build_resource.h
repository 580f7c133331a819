#pragma once

#include "gameplay/buildings/kinds/build_works.h"

namespace qelmara {

namespace cfg {
struct BuildingResourceMain;
struct BuildingResourceSingle;
class TbBuildingResourceMain;
class TbBuildingResourceSingle;
}  // namespace cfg

using ResourceWorks = WorksKind<cfg::BuildingResourceMain, cfg::BuildingResourceSingle, cfg::TbBuildingResourceMain,
                                cfg::TbBuildingResourceSingle, msg::ResourceBuildingComponent,
                                &msg::BuildInfo::resource_component, &msg::BuildInfo::mutable_resource_component>;

// A field, pond or pit that yields one raw good each year.
class BuildResource : public BuildWorks<ResourceWorks> {
 public:
  using BuildWorks::BuildWorks;

  int GetEffectiveOutputPerYear() const { return EffectiveOutputPerYear(); }
};

}  // namespace qelmara
