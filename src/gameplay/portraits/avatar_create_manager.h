#pragma once

#include "core/singleton.h"
#include "messages/fwd.h"

namespace qelmara {

// The colour presets of character creation, which live in the global save.
class AvatarCreateManager : public Singleton<AvatarCreateManager> {
 public:
  // The module stays where it is; a change to it goes into the next SaveManager::GlobalSave.
  void Load(msg::AvatarCreateModule& module);
};

}  // namespace qelmara
