#pragma once

namespace qelmara {

// The year's end on the player's estate: the surplus is sold, and the nodes work on their specialties.
class BuildProductComponent {
 public:
  void GameTurnEnd();
};

}  // namespace qelmara
