#pragma once

#include "base/ids.h"
#include "core/global_defines.h"
#include "ui/map/map_layers.h"

namespace qelmara {

// The building that is being placed or moved, floating over a marker that tells whether it may stand there.
class MapBuildLayoutRender {
 public:
  // Showing it forgets the building, the cell and the parent node.
  void SetActive(bool active);
  void ShowBuild(int buildId, bool floating = true);
  void SetPos(Cell cell);
  void SetCanBuild(bool canBuild);
  void SetFlipX(bool flipX) { flipX_ = flipX; }
  void SwitchFlipX() { flipX_ = !flipX_; }
  void SetParentNodeUnitId(BuildUnitId unitId) { curParentNodeUnitId_ = unitId; }
  void Update();

  bool isActive() const { return active_; }
  bool flipX() const { return flipX_; }
  int curBuildId() const { return curBuildId_; }
  Cell curPos() const { return curPos_; }
  BuildUnitId curParentNodeUnitId() const { return curParentNodeUnitId_; }
  Vec2 position() const { return HexMetrics::CellToWorld(curPos_); }

 private:
  static constexpr int kNoBuild = -1;

  engine::SpriteLayer layer_{kPreviewLayer};
  engine::Sprite art_;
  engine::Sprite marker_;
  int curBuildId_ = kNoBuild;
  Cell curPos_ = GlobalDefines::NONE_TILE_POS;
  BuildUnitId curParentNodeUnitId_ = 0;
  bool active_ = false;
  bool flipX_ = false;
  bool floating_ = false;
  float floatSeconds_ = 0;
};

}  // namespace qelmara
