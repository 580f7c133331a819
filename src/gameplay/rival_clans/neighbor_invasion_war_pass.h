#pragma once

namespace qelmara {

// Rival clans may invade a neighbour.
class NeighborInvasionWarPass {
 public:
  static void Run();
};

}  // namespace qelmara
