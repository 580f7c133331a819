#pragma once

#include <string_view>

#include "views/role_generation_character_box_view.h"

namespace qelmara {

// One slot of a genealogy's generation characters, as the clan overview draws them. Its user binds the unknown
// slot's button.
class RoleGenerationCharacterBox : public RoleGenerationCharacterBoxView {
 public:
  enum class DisplayState { Enabled, Grey, Unknown };

  using RoleGenerationCharacterBoxView::RoleGenerationCharacterBoxView;

  // An unknown slot keeps whatever character it showed before.
  void ApplyDisplay(DisplayState state, std::string_view character = {});
};

}  // namespace qelmara
