#pragma once

#include "base/ids.h"
#include "views/family_tree_box_view.h"

namespace qelmara {

// One person of the family tree. Pooled: the person it shows changes from pass to pass.
class FamilyTreeBox : public FamilyTreeBoxView {
 public:
  using FamilyTreeBoxView::FamilyTreeBoxView;

  RoleId roleId = 0;
  // The face is painted once the cell comes into view, since a large book draws hundreds of cells.
  bool portraitPending = false;
};

}  // namespace qelmara
