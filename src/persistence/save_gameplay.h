#pragma once

#include <memory>

#include "core/hooks.h"
#include "messages/fwd.h"

namespace qelmara {

struct NewSaveData;

// What the save engine needs of the game's rules, which lie above it.
class ISaveGameplay {
 public:
  virtual ~ISaveGameplay() = default;

  virtual std::unique_ptr<msg::GameMainData> BuildNewWorld(const NewSaveData& choices) = 0;
  // Runs once every manager has loaded a saved slot.
  virtual void FinishLoad() = 0;

  // When `handler` is the role registry, has it lend its live records to the root in place of its
  // Save, which would copy them all. False for any other handler.
  virtual bool TryLendRecords(ISave& handler, msg::GameMainData& data) = 0;
  // Empties the root's role list. Ends every save, whether or not it got as far as lending.
  virtual void ReclaimLentRecords(msg::GameMainData& data) = 0;

  // The module stays where it is for the life of the process; changes to it go into the next write
  // of the global save.
  virtual void LoadAvatarPresets(msg::AvatarCreateModule& module) = 0;
};

}  // namespace qelmara
