#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"

namespace qelmara {

class MainUI;

// The name boards over the map: the clans' seats, the industries, the markets and the scenic sites.
class MainUI_FamilyTokenComponent {
 public:
  explicit MainUI_FamilyTokenComponent(MainUI& mainUI) : mainUI_(mainUI) {}

  void RefreshContent();

 private:
  void RenderToken(const std::string& text, int fontSize, const char* spriteName, Vec2 worldPosition);

  MainUI& mainUI_;
  std::vector<Vec2> placed_;  // Where this refresh's boards hang, in world units.
};

}  // namespace qelmara
