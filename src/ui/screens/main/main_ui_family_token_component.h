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

// Where a board of this half size may hang by `wanted` without covering one already placed, nor a bubble's round,
// nor, where other buildings' pictures (`roofs`) are given, more of them than it covers at `wanted` itself or a spot
// past the wanted cell.
// Where none is clear, one clear of the rounds comes first: a bubble is what the player taps.
Vec2 FreeBoardSpot(Vec2 wanted, Vec2 halfSize, const std::vector<BoardSpan>& placed,
                   const std::vector<BoardSpan>& bubbles = {}, const std::vector<BoardSpan>& roofs = {});

// How much more of `roofs` a board of this half size covers at `spot` than at `wanted`, in square world units; a spot
// past the wanted cell counts as covering a board's area.
float RoofCoveredBeyond(Vec2 spot, Vec2 wanted, Vec2 halfSize, const std::vector<BoardSpan>& roofs);

// How much of these spans a board of this half size at `spot` covers, in square world units.
float CoveredArea(Vec2 spot, Vec2 halfSize, const std::vector<BoardSpan>& others);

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
  std::vector<BoardSpan> roofs_;    // The pictures of the buildings and seats on the map.
  float zoom_;                      // The camera's size the boards were placed for.
  Subscription cameraChanged_;
};

}  // namespace qelmara
