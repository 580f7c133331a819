#pragma once

#include <optional>

#include "config/tables/tb_rank_main.h"
#include "views/rank_box_view.h"

namespace qelmara {

// One leaderboard row. Its buttons act on the record of its latest render.
class RankBox : public RankBoxView {
 public:
  using RankBoxView::RankBoxView;

  std::optional<cfg::RankMain> currentCfg;
};

}  // namespace qelmara
