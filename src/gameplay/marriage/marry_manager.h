#pragma once

#include "core/singleton.h"

namespace qelmara {

// The state of the player's matchmaking.
class MarryManager : public Singleton<MarryManager> {
 public:
  bool AnyOneCanMarry() const;
};

}  // namespace qelmara
