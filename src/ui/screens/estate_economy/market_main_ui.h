#pragma once

namespace qelmara {

// The market of one trade area.
struct MarketMainUIParam {
  int areaId = 0;
};

}  // namespace qelmara
