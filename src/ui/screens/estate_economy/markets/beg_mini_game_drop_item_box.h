#pragma once

#include "views/beg_mini_game_drop_item_box_view.h"

namespace qelmara {

enum class BegMiniDropItemDataType { 铜币 = 0, 元宝 = 1, 垃圾 = 2, 磁铁 = 3, 心型 = 4 };

// One kind of falling thing: how fast it falls, its picture and its share of the spawns.
struct BegMiniDropItemData {
  BegMiniDropItemDataType type = BegMiniDropItemDataType::铜币;
  float speed = 0;
  const char* resPath = "";
  float weight = 0;
};

// One thing falling in the begging game.
class BegMiniGameDropItemBox : public BegMiniGameDropItemBoxView {
 public:
  using BegMiniGameDropItemBoxView::BegMiniGameDropItemBoxView;

  BegMiniDropItemData itemData;
  // Pulled into the bowl by a magnet.
  bool isFly = false;
};

}  // namespace qelmara
