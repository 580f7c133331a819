/*
 * Puts one interface over three building classes so that steward code need not know which it has.
 * Resolve looks the unit up by kind in BuildManager and wraps the building it finds in a Host,
 * which forwards every call to it.
 */
#include "gameplay/buildings/stewards/build_steward_host.h"

#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/kinds/build_process.h"
#include "gameplay/buildings/kinds/build_resource.h"

namespace qelmara {

namespace {

template <typename Build>
class Host final : public BuildStewardHost::IHost {
 public:
  explicit Host(Build& build) : build_(build) {}

  BuildUnitId unitId() const override { return build_.unitId(); }
  RoleId leaderId() const override { return build_.leaderId(); }
  cfg::AttrType needProperty() const override { return build_.needProperty(); }
  int GetStewardEfficiencyPercent() const override { return build_.GetStewardEfficiencyPercent(); }
  void SetLeader(RoleId roleId) override { build_.SetLeader(roleId); }
  void ClearLeader() override { build_.ClearLeader(); }

 private:
  // A reference, so SetLeader and ClearLeader change the building itself, and the host must not
  // outlive it.
  Build& build_;
};

using NodeHost = Host<BuildIndustryNode>;
using ResourceHost = Host<BuildResource>;
using ProcessHost = Host<BuildProcess>;

}  // namespace

std::unique_ptr<BuildStewardHost::IHost> BuildStewardHost::Resolve(BuildUnitId unitId) {
  // The first lookup that succeeds decides the kind. A further kind would need its own lookup here
  // and the methods that Host forwards.
  const BuildManager& buildings = BuildManager::Instance();
  if (auto* node = buildings.GetIndustryNodeBuild(unitId)) return std::make_unique<NodeHost>(*node);
  if (auto* resource = buildings.GetResourceBuild(unitId)) return std::make_unique<ResourceHost>(*resource);
  if (auto* process = buildings.GetProcessBuild(unitId)) return std::make_unique<ProcessHost>(*process);
  return nullptr;
}

}  // namespace qelmara
