#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/signal.h"

namespace qelmara {

class MainUI;

// Where a name board hangs and half its size, in world units.
struct BoardSpan {
  Vec2 center;
  Vec2 halfSize;
};

// Where a board of this half size may hang by `wanted` without covering one already placed, nor a bubble's round.
Vec2 FreeBoardSpot(Vec2 wanted, Vec2 halfSize, const std::vector<BoardSpan>& placed,
                   const std::vector<BoardSpan>& bubbles = {});

// The name boards over the map: the clans' seats, the industries, the markets and the scenic sites.
class MainUI_FamilyTokenComponent {
 public:
  explicit MainUI_FamilyTokenComponent(MainUI& mainUI);

  void RefreshContent();

 private:
  void RenderToken(const std::string& text, int fontSize, const char* spriteName, Vec2 worldPosition);

  MainUI& mainUI_;
  std::vector<BoardSpan> placed_;   // This refresh's boards.
  std::vector<BoardSpan> bubbles_;  // The rounds of the bubbles shown.
  float zoom_;                      // The camera's size the boards were placed for.
  Subscription cameraChanged_;
};

}  // namespace qelmara
