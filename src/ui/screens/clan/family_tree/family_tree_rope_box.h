#pragma once

#include "views/family_tree_rope_box_view.h"

namespace qelmara {

// One piece of the cords from a parent down to its children. It shows exactly one piece.
class FamilyTreeRopeBox : public FamilyTreeRopeBoxView {
 public:
  // 0 is no cord.
  enum RopeStatus { VL = 1, VL_HM = 2, S_HL_VM = 3, HL = 4, L_HL_VM = 5 };

  using FamilyTreeRopeBoxView::FamilyTreeRopeBoxView;
};

}  // namespace qelmara
