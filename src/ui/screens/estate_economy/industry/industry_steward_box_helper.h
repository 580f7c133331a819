#pragma once

#include <functional>
#include <memory>

#include "base/ids.h"
#include "base/signal.h"
#include "gameplay/buildings/stewards/build_steward_host.h"
#include "ui/framework/boxes/ui_box_container.h"
#include "views/industry_node_leader_box_view.h"

namespace qelmara {

class RoleBasic;

using IndustryNodeLeaderBox = IndustryNodeLeaderBoxView;

// The steward's seat, the same on every building that has one.
class IndustryStewardBoxHelper {
 public:
  using UnitIdGetter = std::function<BuildUnitId()>;
  using HostGetter = std::function<std::unique_ptr<BuildStewardHost::IHost>()>;

  // The one render pass of a screen's single slot: bound on first use, then filled.
  static void RenderSlot(UIBoxContainer<IndustryNodeLeaderBox>& pool, RoleId leaderId, UnitIdGetter unitId,
                         Action onChanged);

 private:
  static void OnLeaderRoleSelected(BuildUnitId unitId, RoleId roleId, Action onChanged);
  // Once, on the slot's first use. The getters are asked again at every tap.
  static void Bind(IndustryNodeLeaderBox& slot, UnitIdGetter unitId, HostGetter host, Action onChanged);
  static void Refresh(IndustryNodeLeaderBox& slot, const BuildStewardHost::IHost* host, BuildUnitId unitId);

  // Alive, or null.
  static RoleBasic* GetLeaderRole(const HostGetter& host);
  static void OnAssignClick(const UnitIdGetter& unitId, const HostGetter& host, Action onChanged);
};

}  // namespace qelmara
