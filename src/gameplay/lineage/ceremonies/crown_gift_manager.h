#pragma once

#include <vector>

#include "base/ids.h"
#include "config/enums/attr_type.h"
#include "core/hooks.h"
#include "core/singleton.h"

namespace qelmara {

namespace cfg {
struct CappingCeremonyBounds;
}

// The set of unlocked seats changed.
struct CrownGiftEvent {
  enum class EventType { UnlockCrownGift = 0 };

  EventType eventType = EventType::UnlockCrownGift;
};

// The guest seats of the crowning ceremony that the family has unlocked.
class CrownGiftManager : public Singleton<CrownGiftManager>, public ISave {
 public:
  bool IsCappingCeremonyUnlock(int seatId) const;
  void UnlockCappingCeremony(int seatId);
  // For the developer console: exactly the first `count` seats.
  void SetUnlockedCappingCeremonyCount(int count);
  // The tier that a guest reaches in an art, or null.
  const cfg::CappingCeremonyBounds* GetCeremonyBoundsCfgByAttr(RoleId roleId, cfg::AttrType art) const;

  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;

 private:
  std::vector<int> unlockCappingCeremonyIdList_;
};

}  // namespace qelmara
