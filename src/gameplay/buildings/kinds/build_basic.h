#pragma once

#include <string>
#include "base/cell.h"
#include "base/ids.h"
#include "base/rounding.h"
#include "config/enums/build_type.h"
#include "messages/estate/build.h"

namespace qelmara {

namespace cfg {
struct BuildMain;
}

// One building on the map, over its saved record. Each kind's subclass only adds to it.
class BuildBasic {
 public:
  explicit BuildBasic(msg::BuildInfo record) : mainInfo_(std::move(record)) {}
  virtual ~BuildBasic() = default;
  BuildBasic(const BuildBasic&) = delete;
  BuildBasic& operator=(const BuildBasic&) = delete;

  const msg::BuildInfo& mainInfo() const { return mainInfo_; }
  BuildUnitId unitId() const { return mainInfo_.unit_id(); }
  // The template's id.
  int buildId() const { return mainInfo_.build_id(); }
  Cell pos() const { return {mainInfo_.pos().x(), mainInfo_.pos().y()}; }
  bool flipX() const { return mainInfo_.flip_x(); }
  // 0 for an unowned building.
  FamilyId familyId() const { return mainInfo_.family_id(); }
  // Whether the cell is the player's, whatever familyId says.
  bool IsOccupied() const;

  // The template. Without a row these are null, None and empty.
  const cfg::BuildMain* mainCfg() const;
  cfg::BuildType buildType() const;
  std::string buildName() const;

  int level() const { return mainInfo_.level(); }
  int maxLevel() const;
  bool isLevelMax() const { return level() == maxLevel(); }
  // Saturating, since a damaged slot can hold a level at the integer limit; no row has that id.
  int buildLvId() const { return SaturatingAdd(buildId(), level()); }

  // Construction turns done.
  int hasBuildRound() const { return mainInfo_.has_build_round(); }
  bool IsConstructionComplete() const;
  void AddBuildTurn();
  // The template to draw: the building site's until the building stands.
  int GetAvatarBuildID() const;

  // Leaves the registry's cell index alone; a registered building moves by ChangeBuildPos.
  void SetPos(Cell cell);
  void SetFlipX(bool flipX) { mainInfo_.set_flip_x(flipX); }
  void SetBuildLv(int level) { mainInfo_.set_level(level); }
  void SetFamilyId(FamilyId familyId) { mainInfo_.set_family_id(familyId); }

 protected:
  msg::BuildInfo mainInfo_;
};

}  // namespace qelmara
