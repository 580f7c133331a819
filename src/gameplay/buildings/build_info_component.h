#pragma once

#include <memory>
#include <unordered_map>
#include <vector>
#include "base/cell.h"
#include "base/ids.h"
#include "messages/fwd.h"

namespace qelmara {

class BuildBasic;
class BuildSchool;

// The registry of buildings, by unit id and by cell. A cell has two layers: a bridge, and what stands on the surface.
// Walks go in order of registration: a newcomer goes last, never into a freed place, so that a reloaded game walks its
// buildings as one never reloaded.
class BuildInfoComponent {
 public:
  BuildInfoComponent();
  ~BuildInfoComponent();

  // Throws when the unit id is taken.
  BuildBasic& AddBuildInfo(msg::BuildInfo record);
  // The family's list, the drawing and the events are the caller's business.
  void RemoveBuildInfo(BuildUnitId unitId);
  void ChangeBuildPos(Cell oldCell, Cell newCell, bool flipX);
  void ForceUpdate(std::vector<msg::BuildInfo> records);
  void GameTurnStart();

  // An unknown id has level 0 and cannot be raised.
  void AddBuildLv(BuildUnitId unitId);
  int GetBuildLv(BuildUnitId unitId) const;

  BuildBasic* GetBuild(BuildUnitId unitId) const;
  // The surface building, or else the bridge.
  BuildBasic* GetBuild(Cell cell) const;
  BuildBasic* GetSurfaceBuild(Cell cell) const { return GetBuildIn(pos2BuildId_, cell); }
  BuildBasic* GetBridgeBuild(Cell cell) const { return GetBuildIn(bridgePos2BuildId_, cell); }
  bool ExistBuild(Cell cell) const { return ExistSurfaceBuild(cell) || ExistBridgeAt(cell); }
  bool ExistSurfaceBuild(Cell cell) const { return pos2BuildId_.contains(cell); }
  bool ExistBridgeAt(Cell cell) const { return bridgePos2BuildId_.contains(cell); }
  std::vector<BuildBasic*> GetBuilds() const;
  std::vector<msg::BuildInfo> GetBuildInfos() const;
  // In registry order. Kept aside, since every person who leaves a family is looked for in them.
  const std::vector<BuildSchool*>& GetSchools() const { return schools_; }

 private:
  // The subclass that the template's type calls for.
  static std::unique_ptr<BuildBasic> CreateBuild(msg::BuildInfo record);
  void RegisterPos(Cell cell, BuildUnitId unitId, int templateId);
  void UnregisterPos(Cell cell, int templateId);
  using Layer = std::unordered_map<Cell, BuildUnitId>;

  Layer& LayerOf(int templateId);
  BuildBasic* GetBuildIn(const Layer& layer, Cell cell) const;

  std::vector<std::unique_ptr<BuildBasic>> places_;        // null where a building was removed
  std::unordered_map<BuildUnitId, std::size_t> buildMap_;  // indexes places_
  Layer pos2BuildId_;
  Layer bridgePos2BuildId_;
  std::vector<BuildSchool*> schools_;
};

}  // namespace qelmara
