#pragma once

#include "base/ids.h"
#include "messages/fwd.h"

namespace qelmara {

struct NewSaveData;

// The player's family in a new world. The rival clans follow it.
inline constexpr FamilyId PLAYER_FAMILY_ID = 1;

// Writes one feature's section of a new world. It may read the sections before it, and leave notes in the choices for
// the builders after it. No manager holds the new world yet.
class IModuleInitializer {
 public:
  virtual ~IModuleInitializer() = default;
  virtual void Initialize(msg::GameMainData& root, NewSaveData& choices) const = 0;
};

}  // namespace qelmara
