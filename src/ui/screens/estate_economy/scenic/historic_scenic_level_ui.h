#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/ids.h"
#include "base/ordered.h"
#include "ui/framework/boxes/ui_box_pool.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class BuildHistoricScenic;
struct HistoricScenicExploreBoxView;

struct HistoricScenicLevelUIParam {
  BuildUnitId buildUnitId = 0;
};

// The level tab of a scenic site: the bound industry, the level and its price, and the hidden spots to explore.
class HistoricScenicLevelUI : public UIScreen<HistoricScenicLevelUI> {
 private:
  void RefreshContent();

  void OnInit() override;
  void OnShow() override;

  BuildHistoricScenic* mainBuild() const;
  void RefreshProduct();
  void RefreshLevel();
  void RefreshExploreNum();
  void RefreshTex();
  void RefreshExplore();
  void OnExploreClick(HistoricScenicExploreBoxView* box);
  void OnChangeIndustryClick();

  BuildUnitId buildUnitId = 0;
  std::optional<UIBoxPool<HistoricScenicExploreBoxView>> exploreBoxPool;
  std::vector<std::shared_ptr<HistoricScenicExploreBoxView>> activeExploreBoxes;
  OrderedMap<const engine::Node*, Vec2> dotBase;
};

}  // namespace qelmara
