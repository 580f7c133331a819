#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/cell.h"
#include "base/geometry.h"
#include "base/signal.h"
#include "engine/node.h"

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

// The player's seat is what the map is looked at for: where its board has no room by the steps above, it takes the
// spot within its own cell that lies clear of the other boards and the bubbles' rounds and covers least of the other
// buildings' pictures, nearest first among equals, rather than make way. Nothing where every such spot lies on a round
// or a board.
std::optional<Vec2> SeatBoardSpot(Vec2 wanted, Vec2 halfSize, const std::vector<BoardSpan>& placed,
                                  const std::vector<BoardSpan>& bubbles, const std::vector<BoardSpan>& roofs);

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
  // The boards shown for a cell, on the screen.
  std::vector<Rect> BoardsOver(Cell cell) const;

 private:
  void RenderToken(const std::string& text, int fontSize, const char* spriteName, Vec2 worldPosition,
                   bool isSeat = false);

  MainUI& mainUI_;
  std::vector<BoardSpan> placed_;  // This refresh's boards.
  // The boards shown and the points they hang by.
  struct Shown {
    Vec2 at;
    engine::NodeRef<engine::Node> root;
    engine::NodeRef<engine::Node> board;
  };
  std::vector<Shown> shown_;
  std::vector<BoardSpan> bubbles_;  // The rounds of the bubbles shown.
  std::vector<BoardSpan> roofs_;    // The pictures of the buildings and seats on the map.
  float zoom_;                      // The camera's size the boards were placed for.
  Subscription cameraChanged_;
};

}  // namespace qelmara
