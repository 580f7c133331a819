#pragma once

#include "core/singleton.h"

namespace qelmara {

struct RoamingMerchantEvent {
  enum class EventType { VisitClicked = 0, PresenceChanged = 1, SoldUIOpened = 2 };

  EventType eventType = EventType::VisitClicked;
};

// The merchant who visits in some years.
class RoamingMerchantManager : public Singleton<RoamingMerchantManager> {
 public:
  bool IsPresent() const;
  // Here this year, and its sell screen not opened yet.
  bool NeedShowSoldUIRedDot() const;
  void SetVisitClicked();
};

}  // namespace qelmara
