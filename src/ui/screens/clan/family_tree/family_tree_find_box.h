#pragma once

#include "views/family_tree_find_box_view.h"

namespace qelmara {

// One piece of the line of descent to the chosen person. It shows exactly one piece.
class FamilyTreeFindBox : public FamilyTreeFindBoxView {
 public:
  // 0 is no line.
  enum FindStatus { VL = 1, VL_HM = 2, HL_VM = 3, HL = 4 };

  using FamilyTreeFindBoxView::FamilyTreeFindBoxView;
};

}  // namespace qelmara
