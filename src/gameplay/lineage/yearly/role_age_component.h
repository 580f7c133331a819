#pragma once

namespace qelmara {

// Makes the living a year older.
class RoleAgeComponent {
 public:
  void GameTurnStart();
};

}  // namespace qelmara
