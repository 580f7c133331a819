#pragma once

namespace qelmara {

// The player's command on scenic chests.
class ScenicChestProtocol {
 public:
  // True when the chest was claimed just now.
  static bool ClaimScenicChest(int uid);
};

}  // namespace qelmara
