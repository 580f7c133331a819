#pragma once

#include "views/family_scheme_box_view.h"

namespace qelmara {

namespace cfg {
struct FamilyScheme;
}

// One row of a clan's scheme list.
class FamilySchemeBox : public FamilySchemeBoxView {
 public:
  using FamilySchemeBoxView::FamilySchemeBoxView;

  // The only writer of the name, description, reward and icon.
  static void FillSchemeBox(FamilySchemeBox& box, const cfg::FamilyScheme& scheme);
};

}  // namespace qelmara
